#pragma once
// Stand-ins of the docking manager and its layout engine for the kit's tests, until the real
// ones exist: the engine records the panels registered with it, the manager lays the root out
// again when the outermost batch ends.

#include "ui/docking/kit/FireDockingSplitLayout.h"

#include <QWidget>

#include <algorithm>
#include <vector>

class TTestLayoutEngine : public TFireDockLayoutEngineBase {
public:
  void AddDockPanelToList(TFireDockPanelBase* panel) override { Panels.push_back(panel); }
  void RemoveDockPanelFromList(TFireDockPanelBase* panel) override {
    Panels.erase(std::remove(Panels.begin(), Panels.end(), panel), Panels.end());
  }
  void SetLayoutDirty() override { ++DirtyCount; }
  TFireDockPanelBase* GetCentralPanel() const override { return Central; }

  std::vector<TFireDockPanelBase*> Panels;
  int DirtyCount = 0;
  TFireDockPanelBase* Central = nullptr;
};

class TTestDockManager : public TFireDockPanelManagerBase {
public:
  TFireDockLayoutEngineBase* CurrentLayoutEngine() const override { return Engine; }
  TFireDockLayoutPanelBase* GetLayoutPanel() const override { return Root; }
  bool IsLayoutLocked() const override { return Locked; }
  bool CentralPanelVisible() const override { return CentralVisible; }
  TFireSizeF MinClientSize() const override { return {250, 250}; }
  void BeginUpdate() override { ++UpdateCount; }
  void EndUpdate() override {
    if (--UpdateCount == 0 && Root != nullptr) {
      ++Layouts;
      Root->SetGeometry(Root->GetGeometry());
    }
  }
  double ControlScale() const override { return Scale; }

  TFireDockLayoutEngineBase* Engine = nullptr;
  TFireDockLayoutPanelBase* Root = nullptr;
  bool Locked = false;
  bool CentralVisible = true;
  double Scale = 1;
  int UpdateCount = 0;
  int Layouts = 0;
};

// A leaf panel with settable limits and emptiness, recording the hooks called on it.
class TTestLeafPanel : public TFireDockPanelBase {
public:
  TTestLeafPanel(TFireDockPanelManagerBase* manager, float width, float height) : TFireDockPanelBase(manager) {
    FDockSize = {width, height};
  }
  void GetMinMaxData(TFireDockMinMaxSize& minMax) const override {
    minMax.MinSize = MinSize;
    minMax.MaxSize = MaxSize;
  }
  bool IsEmpty() const override { return Empty; }
  void ChildPanelAdded(TFireDockPanelBase*) override { ++Hooks; }
  void ChildPanelRemoved(TFireDockPanelBase*) override { ++Hooks; }
  void ChildLayoutChanged() override { ++Hooks; }
  void ParentLayoutChanged() override { ++ParentChanges; }

  TFireSizeF MinSize{0, 0};
  TFireSizeF MaxSize{FireDockMaxSize, FireDockMaxSize};
  bool Empty = false;
  int Hooks = 0;
  int ParentChanges = 0;
};

// A layout of the auto-hide area, enough for its groups to count as hidden.
class TTestAutoHideLayout : public TFireDockLayoutPanel {
public:
  using TFireDockLayoutPanel::TFireDockLayoutPanel;
  Kind GetLayoutType() const override { return Kind::AutoHide; }
  void ChildPanelAdded(TFireDockPanelBase* panel) override { FChildPanelList.push_back(panel); }
  void ChildPanelRemoved(TFireDockPanelBase* panel) override { std::erase(FChildPanelList, panel); }
};

// A host window with a horizontal root split of a manager and its engine.
class TTestDockHost {
public:
  TTestDockHost() {
    Manager.Engine = &Engine;
    Root = new TFireDockSplitLayoutPanel(&Manager);
    Root->setParent(&Host);
    Root->SetHorizontal(true);
    Manager.Root = Root;
  }

  QWidget Host;
  TTestLayoutEngine Engine;
  TTestDockManager Manager;
  TFireDockSplitLayoutPanel* Root = nullptr;
};
