#pragma once
// A test manager for control panels, tab groups and title bars: settable default features,
// a record of the operations they ask of it, and a drag object that records the drag it runs.

#include "tests/support/FireDocking.TestManager.h"
#include "ui/docking/kit/FireDockingDragSource.h"

#include <QPointF>
#include <QWidget>

#include <utility>
#include <vector>

class TTestDragSource : public IDockDragSource {
public:
  void StartDrag() override {
    Armed = true;
    ++Starts;
  }
  bool IsDragStart() const override { return Armed; }
  void ExecDrag(TFireDockPanelBase* panel, QPointF position) override {
    Dragged = panel;
    From = position;
    ++Runs;
  }
  void AcceptDrag() override { ++Accepts; }
  void StopDrag() override {
    Armed = false;
    ++Stops;
  }

  bool Armed = false;
  int Starts = 0, Runs = 0, Accepts = 0, Stops = 0;
  TFireDockPanelBase* Dragged = nullptr;
  QPointF From;
};

class TRecordingDockManager : public TTestDockManager {
public:
  TFireDockPanelFeatures GetDefaultFeatures() const override { return Defaults; }
  void ShowDockPanel(TFireDockPanelBase* panel, bool) override { Shown.push_back(panel); }
  // Detaches the panel, as the manager does.
  void CloseDockPanel(TFireDockPanelBase* panel) override {
    Closed.push_back(panel);
    panel->SetParentPanel(nullptr);
  }
  void SetDockPanelFloat(TFireDockPanelBase* panel, bool floating) override { Floated.emplace_back(panel, floating); }
  void SetDockPanelAutoHide(TFireDockPanelBase* panel, bool autoHide) override {
    AutoHidden.emplace_back(panel, autoHide);
  }
  void ToggleDockPanelFloat(TFireDockPanelBase* panel) override { Toggled.push_back(panel); }
  void NotifyFocusChanged() override { ++FocusChanges; }
  TFireDockPanelArea GetDockPanelArea(TFireDockPanelBase*) const override { return Area; }
  bool CloseGroupOnButtonClick() const override { return CloseGroup; }
  IDockDragSource* GetDragDropObject() const override { return Drag; }

  TFireDockPanelFeatures Defaults = TFireDockPanelFeatures::FromBits(0xB7);
  TFireDockPanelArea Area = TFireDockPanelArea::LeftDockPanelArea;
  bool CloseGroup = false;
  IDockDragSource* Drag = nullptr;
  std::vector<TFireDockPanelBase*> Shown, Closed, Toggled;
  std::vector<std::pair<TFireDockPanelBase*, bool>> Floated, AutoHidden;
  int FocusChanges = 0;
};

// A shown host window holding the recording manager's root split.
struct TRecordingDockHost {
  TRecordingDockHost() {
    Manager.Engine = &Engine;
    Manager.Drag = &Drag;
    Root = new TFireDockSplitLayoutPanel(&Manager);
    Root->setParent(&Host);
    Root->SetHorizontal(true);
    Manager.Root = Root;
    Host.resize(400, 400);
  }

  QWidget Host;
  TTestLayoutEngine Engine;
  TTestDragSource Drag;
  TRecordingDockManager Manager;
  TFireDockSplitLayoutPanel* Root = nullptr;
};
