/*
 * Connects a row of option controls to the selection tool, which is looked up at the time of use.
 * A control's change goes through WriteFrameSetting into a setter of ISelectionTool;
 * UpdateControls goes the other way and copies the tool's settings into the controls. FUpdateCount
 * separates the two: it is raised while the frame fills its controls, and the handlers test it or
 * pass it on with their writes. The constructor creates the controls first, then connects them,
 * subscribes to messages and loads the tool's values last.
 */
#include "ui/panels/SelectionToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.ModeButtons.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.SelectionMenu.h"

#include <QHBoxLayout>

#include <cmath>

namespace {

// Number of entries in the style box. It bounds the index before the cast to TSelectionToolStyle,
// so the two must grow together.
constexpr int SelectionStyleCount = 3;

} // namespace

TSelectionToolOptionsFrame::TSelectionToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TSelectionToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // These services may be absent: without FDialogs no warning is shown, and without FEventsPlayer
  // the playback test is skipped.
  FDialogs = OptionalFrameService<IDialogs>(container);
  FEventsPlayer = OptionalFrameService<IEventsPlayer>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  const auto text = [this](const QString& source) { return _(source); };
  resize(FrameSize);

  // Shared path for the handlers below: call receives the tool by reference and is not run when
  // the tool is missing. The lambda is copied into the connections, so it captures this and no
  // locals of the constructor.
  const auto write = [this](auto call) {
    WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<ISelectionTool>())
        call(*tool);
    });
  };
  TOptionsRow row(this);
  FModeButtons = AddSelectionModeButtons(this, row, buttonImages, _(QStringLiteral("Mode:")),
                                         [write](TZTKSelectionAddMode mode) {
                                           write([mode](ISelectionTool& tool) { tool.SetMode(mode); });
                                         });
  row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("Shape:")));
  FShapeButtons = std::make_unique<TSpeedButtonGroup>(
      this, row, buttonImages,
      std::initializer_list<std::pair<const char*, int>>{{"ShapeRectBtn", 32}, {"ShapeEllipseBtn", 33}},
      [write](int index) { write([index](ISelectionTool& tool) { tool.SetShape(TSelectionToolShape(index)); }); });
  row.AddSeparator(QStringLiteral("Separator2"));
  TOVTLabel* featherLabel = row.AddLabel(QStringLiteral("Label3"), _(QStringLiteral("Feather:")));
  FFeatherEdit = row.AddEdit(QStringLiteral("FeatherEdit"), 0, 50);
  featherLabel->SetScrubControl(FFeatherEdit);
  FAntiAliasBox = row.AddCheckBox(QStringLiteral("AntiAliasBox"), _(QStringLiteral("Anti-aliased")));
  row.AddSeparator(QStringLiteral("Separator3"));
  row.AddLabel(QStringLiteral("Label4"), _(QStringLiteral("Style:")));
  FSizeStyleBox = new TOVTComboBox(this);
  FSizeStyleBox->setObjectName(QStringLiteral("SizeStyleBox"));
  FSizeStyleBox->setFixedWidth(100);
  // The index is used as TSelectionToolStyle, so the order matters: 0 normal, 1 fixed ratio, 2
  // fixed size.
  FSizeStyleBox->addItems({_(QStringLiteral("Normal")), _(QStringLiteral("Fixed Ratio")), _(QStringLiteral("Fixed Size"))});
  row.AddWidget(FSizeStyleBox);
  row.Layout()->addSpacing(TOptionsRow::LabelMargin);
  FLabel5 = row.AddLabel(QStringLiteral("Label5"), _(QStringLiteral("W:")));
  FSizeXEdit = row.AddEdit(QStringLiteral("SizeXEdit"), 1, 999);
  FLabel5->SetScrubControl(FSizeXEdit);
  FLabel6 = row.AddLabel(QStringLiteral("Label6"), QString());
  FSizeSwapBtn = row.AddSpeedButton(QStringLiteral("SizeSwapBtn"), buttonImages, 34);
  FSizeSwapBtn->setCheckable(false);
  FLabel7 = row.AddLabel(QStringLiteral("Label7"), _(QStringLiteral("H:")));
  FSizeYEdit = row.AddEdit(QStringLiteral("SizeYEdit"), 1, 999);
  FLabel7->SetScrubControl(FSizeYEdit);
  FLabel8 = row.AddLabel(QStringLiteral("Label8"), QString());
  row.AddSeparator(QStringLiteral("Separator4"));
  row.Finish();

  // The edit is created with the range 0 to 50, so the rounded value fits uint8_t: 12.6 becomes
  // 13.
  connect(FFeatherEdit, &TOVTComboTrackBar::valueChanged, this, [write](double value) {
    write([value](ISelectionTool& tool) { tool.SetFeather(uint8_t(std::lround(value))); });
  });
  connect(FAntiAliasBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](ISelectionTool& tool) { tool.SetAntiAlias(checked); }); });
  // Qt reports -1 when no entry is current. While the counter is raised the whole handler returns,
  // since UpdateControls calls ApplySizeRule itself at the end.
  connect(FSizeStyleBox, &QComboBox::currentIndexChanged, this, [this, write](int index) {
    if (FUpdateCount != 0 || index < 0 || index >= SelectionStyleCount)
      return;
    write([index](ISelectionTool& tool) { tool.SetStyle(TSelectionToolStyle(index)); });
    ApplySizeRule();
  });
  connect(FSizeXEdit, &TOVTComboTrackBar::valueChanged, this, [this](double value) { WriteSize(true, value); });
  connect(FSizeYEdit, &TOVTComboTrackBar::valueChanged, this, [this](double value) { WriteSize(false, value); });
  connect(FSizeSwapBtn, &QAbstractButton::clicked, this, [this] { SizeSwapBtnClick(); });
  // The menu shares this frame's counter by reference. text is used while the items are created
  // and is not kept.
  FMenu = std::make_unique<TSelectionMenu>(this, FUpdateCount, container.Resolve<IDocuments>(),
                                           container.Resolve<ICommandFactory>(), text);

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TSelectionToolNoneSelectedMessage>(),
                     MessageClassOf<TSelectionToolInvisibleMessage>(), MessageClassOf<TToolsResetMessage>()});
  UpdateControls();
}

