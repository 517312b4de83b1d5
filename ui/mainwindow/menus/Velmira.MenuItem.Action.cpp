/*
 * Forwards menu state and clicks to a QAction, and skips calls that would repeat the state last
 * set.
 */
#include "ui/mainwindow/menus/Velmira.MenuItem.Action.h"

TActionMenuItem::TActionMenuItem(QAction* action) : FAction(action) {
  if (FAction) {
    // The action is the context object, so Qt drops the connection when the action is deleted. The
    // lambda captures this, which is why the destructor has to disconnect it.
    FChanged = QObject::connect(FAction, &QAction::changed, FAction, [this] {
      FVisible = TKnownState::Unknown;
      FEnabled = TKnownState::Unknown;
    });
  }
}

TActionMenuItem::~TActionMenuItem() {
  QObject::disconnect(FClick);
  QObject::disconnect(FChanged);
}

void TActionMenuItem::SetOnClick(std::function<void()> handler) {
  // The old handler goes first, so a click never runs two; an empty handler just leaves the click
  // unbound.
  QObject::disconnect(FClick);
  if (FAction && handler)
    FClick = QObject::connect(FAction, &QAction::triggered, FAction, [handler = std::move(handler)] { handler(); });
}

void TActionMenuItem::SetVisible(bool value) {
  if (FVisible == Known(value) || !FAction)
    return;
  FAction->setVisible(value);
  // Set after the call: the action's changed() signal inside it forgets the old state.
  FVisible = Known(value);
}

void TActionMenuItem::SetEnabled(bool value) {
  if (FEnabled == Known(value) || !FAction)
    return;
  FAction->setEnabled(value);
  // Stored after the call for the same reason as in SetVisible.
  FEnabled = Known(value);
}

void TActionMenuItem::SetShortCutMode(TShortCutMode mode) {
  if (FAction)
    FAction->setProperty("shortCutMode", int(mode));
}
