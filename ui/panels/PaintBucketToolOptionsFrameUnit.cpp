/*
 * Ties a row of controls to the paint bucket tool's settings in both directions. A user's edit
 * goes from the control's signal through the constructor's write helper to the tool; messages come
 * back through MessageListener to UpdateControls, which reads the tool again. FUpdateCount is
 * raised while the controls are loaded, so that their change signals can be told from real edits.
 * The gradient itself belongs to the library, not to the tool, so its box is bound separately by
 * BindFrameGradientBox.
 */
#include "ui/panels/PaintBucketToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/ToolOptionsFrameUnit.PresetBoxes.h"

using TPaintBucketToolOptionsFrameLog = TLog<TPaintBucketToolOptionsFrame>;

namespace {

constexpr QSize PaintBucketGradientBoxSize{120, 22};
// Must equal the number of items in FFillBox. It bounds the conversion between row index and
// TPaintBucketToolContent in both directions, so a new fill kind needs a new item and a higher
// count.
constexpr int PaintBucketContentCount = 3;

} // namespace

TPaintBucketToolOptionsFrame::TPaintBucketToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TPaintBucketToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FGradientLibrary = OptionalFrameService<IGradientLibrary>(container);
  FColors = OptionalFrameService<IColors>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  resize(FrameSize);

  // The row's layout closes the gap of the hidden gradient box and moves the rest left.
  TOptionsRow row(this);
  row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Fill:")));
  FFillBox = new TOVTComboBox(this);
  FFillBox->setObjectName(QStringLiteral("FillBox"));
  FFillBox->setFixedWidth(FillBoxWidth);
  // The row index is cast directly to TPaintBucketToolContent, so the items must stand in the
  // order of its values. Filling an empty combo box also selects its first item; that reaches no
  // handler here because the signals are connected later.
  FFillBox->addItems(
      {_(QStringLiteral("Foreground color")), _(QStringLiteral("Background color")), _(QStringLiteral("Gradient"))});
  row.AddWidget(FFillBox);
  FGradientBox = new TOVTPresetComboBox(this);
  FGradientBox->setObjectName(QStringLiteral("GradientBox"));
  FGradientBox->setFixedSize(PaintBucketGradientBoxSize);
  SetupFramePresetBox(*FGradientBox, images ? images->Get(TPaletteImages::Buttons) : TOVTImageList());
  row.AddWidget(FGradientBox);
  row.AddSeparator(QStringLiteral("Separator1"));
  auto* opacityLabel = row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("Opacity:")));
  FOpacityEdit = row.AddEdit(QStringLiteral("OpacityEdit"), 1, 100);
  opacityLabel->SetScrubControl(FOpacityEdit);
  row.AddSeparator(QStringLiteral("Separator2"));
  auto* toleranceLabel = row.AddLabel(QStringLiteral("Label3"), _(QStringLiteral("Tolerance:")));
  FToleranceEdit = row.AddEdit(QStringLiteral("ToleranceEdit"), 0, 100);
  toleranceLabel->SetScrubControl(FToleranceEdit);
  row.AddSeparator(QStringLiteral("Separator3"));
  FContiguousBox = row.AddCheckBox(QStringLiteral("ContiguousBox"), _(QStringLiteral("Contiguous")));
  row.AddSeparator(QStringLiteral("Separator4"));
  row.Finish();

  // The tool is looked up for each write rather than kept, and a missing tool makes the write do
  // nothing. The result is passed on so that the fill handler knows whether to follow up.
  const auto write = [this](auto call) {
    return WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<IPaintBucketTool>())
        call(*tool);
    });
  };
  connect(FFillBox, &QComboBox::currentIndexChanged, this, [this, write](int index) {
    // A cleared selection reports index -1, which has no content value.
    if (index < 0 || index >= PaintBucketContentCount)
      return;
    if (write([index](IPaintBucketTool& tool) { tool.SetContent(TPaintBucketToolContent(index)); }))
      ApplyGradientBoxRule();
  });
  connect(FOpacityEdit, &TOVTComboTrackBar::valueChanged, this, [write](double value) {
    // Rounding comes before the narrowing, which alone would cut the fraction: 49.6 becomes 50,
    // not 49. The edit's limits of 1 and 100 fit in a byte.
    write([v = uint8_t(RoundToInt32(value))](IPaintBucketTool& tool) { tool.SetOpacity(v); });
  });
  connect(FToleranceEdit, &TOVTComboTrackBar::valueChanged, this, [write](double value) {
    write([v = uint8_t(RoundToInt32(value))](IPaintBucketTool& tool) { tool.SetTolerance(v); });
  });
  connect(FContiguousBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IPaintBucketTool& tool) { tool.SetContiguous(checked); }); });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TGradientItemChangedMessage>(),
                     MessageClassOf<TGradientLibraryActiveChangedMessage>(), MessageClassOf<TColorsColorChanged>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>(), MessageClassOf<TToolsResetMessage>()});
  {
    // Keeps a selection change during the binding from being taken for a user's choice.
    TUpdateGuard guard(FUpdateCount);
    TPresetBoxServices presets;
    presets.Selector = OptionalFrameService<IPresetManagerSelectorHelper>(container);
    presets.Preview = OptionalFrameService<IPresetPreview>(container);
    presets.Localization = FLocalization;
    BindFrameGradientBox(
        *FGradientBox, FGradientLibrary, presets, FColors,
        [](int32_t index) { TPaintBucketToolOptionsFrameLog::Error("Invalid create gradient index %d", index); },
        [](const QString& id) { TPaintBucketToolOptionsFrameLog::Error("Invalid update gradient %s", id); },
        FUpdateCount, FPresetPreviewSettings);
  }
  UpdateControls();
}

