/*
 * Keeps a row of grid controls and a popup menu in step with the perspective grid tool. Edits
 * reach the tool through WriteFrameSetting with FUpdateCount raised, so MessageListener skips the
 * changed message they cause; handlers whose write affects other controls therefore refresh them
 * by hand. Changes made elsewhere arrive as messages and run UpdateControls. ApplyShowRule decides
 * on the Show group separately, as that depends on the active document too.
 */
#include "ui/panels/PerspectiveGridToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/ToolOptionsFrameUnit.UndoSteps.h"

#include <QAction>
#include <QHBoxLayout>

namespace {

// qRgb sets alpha to 255, so R 16, G 32, B 48 becomes 0xFF102030.
QRgb OpaqueGridColor(TColorRGB8 color) { return qRgb(color.R, color.G, color.B); }

// The initializer runs blue, green, red, the reverse of qRgb's arguments, and must follow the
// member order of TColorRGB8. 0xFF102030 gives {0x30, 0x20, 0x10}; alpha is dropped.
TColorRGB8 GridColorOf(QRgb color) { return {uint8_t(qBlue(color)), uint8_t(qGreen(color)), uint8_t(qRed(color))}; }

} // namespace

TPerspectiveGridToolOptionsFrame::TPerspectiveGridToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TPerspectiveGridToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FTools = container.Resolve<ITools>();
  FColorDialog = OptionalFrameService<IColorDialog>(container);
  FDocuments = OptionalFrameService<IDocuments>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  resize(FrameSize);

  TOptionsRow row(this);
  const auto swatch = [this, &row](const char* name) {
    auto* panel = new TOVTColorPanel(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedSize(ColorPanelSize);
    // Without the dialog a click could choose nothing.
    panel->setEnabled(FColorDialog != nullptr);
    row.AddWidget(panel);
    row.Layout()->addSpacing(TOptionsRow::LabelMargin);
    return panel;
  };
  FHorzVisibleBox = row.AddCheckBox(QStringLiteral("HorzVisibleBox"), _(QStringLiteral("Horizontal:")));
  FHorzColorPanel = swatch("HorzColorPanel");
  FVertVisibleBox = row.AddCheckBox(QStringLiteral("VertVisibleBox"), _(QStringLiteral("Vertical:")));
  FVertColorPanel = swatch("VertColorPanel");
  row.AddSeparator(QStringLiteral("Separator1"));
  auto* spacingLabel = row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Spacing:")));
  FSpacingEdit = row.AddEdit(QStringLiteral("SpacingEdit"), 10, 400);
  spacingLabel->SetScrubControl(FSpacingEdit);
  FSpacingUndoSteps = new TEditUndoSteps(FSpacingEdit);
  row.AddSeparator(QStringLiteral("Separator2"));
  // The show group closes the row: it comes after every other control.
  FShowLayout = new QWidget(this);
  FShowLayout->setObjectName(QStringLiteral("ShowLayout"));
  // The button and its separator get a row of their own inside FShowLayout, so hiding that one
  // widget removes both.
  TOptionsRow show(FShowLayout);
  FShowBtn = show.AddButton(QStringLiteral("ShowBtn"), _(QStringLiteral("Show")));
  show.AddSeparator(QStringLiteral("Separator3"));
  row.AddWidget(FShowLayout);
  row.Finish();

  const auto write = [this](auto call) {
    WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<IPerspectiveGridTool>())
        call(*tool);
    });
  };
  connect(FHorzVisibleBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IPerspectiveGridTool& tool) { tool.SetHorzVisible(checked); }); });
  connect(FVertVisibleBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IPerspectiveGridTool& tool) { tool.SetVertVisible(checked); }); });
  FHorzColorPanel->OnClick = [this](QWidget*) { HorzColorPanelClick(); };
  FVertColorPanel->OnClick = [this](QWidget*) { VertColorPanelClick(); };
  connect(FSpacingEdit, &TOVTComboTrackBar::valueChanged, this, [this, write](double value) {
    // UpdateControls also changes the value. Returning before TakeMergeUndo leaves the undo state
    // to real edits.
    if (FUpdateCount != 0)
      return;
    const bool merge = FSpacingUndoSteps->TakeMergeUndo();
    // Spacing goes up to 400, beyond the 255 of a byte, hence uint16_t.
    write([spacing = uint16_t(RoundToInt32(value)), merge](IPerspectiveGridTool& tool) {
      tool.SetSpacing(spacing, merge);
    });
  });
  connect(FShowBtn, &QAbstractButton::clicked, this, [this] { ShowBtnClick(); });

  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  FMenuToolShow = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolShow"), _(QStringLiteral("Show")));
  FMenuToolReset = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolReset"), _(QStringLiteral("Reset")));
  connect(FMenuToolShow, &QAction::triggered, this, [this] { ShowBtnClick(); });
  connect(FMenuToolReset, &QAction::triggered, this, [this] {
    if (const auto tool = FToolsHelper->GetTool<IPerspectiveGridTool>())
      WriteFrameSetting(FUpdateCount, [&tool] { tool->Reset(); });
    // The changed message of this reset is skipped while the count is raised, so the controls are
    // reloaded here.
    UpdateControls();
  });
  connect(FToolPopupMenu, &QMenu::aboutToShow, this, [this] {
    const auto tool = FToolsHelper->GetTool<IPerspectiveGridTool>();
    // Show and Reset are never enabled together: a hidden grid offers Show, a visible one Reset,
    // and without a tool both are off.
    const bool hidden = tool && !tool->GetVisible();
    FMenuToolShow->setEnabled(hidden);
    FMenuToolReset->setEnabled(tool && !hidden);
  });

  // Startup and popup messages have no branch of their own in MessageListener; they are left to
  // ToolFrameMessage, which is given UpdateControls and the menu built above.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TPerspectiveGridToolChangedMessage>(),
                     MessageClassOf<TDocumentsActiveChangedMessage>(), MessageClassOf<TToolsActiveChangedMessage>()});
  FShowLayout->hide();
  UpdateControls();
}

