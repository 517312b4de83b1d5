/*
 * Wraps a QMenu whose items are addressed by their position in the menu's action list. Calls that
 * touch items go through OnMenu, which raises once the menu is gone, and Item, which checks the
 * index. The popup handler sits in a shared state that the menu's own signal reads, so the signal
 * needs nothing from the adaptor itself.
 */
#include "ui/dialogs/plugin/PluginFormUnit.PopupMenu.h"

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

template <class TWork>
void TPluginPopupMenu::OnMenu(TWork&& work) {
  TMainThread::Synchronize([&] {
    QMenu* menu = FMenu.data();
    if (!menu)
      throw EVelmiraError(QStringLiteral("The popup menu is gone"));
    work(*menu);
  });
}

TPluginPopupMenu::TPluginPopupMenu() {
  TMainThread::Synchronize([this] {
    auto* menu = new QMenu();
    // The connection holds the state, not this object, so a menu that pops up while its deletion
    // is still pending reads a live handler slot.
    const std::shared_ptr<TState> state = FState;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [state] {
      if (const TPluginClickHandler handler = state->PopupHandler)
        InvokePluginHandler("Failed to invoke popup event handler", handler);
    });
    FMenu = menu;
  });
}

// Never waits: the last reference may go on any thread.
TPluginPopupMenu::~TPluginPopupMenu() { DeletePluginWidget(FMenu.data()); }

QObject* TPluginPopupMenu::AsObject() {
  QObject* object = nullptr;
  TMainThread::Synchronize([&] { object = FMenu.data(); });
  return object;
}

void TPluginPopupMenu::Release() {
  QPointer<QMenu> menu;
  // FMenu is emptied first, so a second Release returns at once. The local pointer is tested again
  // on the main thread, since the menu may be deleted before that code runs.
  menu.swap(FMenu);
  if (!menu)
    return;
  TMainThread::Synchronize([&] {
    if (menu)
      menu->deleteLater();
  });
}

QAction& TPluginPopupMenu::Item(QMenu& menu, int32_t index) {
  const QList<QAction*> actions = menu.actions();
  if (index < 0 || index >= actions.size())
    throw EVelmiraError(QStringLiteral("The menu has no item %1").arg(index));
  return *actions[index];
}

int32_t TPluginPopupMenu::AddEntry(const QString& text, TPluginClickHandler handler) {
  int32_t index = -1;
  OnMenu([&](QMenu& menu) {
    QAction* action = text == QLatin1String("-") ? menu.addSeparator() : menu.addAction(text);
    if (handler)
      QObject::connect(action, &QAction::triggered, action, [handler] {
        InvokePluginHandler("Failed to invoke click event handler", handler);
      });
    // The new item is the last action, and separators count too: "Open", "-", "Close" get 0, 1 and
    // 2.
    index = int32_t(menu.actions().size()) - 1;
  });
  return index;
}

int32_t TPluginPopupMenu::AddSeparator() { return AddEntry(QStringLiteral("-"), nullptr); }

int32_t TPluginPopupMenu::GetCount() {
  int32_t count = 0;
  OnMenu([&](QMenu& menu) { count = int32_t(menu.actions().size()); });
  return count;
}

bool TPluginPopupMenu::GetEnabled(int32_t index) {
  bool value = false;
  OnMenu([&](QMenu& menu) { value = Item(menu, index).isEnabled(); });
  return value;
}

void TPluginPopupMenu::SetEnabled(int32_t index, bool value) {
  OnMenu([&](QMenu& menu) { Item(menu, index).setEnabled(value); });
}

bool TPluginPopupMenu::GetVisible(int32_t index) {
  bool value = false;
  OnMenu([&](QMenu& menu) { value = Item(menu, index).isVisible(); });
  return value;
}

void TPluginPopupMenu::SetVisible(int32_t index, bool value) {
  OnMenu([&](QMenu& menu) { Item(menu, index).setVisible(value); });
}

void TPluginPopupMenu::SetPopupHandler(TPluginClickHandler handler) {
  // The menu reads the slot each time it is about to show, so a new handler needs no new
  // connection.
  OnMenu([&](QMenu&) { FState->PopupHandler = std::move(handler); });
}
