#pragma once
// A menu item: its caption passes through the framework's translation, clicked() reports both
// a chosen leaf and a left press on an item with a submenu (before the submenu opens, so that
// the owner can fill it), and ShortCutMode tells the shortcut editor whether the user may
// assign the item's shortcut.

#include <QAction>

#include <cstdint>
#include <functional>

class TOVTMenuItem : public QAction {
  Q_OBJECT
  Q_PROPERTY(TShortCutMode shortCutMode READ ShortCutMode WRITE SetShortCutMode)

public:
  enum class TShortCutMode : uint8_t { Static = 0, Dynamic = 1 };
  Q_ENUM(TShortCutMode)

  using TDialogKeyEvent = std::function<void(TOVTMenuItem* sender)>;

  explicit TOVTMenuItem(QObject* parent = nullptr);
  TOVTMenuItem(const QString& caption, QObject* parent);

  // Stores the caption's translation as the action's text.
  void SetCaption(const QString& caption);
  TShortCutMode ShortCutMode() const { return FShortCutMode; }
  void SetShortCutMode(TShortCutMode mode) { FShortCutMode = mode; }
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

using TShortCutMode = TOVTMenuItem::TShortCutMode;