TSelectionToolOptionsFrame::~TSelectionToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TSelectionToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

TOVTPopupMenu* TSelectionToolOptionsFrame::ToolPopupMenu() const { return FMenu->Menu(); }

// Without the tool the controls keep their values, but the size rule is still applied. The guard
// covers the whole method, because setting a control can fire the handler that writes to the tool.
void TSelectionToolOptionsFrame::UpdateControls() {
  TUpdateGuard guard(FUpdateCount);
  if (const auto tool = FToolsHelper->GetTool<ISelectionTool>()) {
    // Values the frame does not know press no button.
    FModeButtons->Show(int(tool->GetMode()));
    FShapeButtons->Show(int(tool->GetShape()));
    // A style above the last entry shows as Fixed Size: 5 becomes 2. The tool keeps its own value,
    // as the handler returns while the counter is raised.
    FSizeStyleBox->setCurrentIndex(std::min(int(tool->GetStyle()), SelectionStyleCount - 1));
    const TSize size = tool->GetSize();
    FSizeXEdit->SetValue(size.cx);
    FSizeYEdit->SetValue(size.cy);
    FFeatherEdit->SetValue(tool->GetFeather());
    FAntiAliasBox->setChecked(tool->GetAntiAlias());
  }
  ApplySizeRule();
}

// Reads the style box, not the tool, so the box must hold the new style before the call.
void TSelectionToolOptionsFrame::ApplySizeRule() {
  TUpdateGuard guard(FUpdateCount);
  const int style = FSizeStyleBox->currentIndex();
  // Index 0, a free drag, and -1, no entry, both disable the size controls.
  for (QWidget* control : std::initializer_list<QWidget*>{FLabel5, FSizeXEdit, FLabel6, FSizeSwapBtn, FLabel7,
                                                          FSizeYEdit, FLabel8})
    control->setEnabled(style > 0);
  const QString unit = style == int(TSelectionToolStyle::FixedRatio) ? _(QStringLiteral("%")) : _(QStringLiteral("pixels"));
  FLabel6->setText(unit);
  FLabel8->setText(unit);
}

// width picks the side to replace. With the tool at 200 by 100, WriteSize(true, 49.6) stores 50 by
// 100.
void TSelectionToolOptionsFrame::WriteSize(bool width, double value) {
  WriteFrameSetting(FUpdateCount, [this, width, value] {
    const auto tool = FToolsHelper->GetTool<ISelectionTool>();
    if (!tool)
      return;
    // The other dimension comes from the tool, not from the other edit.
    TSize size = tool->GetSize();
    (width ? size.cx : size.cy) = int32_t(std::lround(value));
    tool->SetSize(size);
  });
}

// From 200 by 100, the first SetValue stores 100 by 100 in the tool and the second 100 by 200. The
// old width is saved beforehand because the first call overwrites it in the edit.
void TSelectionToolOptionsFrame::SizeSwapBtnClick() {
  if (FUpdateCount != 0)
    return;
  // Each assignment writes through its edit's handler: the width first, then the height.
  const double width = FSizeXEdit->Value();
  FSizeXEdit->SetValue(FSizeYEdit->Value());
  FSizeYEdit->SetValue(width);
}

// Playback is tested at the call, while the dialog goes through Synchronize; text and preference
// are copied into the closure for that.
void TSelectionToolOptionsFrame::ShowMessage(const QString& text, TPreferencesEntry preference) {
  if (FEventsPlayer && FEventsPlayer->GetStatus() == TEventsPlayerStatus::Playing)
    return;
  Synchronize([this, text, preference] {
    if (FDialogs)
      FDialogs->MessageBox(text, TOVTMsgDlgType::Warning, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK}, preference);
  });
}

void TSelectionToolOptionsFrame::MessageListener(const TMessageBase& message) {
  // ToolFrameMessage gets the message first; a true result ends the handling, and the two warnings
  // are tested after it.
  if (ToolFrameMessage(message, TToolName::Selection, [this] { UpdateControls(); }, FMenu->Menu()))
    return;
  if (dynamic_cast<const TSelectionToolNoneSelectedMessage*>(&message)) {
    ShowMessage(_(QStringLiteral("No pixels were selected.")), TPreferencesEntry::WarningNoneSelected);
  } else if (dynamic_cast<const TSelectionToolInvisibleMessage*>(&message)) {
    ShowMessage(_(QStringLiteral("No pixels are more than 50% selected. The selection edges will not be visible.")),
                TPreferencesEntry::WarningHiddenSelected);
  }
}
