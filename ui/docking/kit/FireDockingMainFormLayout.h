#pragma once
// The control a docking manager puts on its site, named "RootLayout" and filling the site. The
// root split of the layout lives inside it; whenever it changes size it has the manager lay the
// whole layout out again.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QPointer>
#include <QWidget>

class TFireDockPanelManager;

class TFireDockMainFormLayout : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TFireDockMainFormLayout(QWidget* parent = nullptr);
  // Leaves the manager without a root layout first, so the root split is not freed with it.
  ~TFireDockMainFormLayout() override;

  // Stored and read back only; the layout does not place them.
  QWidget* GetMenuBar() const { return FMenuBar; }
  void SetMenuBar(QWidget* menuBar) { FMenuBar = menuBar; }
  QWidget* GetStatusBar() const { return FStatusBar; }
  void SetStatusBar(QWidget* statusBar) { FStatusBar = statusBar; }
  QWidget* GetCentralControl() const { return FCentralControl; }
  void SetCentralControl(QWidget* control) { FCentralControl = control; }

  // The old manager loses this root layout and the new one takes it over.
  void SetDockPanelManager(TFireDockPanelManager* manager);
  TFireDockPanelManager* DockPanelManager() const { return FDockPanelManager; }
  // Cleans and lays the manager's whole layout out in this control's rectangle.
  void UpdateGeometry();

protected:
  // Every style switch restyles the living controls: the manager then reloads its theme.
  void applyStyle() override;
  void resizeEvent(QResizeEvent* event) override;
  // Follows the site's size, as a control aligned to fill it.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<TFireDockPanelManager> FDockPanelManager;
  QPointer<QWidget> FMenuBar;
  QPointer<QWidget> FStatusBar;
  QPointer<QWidget> FCentralControl;
};
