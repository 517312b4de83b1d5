/*
 * Offers the view size commands and document centring for the hand tool, each both as a control in
 * the bar and as an entry in the tool's popup menu. User actions go through RunFrameAction with
 * the command factory and FUpdateCount, and look up the tool only when they run. Messages open the
 * popup menu or trigger centring from a keyboard shortcut.
 */
#include "ui/panels/HandToolOptionsFrameUnit.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>

THandToolOptionsFrame::THandToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("THandToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FCommandFactory = container.Resolve<ICommandFactory>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FLocalization = OptionalFrameService<ILocalization>(container);
  resize(FrameSize);

  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  TOptionsRow row(this);
  // The view size controls hand over a pointer to an IZoomTool member, so one lambda serves all of
  // them. The zoom tool is fetched at the time of the action, and if there is none nothing
  // happens.
  FViewSizes = AddViewSizeControls(
      row, FToolPopupMenu, [this](const QString& text) { return _(text); },
      [this](void (IZoomTool::*operation)()) {
        RunFrameAction(FCommandFactory.get(), FUpdateCount, [this, operation] {
          if (const auto zoom = FToolsHelper->GetTool<IZoomTool>())
            ((*zoom).*operation)();
        });
      });
  FCenterDocumentBtn = row.AddButton(QStringLiteral("CenterDocumentBtn"), _(QStringLiteral("Center Document")));
  row.AddSeparator(QStringLiteral("Separator1"));
  row.Finish();
  QAction* center = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolCenterDocument"),
                                     _(QStringLiteral("Center Document")));
  // Button, menu entry and shortcut all end in CenterDocumentBtnClick, so a change to centring is
  // made in one place.
  connect(FCenterDocumentBtn, &QAbstractButton::clicked, this, [this] { CenterDocumentBtnClick(); });
  connect(center, &QAction::triggered, this, [this] { CenterDocumentBtnClick(); });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TToolsShowPopupMessage>(), MessageClassOf<TKeyboardShortcutPressed>()});
}

// The subscription's callback captures this, so it must not outlive the frame.
THandToolOptionsFrame::~THandToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString THandToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void THandToolOptionsFrame::CenterDocumentBtnClick() {
  RunFrameAction(FCommandFactory.get(), FUpdateCount, [this] {
    if (const auto hand = FToolsHelper->GetTool<IHandTool>())
      hand->CenterDocument();
  });
}

void THandToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* popup = dynamic_cast<const TToolsShowPopupMessage*>(&message)) {
    // The popup request names a tool, and requests for others are left alone.
    if (popup->Value() == TToolName::Hand)
      Synchronize([this] { PopupFrameMenu(FToolPopupMenu); });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    // The kind is checked along with the id, so an equal id of another kind of shortcut does not
    // centre the view. Both are compared before Synchronize, which leaves nothing of the message
    // to capture.
    if (shortcut->ValueA() == TKeyboardShortcutKind::Custom &&
        shortcut->ValueB() == GetCustomShortcutId(TKeyboardShortcutsCustom::CenterView))
      Synchronize([this] {
        // Tested when the synchronized call runs, not when the key arrives: centring is skipped
        // while a tool is in use or the frame is in the middle of an update.
        if (FUpdateCount == 0 && !FToolsHelper->ToolInUse())
          CenterDocumentBtnClick();
      });
  }
}
