/*
 * Carries the crop tool's settings between the tool and a row of property bar controls, in both
 * directions. User edits go out through WriteFrameSetting to the tool, which is looked up again at
 * each use, and UpdateControls reads the settings back while FUpdateCount is raised, so that a
 * refresh is not taken for an edit. Messages drive the rest: a state change shows or hides the
 * apply/cancel pair and locks the settings, and an outside message opens an error box. There is no
 * separate editing flag: the ratio rule and the popup menu both ask whether FEditLayout is hidden.
 */
#include "ui/panels/CropToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.CropTool.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>

#include <cmath>

TCropToolOptionsFrame::TCropToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TCropToolOptionsFrame"), parent) {
  // The messenger and the tool lookup are required, since later code dereferences them
  // unconditionally. The optional services may be null. All are fetched before the row is built
  // because _() already passes FLocalization on for the first caption.
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FDialogs = OptionalFrameService<IDialogs>(container);
  FApplyCancelFrameFactory = OptionalFrameService<IApplyCancelFrameFactory>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  resize(FrameSize);

  TOptionsRow row(this);
  FRatioBox = row.AddCheckBox(QStringLiteral("RatioBox"), _(QStringLiteral("Ratio:")));
  FSizeXEdit = row.AddEdit(QStringLiteral("SizeXEdit"), 1, 999);
  FLabel1 = row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("% Width,")));
  FLabel1->SetScrubControl(FSizeXEdit);
  FSizeYEdit = row.AddEdit(QStringLiteral("SizeYEdit"), 1, 999);
  FLabel2 = row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("% Height")));
  FLabel2->SetScrubControl(FSizeYEdit);
  row.AddSeparator(QStringLiteral("Separator1"));
  FShieldBox = row.AddCheckBox(QStringLiteral("ShieldBox"), _(QStringLiteral("Crop shield")));
  row.AddSeparator(QStringLiteral("Separator2"));
  // The pair closes the row: it comes after every other control.
  FEditLayout = new QWidget(this);
  FEditLayout->setObjectName(QStringLiteral("EditLayout"));
  FEditLayout->setFixedSize(EditLayoutWidth, FrameSize.height());
  row.AddWidget(FEditLayout);
  row.Finish();

  // The tool is looked up inside the call, so no tool pointer is kept between edits and a missing
  // tool turns the write into nothing. The handlers copy this lambda, as the local ends with the
  // constructor.
  const auto write = [this](auto call) {
    WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<ICropTool>())
        call(*tool);
    });
  };
  // While UpdateControls sets the box the counter is above zero, so the rule is skipped here;
  // UpdateControls applies it itself once all values are in.
  connect(FRatioBox, &QCheckBox::toggled, this, [this, write](bool checked) {
    write([checked](ICropTool& tool) { tool.SetRatio(checked); });
    if (FUpdateCount == 0)
      ApplyRatioRule();
  });
  connect(FSizeXEdit, &TOVTComboTrackBar::valueChanged, this, [this](double value) { WriteSize(true, value); });
  connect(FSizeYEdit, &TOVTComboTrackBar::valueChanged, this, [this](double value) { WriteSize(false, value); });
  connect(FShieldBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](ICropTool& tool) { tool.SetShield(checked); }); });

  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  FMenuToolApply = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolApply"), _(QStringLiteral("Apply")));
  FMenuToolCancel = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolCancel"), _(QStringLiteral("Cancel")));
  connect(FMenuToolApply, &QAction::triggered, this, [this] { ApplyBtnClick(); });
  connect(FMenuToolCancel, &QAction::triggered, this, [this] { CancelBtnClick(); });
  // The two items are set at each opening instead of at each state change. isHidden() looks at the
  // layout's own state, so the answer does not depend on whether the frame around it is on screen.
  connect(FToolPopupMenu, &QMenu::aboutToShow, this, [this] {
    const bool editing = !FEditLayout->isHidden();
    FMenuToolApply->setEnabled(editing);
    FMenuToolCancel->setEnabled(editing);
  });

  // Subscribed only after the controls and the menu exist, because MessageListener works on them.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TCropToolOutsideMessage>(), MessageClassOf<TCropToolStateChangedMessage>(),
                     MessageClassOf<TToolsResetMessage>()});
  // An explicit hide keeps the layout hidden when Qt later shows the frame with its children. It
  // also means that the frame starts in the not editing state.
  FEditLayout->hide();
  // Without the factory the layout stays empty, but the popup menu still reaches the same two
  // methods.
  if (FApplyCancelFrameFactory)
    FApplyCancelFrameFactory->CreateAndAttachTo(
        FEditLayout, [this](QObject*) { ApplyBtnClick(); }, [this](QObject*) { CancelBtnClick(); });
  UpdateControls();
}

