#pragma once
// A menu command: a text button with the caption of one main-menu item that runs the item. An id
// that no Dynamic item has stands for File > New. Before the main window exists the button has
// no text; it takes it when the main window announces itself.

#include "ui/palettes/custom/CustomFrameUnit.Command.h"

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/Velmira.MessageSubscriptions.h"

class QAction;
class TOVTButton;

class TClickMenuCommand : public TCustomFrameCommand {
public:
  explicit TClickMenuCommand(std::shared_ptr<IMessenger> messenger);
  ~TClickMenuCommand() override;

  TKeyboardShortcutId MenuId() const;
  // The item the button runs; null without a main window.
  QAction* MenuItem() const;

protected:
  QString GetCaption() const override;
  QWidget* CreateControl() override;
  void UpdateControl() override;

private:
  void RefreshText();
  void Click();

  TOVTButton* FButton = nullptr;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  // A message handed to the main thread after the command is gone finds it expired.
  std::shared_ptr<char> FAlive = std::make_shared<char>();
};
