#pragma once
// A menu item: its caption passes through the framework's translation, clicked() reports both
// a chosen leaf and a left press on an item with a submenu (before the submenu opens, so that
// the owner can fill it), and ShortCutMode tells the shortcut editor whether the user may
// assign the item's shortcut. The mode is the menu commands' own; the "shortCutMode" property
// carries it as an int, as the main window's plain actions do.

#include "core/contracts/Velmira.Interfaces.MenuItem.h"

#include <QAction>

#include <cstdint>
#include <functional>

class TOVTMenuItem : public QAction {
  Q_OBJECT
  Q_PROPERTY(int shortCutMode READ ShortCutModeValue WRITE SetShortCutModeValue)

public:
  using TDialogKeyEvent = std::function<void(TOVTMenuItem* sender)>;

  explicit TOVTMenuItem(QObject* parent = nullptr);
  TOVTMenuItem(const QString& caption, QObject* parent);

  // Stores the caption's translation as the action's text.
  void SetCaption(const QString& caption);
  TShortCutMode ShortCutMode() const { return FShortCutMode; }
  void SetShortCutMode(TShortCutMode mode) { FShortCutMode = mode; }
  int ShortCutModeValue() const { return static_cast<int>(FShortCutMode); }
  // Values other than 0 and 1 leave the mode as it is.
  void SetShortCutModeValue(int value);
  // Runs when a navigation or accelerator key reaches the item while its menu is active.
  void SetOnDialogKey(TDialogKeyEvent handler) { FOnDialogKey = std::move(handler); }
  void DialogKey();

  // True for an enabled item, not a separator, whose submenu has a visible item.
  bool OpensSubmenu() const;
  // A left press on an item that opens a submenu: clicked() first, then the submenu opens.
  void PressedToOpen();

signals:
  void clicked();

private:
  TShortCutMode FShortCutMode = TShortCutMode::Static;
  TDialogKeyEvent FOnDialogKey;
};
