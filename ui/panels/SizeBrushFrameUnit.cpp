#include "ui/panels/SizeBrushFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"

#include <QHBoxLayout>

#include <algorithm>

using TSizeBrushFrameLog = TLog<TSizeBrushFrame>;

TSizeBrushFrame::TSizeBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TSizeBrushFrame"), container, parent) {
  FBrushProfileHelper = container.Resolve<TBrushProfileHelper>();
  FCapturedLibrary = container.Resolve<ICapturedLibrary>();
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;

  FProfileBox = new TOVTExpressionComboBox;
  AddControlRow(
      QStringLiteral("Profile:"), QStringLiteral("BrushProfile"), FProfileBox,
      {QStringLiteral("BrushProfileBox"), TBrushFieldWidth::List, 0, 0, 0, QStringLiteral("BrushProfile"), F::Profile,
       [](const S& settings) { return TBrushProfileHelper::ProfileToIndex(settings.General_Profile); },
       [](S& settings, int index) { settings.General_Profile = TBrushProfileHelper::IndexToProfile(index); }});
  // The captured row writes the presets, not the settings: it is placed but not bound.
  auto* capturedLayout = new QWidget;
  auto* captured = new QHBoxLayout(capturedLayout);
  captured->setContentsMargins(0, 0, 0, 0);
  FCapturedBox = new TOVTPresetComboBox(capturedLayout);
  FCapturedBox->setObjectName(QStringLiteral("BrushCapturedBox"));
  SetupPresetBox(*FCapturedBox);
  captured->addWidget(FCapturedBox, 1);
  auto* resetSize = new TOVTTransparentSpeedButton(capturedLayout);
  resetSize->setObjectName(QStringLiteral("BrushCapturedResetSizeBtn"));
  resetSize->setProperty("imageIndex", 69);
  resetSize->setIcon(ButtonImages().Icon(69));
  captured->addWidget(resetSize);
  AddControlRow(QStringLiteral("Captured:"), QStringLiteral("BrushCaptured"), capturedLayout,
                {QStringLiteral("BrushCapturedLayout"), TBrushFieldWidth::List, 0, 0, 0,
                 QStringLiteral("BrushCaptured"), F::Captured, nullptr, nullptr});
  BindPresetBox(*FCapturedBox, FCapturedLibrary,
                {TPresetManagerSelector::Captured, &IPresetPreview::GetCapturedPreview,
                 [](int32_t index) { TSizeBrushFrameLog::Error("Invalid create captured index %d", index); },
                 [](const QString& id) { TSizeBrushFrameLog::Error("Invalid update captured %s", id); }},
                PresetBoxServices(), FUpdateCount, FPresetPreviewSettings);
  // The panel's own choice: the library first, then the variant's presets.
  FCapturedBox->OnChanged = [this](QWidget*) { BrushCapturedBoxChanged(); };
  connect(resetSize, &QAbstractButton::clicked, this, &TSizeBrushFrame::BrushCapturedResetSizeBtnClick);
  AddSeparator(QStringLiteral("Separator1"));
  AddEditRow(
      QStringLiteral("Size:"), QStringLiteral("BrushSize"), QString(),
      BrushU16Row(QStringLiteral("BrushSizeEdit"), &S::Size_Size, 1, 999, 100, QStringLiteral("BrushSize"), F::Size));
  AddEditRow(QStringLiteral("Min Size:"), QStringLiteral("BrushMinSize"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushMinSizeEdit"), &S::Size_MinSize, 0, 100, 100,
                        QStringLiteral("BrushMinSize"), F::MinSize));
  AddExpressionRows(QStringLiteral("BrushExpressionSize"), &S::Size_Controller, &S::Size_ControllerInvert,
                    F::SizeExpression);
  AddSeparator(QStringLiteral("Separator2"));
  AddEditRow(QStringLiteral("Feature:"), QStringLiteral("BrushFeature"), QString(),
             BrushU8Row(QStringLiteral("BrushFeatureEdit"), &S::General_Feature, 0, 20, 0,
                        QStringLiteral("BrushFeature"), F::Feature));
  AddExpressionRows(QStringLiteral("BrushExpressionFeature"), &S::General_FeatureController,
                    &S::General_FeatureControllerInvert, F::FeatureExpression);
  Initialize();
  SubscribeMessages(FLibrarySubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      if (ResetPreviewColorsOn(message))
                        return;
                      Synchronize([this] {
                        if (FUpdateCount == 0)
                          UpdateControlsAndBrushPresets();
                      });
                    },
                    {MessageClassOf<TCapturedLibraryActiveChangedMessage>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>()});
}