TPaintBucketToolOptionsFrame::~TPaintBucketToolOptionsFrame() {
  // The listener captures this, so it has to go before the members it uses are destroyed.
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

QString TPaintBucketToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TPaintBucketToolOptionsFrame::UpdateControls() {
  // The setters below can fire the same signals as a user's edit; the raised count marks them as a
  // refresh, so the values just read aren't written back.
  TUpdateGuard guard(FUpdateCount);
  if (const auto tool = FToolsHelper->GetTool<IPaintBucketTool>()) {
    // A content outside the enumeration selects nothing.
    const int content = int(tool->GetContent());
    // Content 2 selects the third item, while 3 yields -1 and clears the selection.
    FFillBox->setCurrentIndex(content < PaintBucketContentCount ? content : -1);
    FOpacityEdit->SetValue(tool->GetOpacity());
    FToleranceEdit->SetValue(tool->GetTolerance());
    FContiguousBox->setChecked(tool->GetContiguous());
  }
  // Stands outside the tool check because the active gradient comes from the library; without a
  // library the null id is passed.
  FGradientBox->SetSelected(FGradientLibrary ? FGradientLibrary->GetActiveItem() : QUuid());
  ApplyGradientBoxRule();
}

void TPaintBucketToolOptionsFrame::ApplyGradientBoxRule() {
  // Guards can nest because FUpdateCount is a counter: when UpdateControls calls this method, the
  // count is still above zero after this guard ends.
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IPaintBucketTool>();
  // Without a tool the box is hidden as well.
  FGradientBox->setVisible(tool && tool->GetContent() == TPaintBucketToolContent::Gradient);
}

void TPaintBucketToolOptionsFrame::MessageListener(const TMessageBase& message) {
  // The frame has no popup menu.
  if (ToolFrameMessage(message, TToolName::PaintBucket, [this] { UpdateControls(); }, nullptr))
    return;
  if (dynamic_cast<const TGradientLibraryActiveChangedMessage*>(&message)) {
    Synchronize([this] {
      if (FUpdateCount == 0)
        UpdateControls();
    });
  } else if (const auto* item = dynamic_cast<const TGradientItemChangedMessage*>(&message)) {
    // Id and content are copied, so the closure holds no reference to the message. The count is
    // tested when the closure runs, not when it is made.
    Synchronize([this, id = item->ValueA(), content = item->ValueB()] {
      if (FUpdateCount != 0 || content != TPresetItemChangedContent::Data || !FGradientLibrary ||
          id != FGradientLibrary->GetActiveItem())
        return;
      FGradientBox->UpdatePreview();
      UpdateControls();
    });
  } else if (dynamic_cast<const TColorsColorChanged*>(&message)) {
    // The box was bound with FColors, so a colour change redraws its preview; the tool's settings
    // needn't be read again.
    Synchronize([this] {
      if (FUpdateCount == 0)
        FGradientBox->UpdatePreview();
    });
  } else if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { FPresetPreviewSettings.SetDefaultColors(); });
  }
}
