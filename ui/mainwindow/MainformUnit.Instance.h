#pragma once
// The main window as the services behind it reach it: its document area and what blocking
// does to it. There is at most one; without it every caller does nothing.

class QWidget;
class TFireDockPanelManager;
class TOVTDocumentArea;

class IMainFormInstance {
public:
  virtual ~IMainFormInstance() = default;
  virtual QWidget& Window() = 0;
  virtual TOVTDocumentArea& DocumentArea() = 0;
  virtual TFireDockPanelManager& DockArea() = 0;
  virtual void BlockMainWindow() = 0;
  virtual void UnblockMainWindow() = 0;
  virtual void BlockDocumentSwitching() = 0;
  virtual void UnblockDocumentSwitching() = 0;
  virtual void BlockPalette() = 0;
  virtual void UnblockPalette() = 0;
};

// The main window that exists now, or null. Main thread only.
IMainFormInstance* CurrentMainForm();
// The main window sets itself when it is made and clears itself (null) when it goes.
void SetCurrentMainForm(IMainFormInstance* instance);