TPerspectiveGridToolOptionsFrame::~TPerspectiveGridToolOptionsFrame() {
  // Ends the listener, which captures this, before the members are destroyed.
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

QString TPerspectiveGridToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TPerspectiveGridToolOptionsFrame::UpdateControls() {
  // Marks the signals of these setters as a refresh, so they aren't written back. Without a tool
  // the controls keep their last values, but the Show rule still runs and hides the group.
  TUpdateGuard guard(FUpdateCount);
  if (const auto tool = FToolsHelper->GetTool<IPerspectiveGridTool>()) {
    FHorzVisibleBox->setChecked(tool->GetHorzVisible());
    FHorzColorPanel->SetValue(OpaqueGridColor(tool->GetHorzColor()));
    FVertVisibleBox->setChecked(tool->GetVertVisible());
    FVertColorPanel->SetValue(OpaqueGridColor(tool->GetVertColor()));
    FSpacingEdit->SetValue(tool->GetSpacing());
  }
  ApplyShowRule();
}

void TPerspectiveGridToolOptionsFrame::ApplyShowRule() {
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IPerspectiveGridTool>();
  // The tool is asked for the grid's visibility only once a document is known to be active. An
  // active document with a hidden grid shows the group; no document, or no document service, hides
  // it.
  FShowLayout->setVisible(tool && FDocuments && FDocuments->GetActive() && !tool->GetVisible());
}

void TPerspectiveGridToolOptionsFrame::HorzColorPanelClick() { PickColor(true); }

void TPerspectiveGridToolOptionsFrame::VertColorPanelClick() { PickColor(false); }

void TPerspectiveGridToolOptionsFrame::PickColor(bool horizontal) {
  if (FUpdateCount != 0 || !FColorDialog)
    return;
  TOVTColorPanel* panel = horizontal ? FHorzColorPanel : FVertColorPanel;
  // The dialog starts from the swatch's colour and puts the choice into this local variable, so
  // the swatch stays untouched until Show returns true.
  TColorRGB8 color = GridColorOf(panel->Value());
  // A cancelled dialog changes nothing, neither the swatch nor the tool.
  if (!FColorDialog->Show(QString(), color))
    return;
  // Set by hand, since the changed message of the write below doesn't refresh the frame.
  panel->SetValue(OpaqueGridColor(color));
  WriteFrameSetting(FUpdateCount, [this, horizontal, color] {
    if (const auto tool = FToolsHelper->GetTool<IPerspectiveGridTool>())
      horizontal ? tool->SetHorzColor(color) : tool->SetVertColor(color);
  });
}

// Serves both the button and the menu item. The rule is applied again after the write because the
// tool's changed message is skipped; once the grid is visible, the button disappears with its
// group.
void TPerspectiveGridToolOptionsFrame::ShowBtnClick() {
  WriteFrameSetting(FUpdateCount, [this] {
    if (const auto tool = FToolsHelper->GetTool<IPerspectiveGridTool>())
      tool->SetVisible(true);
  });
  ApplyShowRule();
}

void TPerspectiveGridToolOptionsFrame::MessageListener(const TMessageBase& message) {
  const auto gridToolActive = [this] {
    const auto active = FTools->GetActive();
    return active && active->Name() == TToolName::PerspectiveGrid;
  };
  // Not subscribed to resets: a reset comes back as the tool's changed message.
  if (ToolFrameMessage(message, TToolName::PerspectiveGrid, [this] { UpdateControls(); }, FToolPopupMenu))
    return;
  if (dynamic_cast<const TPerspectiveGridToolChangedMessage*>(&message)) {
    // The frame's own writes come back with its count raised.
    Synchronize([this] {
      if (FUpdateCount == 0)
        UpdateControls();
    });
  } else if (dynamic_cast<const TDocumentsActiveChangedMessage*>(&message)) {
    // While another tool is active a document change is passed over; the last branch makes up for
    // it when the grid tool is activated. The test sits in the closure, so it goes by the tool
    // active when the closure runs.
    Synchronize([this, gridToolActive] {
      if (gridToolActive())
        ApplyShowRule();
    });
  } else if (const auto* active = dynamic_cast<const TToolsActiveChangedMessage*>(&message)) {
    if (active->ValueB() == TToolName::PerspectiveGrid)
      Synchronize([this] { ApplyShowRule(); });
  }
}
