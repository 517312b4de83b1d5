/*
 * Keeps a dial, a reset button and a popup menu in step with the rotate tool's view angle. User
 * input ends in SetRotationAngle or ResetBtnClick, which look up IRotateViewTool and call it
 * inside RunFrameAction. The angle comes back as TRotateViewToolAngleChangedMessage, which
 * MessageListener passes to ShowAngle. FUpdateCount links the two directions: ShowAngle raises it
 * while it writes to the dial, and both actions hand it to RunFrameAction.
 */
#include "ui/panels/RotateViewToolOptionsFrameUnit.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.ArcDialEdit.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>

TRotateViewToolOptionsFrame::TRotateViewToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TRotateViewToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FCommandFactory = container.Resolve<ICommandFactory>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // Has to be set before the first _() call below, because _() passes it on to FrameText.
  FLocalization = OptionalFrameService<ILocalization>(container);
  resize(FrameSize);

  TOptionsRow row(this);
  row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Angle:")));
  FAngleEdit = new TOVTArcDialEdit(this);
  FAngleEdit->setObjectName(QStringLiteral("AngleEdit"));
  FAngleEdit->SetEditWidth(30);
  FAngleEdit->SetSpacing(4);
  FAngleEdit->setFocusPolicy(Qt::NoFocus);
  row.AddWidget(FAngleEdit);
  row.AddSeparator(QStringLiteral("Separator1"));
  FResetBtn = row.AddButton(QStringLiteral("ResetBtn"), _(QStringLiteral("Reset")));
  row.AddSeparator(QStringLiteral("Separator2"));
  row.Finish();
  FAngleEdit->OnChange = [this](QWidget*) { SetRotationAngle(FAngleEdit->Value()); };
  connect(FResetBtn, &QAbstractButton::clicked, this, [this] { ResetBtnClick(); });

  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  // Builds seven items, 45 to 315 degrees; 0 is left to the Reset item and 360 fails the loop
  // test. The lambda copies angle, so an item keeps its own number, such as 90 for
  // MenuToolRotate90.
  for (int32_t angle = 45; angle < 360; angle += 45) {
    QAction* item = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolRotate%1").arg(angle),
                                     QStringLiteral("%1°").arg(angle));
    connect(item, &QAction::triggered, this, [this, angle] { SetRotationAngle(angle); });
  }
  AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolSeparator1"), QStringLiteral("-"));
  QAction* reset = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolReset"), _(QStringLiteral("Reset")));
  connect(reset, &QAction::triggered, this, [this] { ResetBtnClick(); });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TRotateViewToolAngleChangedMessage>(), MessageClassOf<TKeyboardShortcutPressed>()});
  if (const auto cursors = OptionalFrameService<ICustomCursor>(container))
    TOVTCursorService::SetCursor(FAngleEdit, cursors->Get(TCustomCursor::HandDrag));
  // The dial starts at 0 without asking the tool; later angles arrive by message.
  ShowAngle(0);
}

// The subscribed lambda holds this, so the subscriptions end here, while FMessenger is still
// alive.
TRotateViewToolOptionsFrame::~TRotateViewToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TRotateViewToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

// The guard spans SetValue, so a change reported through OnChange meets a raised FUpdateCount in
// SetRotationAngle instead of looking like user input.
void TRotateViewToolOptionsFrame::ShowAngle(int32_t angle) {
  TUpdateGuard guard(FUpdateCount);
  FAngleEdit->SetValue(angle);
}

// The tool is looked up when the action runs, and without it nothing is turned. The dial is not
// written here; it follows through the angle message.
void TRotateViewToolOptionsFrame::SetRotationAngle(int32_t angle) {
  RunFrameAction(FCommandFactory.get(), FUpdateCount, [this, angle] {
    if (const auto rotate = FToolsHelper->GetTool<IRotateViewTool>())
      rotate->RotateTo(angle);
  });
}

void TRotateViewToolOptionsFrame::ResetBtnClick() {
  RunFrameAction(FCommandFactory.get(), FUpdateCount, [this] {
    if (const auto rotate = FToolsHelper->GetTool<IRotateViewTool>())
      rotate->Reset();
  });
}

void TRotateViewToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { ShowAngle(0); });
  } else if (const auto* angle = dynamic_cast<const TRotateViewToolAngleChangedMessage*>(&message)) {
    // The angle is copied into the closure, which therefore does not depend on the message after
    // the listener returns.
    Synchronize([this, value = angle->Value()] { ShowAngle(value); });
  } else if (const auto* popup = dynamic_cast<const TToolsShowPopupMessage*>(&message)) {
    if (popup->Value() == TToolName::RotateView)
      Synchronize([this] { PopupFrameMenu(FToolPopupMenu); });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    // ValueB is compared with a custom shortcut id, so the kind has to be Custom as well before
    // the view is reset.
    if (shortcut->ValueA() == TKeyboardShortcutKind::Custom &&
        shortcut->ValueB() == GetCustomShortcutId(TKeyboardShortcutsCustom::ResetViewRotation))
      Synchronize([this] { ResetBtnClick(); });
  }
}
