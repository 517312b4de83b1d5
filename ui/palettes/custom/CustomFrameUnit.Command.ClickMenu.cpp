/*
 * Resolves the command's stored value to a main-menu item each time it is needed, and keeps no
 * pointer to the item. The button's text is taken from that item when the control is created and
 * again when the main form reports that it is initialized. A click looks the item up once more,
 * refreshes the menus and triggers it.
 */
#include "ui/palettes/custom/CustomFrameUnit.Command.ClickMenu.h"

#include "core/Velmira.CustomPaletteCommands.h"
#include "core/Core.MainThread.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/palettes/custom/CustomFrameUnit.MainMenu.h"

#include <QAction>
#include <QMenuBar>

TClickMenuCommand::TClickMenuCommand(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {
  if (FMessenger)
    SubscribeMessages(FMessageSubscriptions, *FMessenger,
                      [this, alive = std::weak_ptr<char>(FAlive)](const void*, const TMessageBase&) {
                        // The command may be destroyed before this runs on the main thread, so the
                        // weak pointer is checked there, before any member is touched.
                        TMainThread::Synchronize([this, alive] {
                          if (!alive.expired())
                            RefreshText();
                        });
                      },
                      {MessageClassOf<TMainFormInitializedMessage>()});
}

TClickMenuCommand::~TClickMenuCommand() {
  if (FMessenger)
    UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

TKeyboardShortcutId TClickMenuCommand::MenuId() const { return CustomPaletteMenuIdOf(Value()); }

QAction* TClickMenuCommand::MenuItem() const {
  QMenuBar* menuBar = CustomPaletteMenuBar();
  return menuBar ? CustomPaletteMenuItem(*menuBar, MenuId()) : nullptr;
}

QString TClickMenuCommand::GetCaption() const { return FButton ? FButton->text() : QString(); }

QWidget* TClickMenuCommand::CreateControl() {
  FButton = new TOVTButton();
  FButton->setObjectName(QStringLiteral("ClickMenuCommand"));
  FButton->setContentsMargins(0, 2, 0, 2);
  // With FButton as the context object, Qt drops the connection when the button is destroyed.
  QObject::connect(FButton, &QAbstractButton::clicked, FButton, [this] { Click(); });
  UpdateControl();
  RefreshText();
  return FButton;
}

void TClickMenuCommand::UpdateControl() {
  if (!FButton)
    return;
  // Both sizes add the same 108 pixels of width for the text: Big gives 140 by 32, Default 130 by
  // 22.
  const int side = Size() == TCommandControlSize::Big ? 32 : 22;
  FButton->setFixedSize(side + 108, side);
}

void TClickMenuCommand::RefreshText() {
  if (!FButton)
    return;
  // Without an item the old text stays. The ampersands that mark mnemonics are removed, so "Save
  // &As" reads "Save As".
  if (const QAction* item = MenuItem())
    FButton->setText(QString(item->text()).remove(QLatin1Char('&')));
}

void TClickMenuCommand::Click() {
  QMenuBar* menuBar = CustomPaletteMenuBar();
  if (!menuBar)
    return;
  QAction* item = CustomPaletteMenuItem(*menuBar, MenuId());
  if (!item)
    return;
  // The item's state follows its command only once the menus were refreshed; a disabled item
  // does not run.
  RefreshCustomPaletteMenus(*menuBar);
  item->trigger();
}