// The subscribed listener captures this, so it has to be removed before the frame is gone.
TCropToolOptionsFrame::~TCropToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TCropToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TCropToolOptionsFrame::UpdateControls() {
  // Setting the controls can fire the change handlers connected in the constructor. The raised
  // counter marks those changes as the frame's own.
  TUpdateGuard guard(FUpdateCount);
  if (const auto tool = FToolsHelper->GetTool<ICropTool>()) {
    const TSize size = tool->GetSize();
    FRatioBox->setChecked(tool->GetRatio());
    FSizeXEdit->SetValue(size.cx);
    FSizeYEdit->SetValue(size.cy);
    FShieldBox->setChecked(tool->GetShield());
  }
  // Runs without a tool too: the controls then keep their values, but their enabled state still
  // has to match the box.
  ApplyRatioRule();
}

// The percent edits and their labels are usable only with the ratio box ticked and no crop open. A
// ticked box with the pair showing gives disabled edits, and closing the crop enables them again.
// Call this after either of the two conditions changes.
void TCropToolOptionsFrame::ApplyRatioRule() {
  const bool enabled = FRatioBox->isChecked() && FEditLayout->isHidden();
  for (QWidget* control : {static_cast<QWidget*>(FSizeXEdit), static_cast<QWidget*>(FLabel1),
                           static_cast<QWidget*>(FSizeYEdit), static_cast<QWidget*>(FLabel2)})
    control->setEnabled(enabled);
}

// Replaces one dimension of the tool's size, rounded to a whole percent with halves away from
// zero. With the tool at 50 by 80, a width of 33.6 writes 34 by 80.
void TCropToolOptionsFrame::WriteSize(bool width, double value) {
  WriteFrameSetting(FUpdateCount, [this, width, value] {
    const auto tool = FToolsHelper->GetTool<ICropTool>();
    if (!tool)
      return;
    // The other dimension comes from the tool, not from the other edit.
    TSize size = tool->GetSize();
    (width ? size.cx : size.cy) = int32_t(std::lround(value));
    tool->SetSize(size);
  });
}

void TCropToolOptionsFrame::SetEditing(bool editing) {
  TUpdateGuard guard(FUpdateCount);
  // The layout is the row's last widget, so it always comes after every other control.
  FEditLayout->setVisible(editing);
  FRatioBox->setEnabled(!editing);
  FShieldBox->setEnabled(!editing);
  // Has to follow setVisible, because the rule reads the layout's hidden state; called earlier it
  // would act on the previous state.
  ApplyRatioRule();
}

// Both call the tool directly: the tool runs the crop through its own command.
void TCropToolOptionsFrame::ApplyBtnClick() {
  if (const auto tool = FToolsHelper->GetTool<ICropTool>())
    tool->Apply();
}

void TCropToolOptionsFrame::CancelBtnClick() {
  if (const auto tool = FToolsHelper->GetTool<ICropTool>())
    tool->Cancel();
}

void TCropToolOptionsFrame::ShowOutsideMessage() {
  if (!FDialogs)
    return;
  FDialogs->MessageBox(
      _(QStringLiteral("Could not complete your request because the affected area is empty or does not overlap the "
                       "canvas.")),
      TOVTMsgDlgType::Error, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
}

void TCropToolOptionsFrame::MessageListener(const TMessageBase& message) {
  // ToolFrameMessage gets the first look at each message, and only what it does not claim goes on
  // to the crop messages below.
  if (ToolFrameMessage(message, TToolName::Crop, [this] { UpdateControls(); }, FToolPopupMenu))
    return;
  if (const auto* state = dynamic_cast<const TCropToolStateChangedMessage*>(&message)) {
    // The state is copied into the closure, so the call does not depend on how long the message
    // lives.
    Synchronize([this, editing = state->Value()] { SetEditing(editing); });
  } else if (dynamic_cast<const TCropToolOutsideMessage*>(&message)) {
    Synchronize([this] { ShowOutsideMessage(); });
  }
}
