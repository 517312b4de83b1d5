#pragma once
// What blocking user interaction does to the main window, for the user-interaction service.
// The objects hold nothing: each call finds the main window that exists now and does nothing
// without one. (What services learn of the window's place is IMainForm, in the application.)

#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

// Shows the input-blocking overlay over the whole window.
class TMainFormBlockableWindow : public IBlockableMainWindow {
public:
  void BlockMainWindow() override;
  void UnblockMainWindow() override;
};

// Nothing: the menu items refuse to run through their commands' status while blocked.
class TMainFormBlockableMainMenu : public IBlockableMainMenu {
public:
  void BlockMainMenu(const TBlockExceptions& exceptions) override;
  void UnblockMainMenu() override;
};

// Locks the document tabs.
class TMainFormBlockableDocumentSwitching : public IBlockableDocumentSwitching {
public:
  void BlockDocumentSwitching() override;
  void UnblockDocumentSwitching() override;
};

// Locks the dock layout, so docked palettes cannot be rearranged.
class TMainFormBlockablePalette : public IBlockablePalette {
public:
  void BlockPalette(const TBlockExceptions& exceptions) override;
  void UnblockPalette() override;
};

// Registers the four, each under its class name, single instance.
void RegisterMainFormExportTypes();
