#include "ui/panels/SizeBrushFrameUnit.h"

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"

#include <QHBoxLayout>

#include <algorithm>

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
  FCapturedBox = new TOVTComboBox(capturedLayout);
  FCapturedBox->setObjectName(QStringLiteral("BrushCapturedBox"));
  captured->addWidget(FCapturedBox, 1);
  auto* resetSize = new TOVTTransparentSpeedButton(capturedLayout);
  resetSize->setObjectName(QStringLiteral("BrushCapturedResetSizeBtn"));
  captured->addWidget(resetSize);
  AddControlRow(QStringLiteral("Captured:"), QStringLiteral("BrushCaptured"), capturedLayout,
                {QStringLiteral("BrushCapturedLayout"), TBrushFieldWidth::List, 0, 0, 0,
                 QStringLiteral("BrushCaptured"), F::Captured, nullptr, nullptr});
  connect(FCapturedBox, &QComboBox::currentIndexChanged, this, &TSizeBrushFrame::BrushCapturedBoxChanged);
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
}

void TSizeBrushFrame::InitControls() {
  FBrushProfileHelper->InitControl(FProfileBox);
  FSizeEdit = findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSizeEdit"));
}

void TSizeBrushFrame::UpdateOtherControls(const TPaintCoreBrushSettings&) {
  TBrushVariantPresets presets;
  FBrushSettingsHelper->GetPresets(presets);
  const QUuid shown = FBrushSettingsHelper->GetCapturedID(presets);
  FCapturedBox->clear();
  for (int32_t index = 0; index < FCapturedLibrary->Count(); ++index) {
    const QUuid id = FCapturedLibrary->GetItemID(index);
    QString name;
    FCapturedLibrary->GetItemName(id, name);
    FCapturedBox->addItem(name, id);
    if (id == shown)
      FCapturedBox->setCurrentIndex(index);
  }
}

void TSizeBrushFrame::BrushCapturedBoxChanged() {
  if (FUpdateCount > 0 || FCapturedBox->currentIndex() < 0)
    return;
  const QUuid id = FCapturedBox->currentData().toUuid();
  {
    // The library's change message comes from this choice: the panel ignores it.
    TUpdateGuard guard(FUpdateCount);
    FCapturedLibrary->SetActiveItem(id);
  }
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
  if (FUpdateCount > 0)
    return;
  const std::shared_ptr<const TPaintCoreBuffer> data = FCapturedLibrary->GetActiveItemData();
  if (!data)
    return;
  // The edit keeps the size within its range; its change writes the size.
  FSizeEdit->SetValue(std::max(data->Width(), data->Height()));
}
