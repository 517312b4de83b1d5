#pragma once
// A main-window QAction as the menu commands drive it: a click is the action's triggered(),
// and the shortcut mode is kept in the action's "shortCutMode" property (an int), where the
// shortcut editor reads it. The adapter never outlives its use of a deleted action.
//
// Every menu refresh sets the visible and enabled states of all bound actions, and most of
// them are unchanged; the adapter remembers what it last set and leaves the action alone then.
// Any change of the action (its changed() signal, whoever made it) forgets what was set, so a
// state changed behind the adapter's back is put right by the next refresh.

#include "core/contracts/Velmira.Interfaces.MenuItem.h"

#include <QAction>
#include <QMetaObject>
#include <QPointer>

#include <cstdint>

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
  enum class TKnownState : uint8_t { Unknown, False, True };
  static TKnownState Known(bool value) { return value ? TKnownState::True : TKnownState::False; }

  QPointer<QAction> FAction;
  QMetaObject::Connection FClick;
  QMetaObject::Connection FChanged;
  TKnownState FVisible = TKnownState::Unknown;
  TKnownState FEnabled = TKnownState::Unknown;
};
