#pragma once
// Stand-in for the dock area, until the docking layout lands: it holds the central control
// (the document area) and keeps the layout lock that palettes will obey. No palette docks yet.

#include <QWidget>

#include <functional>

class TStandInDockArea : public QWidget {
  Q_OBJECT

public:
  // handled comes in false; true keeps the panel open.
  using TClosePanelEvent = std::function<void(QWidget* panel, bool& handled)>;

  explicit TStandInDockArea(QWidget* parent = nullptr);

  // The control fills the centre; the area takes it over as a child.
  void SetCentralControl(QWidget* control);
  QWidget* CentralControl() const { return FCentral; }
  bool CentralPanelVisible() const { return FCentralPanelVisible; }
  void SetCentralPanelVisible(bool value);
  bool LayoutLocked() const { return FLayoutLocked; }
  void SetLayoutLocked(bool value) { FLayoutLocked = value; }

  // Asks OnClosePanel; true when the panel may close.
  bool ClosePanel(QWidget* panel);

  TClosePanelEvent OnClosePanel;

private:
  QWidget* FCentral = nullptr;
  bool FCentralPanelVisible = false;
  bool FLayoutLocked = false;
};
