#pragma once
// A main-window QAction as the menu commands drive it: a click is the action's triggered(),
// and the shortcut mode is kept in the action's "shortCutMode" property (an int), where the
// shortcut editor reads it. The adapter never outlives its use of a deleted action.

#include "core/contracts/Velmira.Interfaces.MenuItem.h"

#include <QAction>
#include <QMetaObject>
#include <QPointer>

class TActionMenuItem : public IMenuItem {
public:
  explicit TActionMenuItem(QAction* action);
  ~TActionMenuItem() override;
  TActionMenuItem(const TActionMenuItem&) = delete;
  TActionMenuItem& operator=(const TActionMenuItem&) = delete;

  QAction* Action() const { return FAction; }
  void SetOnClick(std::function<void()> handler) override;
  void SetVisible(bool value) override;
  void SetEnabled(bool value) override;
  void SetShortCutMode(TShortCutMode mode) override;

private:
  QPointer<QAction> FAction;
  QMetaObject::Connection FClick;
};