TSizeBrushFrame::~TSizeBrushFrame() { UnsubscribeMessages(FLibrarySubscriptions, *FMessenger); }

void TSizeBrushFrame::InitControls() {
  FBrushProfileHelper->InitControl(FProfileBox);
  FSizeEdit = findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSizeEdit"));
}

void TSizeBrushFrame::UpdateOtherControls(const TPaintCoreBrushSettings&) {
  TBrushVariantPresets presets;
  const bool read = FBrushSettingsHelper->GetPresets(presets);
  // Without presets the grid stays disabled, as without settings.
  if (!read)
    Grid()->setEnabled(false);
  FCapturedBox->SetSelected(FBrushSettingsHelper->GetCapturedID(presets));
}

void TSizeBrushFrame::SettingsChanged() {
  if (FUpdateCount == 0)
    UpdateControlsAndActiveCaptured();
}

void TSizeBrushFrame::ActiveVariantChanged() {
  if (FUpdateCount == 0)
    UpdateControlsAndActiveCaptured();
}

void TSizeBrushFrame::PresetsChanged() {
  if (FUpdateCount == 0)
    UpdateControlsAndActiveCaptured();
}

void TSizeBrushFrame::UpdateControlsAndActiveCaptured() {
  UpdateControls();
  // The library tells only a real change, which comes back as the variant's presets.
  if (FCapturedLibrary)
    FCapturedLibrary->SetActiveItem(FCapturedBox->Selected());
}

void TSizeBrushFrame::UpdateControlsAndBrushPresets() {
  if (!FCapturedLibrary)
    return;
  QUuid id;
  {
    TUpdateGuard guard(FUpdateCount);
    id = FCapturedLibrary->GetActiveItem();
    FCapturedBox->SetSelected(id);
  }
  StorePresets(id);
}

void TSizeBrushFrame::BrushCapturedBoxChanged() {
  if (FUpdateCount > 0 || !FCapturedLibrary)
    return;
  const QUuid id = FCapturedBox->Selected();
  {
    // The library's change message comes from this choice: the panel ignores it.
    TUpdateGuard guard(FUpdateCount);
    FCapturedLibrary->SetActiveItem(id);
  }
  StorePresets(id);
}

void TSizeBrushFrame::StorePresets(const QUuid& id) {
  ICapturedLibrary* library = FCapturedLibrary.get();
  FBrushSettingsHelper->UpdatePresets(FUpdateCount, [library, id](TBrushVariantPresets& presets) {
    QString name;
    if (!library->GetItemName(id, name))
      throw EVelmiraError(QStringLiteral("The captured brush %1 is no longer in the library.").arg(id.toString()));
    presets.CapturedId = id;
    presets.CapturedName = name;
  });
}

void TSizeBrushFrame::BrushCapturedResetSizeBtnClick() {
  if (FUpdateCount > 0 || !FCapturedLibrary)
    return;
  const std::shared_ptr<const TPaintCoreBuffer> data = FCapturedLibrary->GetActiveItemData();
  if (!data)
    return;
  // The edit keeps the size within its range; its change writes the size.
  FSizeEdit->SetValue(std::max(data->Width(), data->Height()));
}
