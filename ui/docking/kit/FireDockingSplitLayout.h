#pragma once
// Layout panels: the abstract panel that holds an ordered list of child panels, and the split
// layout that lays its children side by side (or stacked) with a 2-unit splitter between each
// pair of non-empty neighbours, sharing the room by preferred sizes within each child's limits.

#include "ui/docking/kit/FireDockingBase.h"

#include <memory>
#include <vector>

class TFireDockPanelSplitter;

// What the class-level queries read of a control panel.
class IFireDockControlPanelRules {
public:
  virtual ~IFireDockControlPanelRules() = default;
  virtual bool IsAreaAllowed(TFireDockPanelArea area) const = 0;
  virtual bool IsInsideAreaAllowed(TFireDockInsideDockArea area) const = 0;
  virtual int DockId() const = 0;
};

// Class names the layouts look panels up by.
QString FireDockControlPanelClass();
QString FireDockDocumentPanelClass();

class TFireDockLayoutPanel : public TFireDockLayoutPanelBase {
  Q_OBJECT

public:
  enum class Kind : uint8_t { Split = 0, Tabbed = 1, AutoHide = 2, Document = 3 };

  explicit TFireDockLayoutPanel(TFireDockPanelManagerBase* manager);

  virtual Kind GetLayoutType() const = 0;
  virtual bool CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center);

  const TFireDockPanelArray& ChildPanelList() const { return FChildPanelList; }
  int GetChildCount() const { return int(FChildPanelList.size()); }
  bool IsEmpty() const override;
  TFireDockPanelArray FindPanels(const QString& className) override;
  int ContainsPanel(const TFireDockPanelBase* panel) const override;
  void ChildLayoutChanged() override;
  void ParentLayoutChanged() override;

  static TFireDockPanelAreas GetAllowedAreas(TFireDockPanelBase* panel, const QString& className);
  static TFireDockInsideDockAreas GetAllowedInsideAreas(TFireDockPanelBase* panel, const QString& className);
  static int GetDockId(TFireDockPanelBase* panel, const QString& className);
  static bool IsLayoutType(const TFireDockPanelBase* panel, Kind kind);

protected:
  TFireDockPanelArray FChildPanelList;
};

class TFireDockSplitLayoutPanel : public TFireDockLayoutPanel {
  Q_OBJECT

public:
  // The splitter between two neighbours, across the split axis; not scaled.
  static constexpr float SplitterThickness = 2;

  explicit TFireDockSplitLayoutPanel(TFireDockPanelManagerBase* manager);
  ~TFireDockSplitLayoutPanel() override;

  bool IsHorizontal() const { return FHorizontal; }
  void SetHorizontal(bool horizontal) { FHorizontal = horizontal; }
  const std::vector<std::unique_ptr<TFireDockPanelSplitter>>& Splitters() const { return FSplitterList; }

  void Init(TFireDockPanelBase* panel, bool horizontal);
  void SetExtraInsertParam(TFireDockPanelBase* next, bool after);
  void ReplacePanel(TFireDockPanelBase* oldPanel, TFireDockPanelBase* panel);
  bool IsPanelBeforePosition(const TFireDockPanelBase* panel, int position) const;
  // The current sizes become the preferred sizes along the split axis.
  void AdjustSize();
  void UpdateSplitters();
  void FlattenIntoParent();
  // Screen pixels that panel would take docked at area of near, in a new split of the two.
  QRect CalculatePanelsRectChild(TFireDockPanelBase* near, TFireDockPanelBase* panel, TFireDockPanelArea area);
  // Screen pixels that panel would take inserted into this split beside neighbour.
  QRect CalculatePanelsRect(TFireDockPanelBase* panel, TFireDockPanelArea area, TFireDockPanelBase* neighbour);

  static float GetMinSize(const TFireDockMinMaxSize& minMax, bool horizontal) { return minMax.GetMinSize(horizontal); }
  static float GetMaxSize(const TFireDockMinMaxSize& minMax, bool horizontal) { return minMax.GetMaxSize(horizontal); }
  static void SetMinSize(TFireDockMinMaxSize& minMax, bool horizontal, float size) { minMax.SetMinSize(horizontal, size); }
  static void SetMaxSize(TFireDockMinMaxSize& minMax, bool horizontal, float size) { minMax.SetMaxSize(horizontal, size); }

  // Shares rect's length among panels; with apply, the panel holding the central panel keeps
  // the rest as its preferred size. Sets each panel's working length.
  static void AdjustPanesLength(TFireDockPanelManagerBase* manager, const TFireDockPanelArray& panels,
                                const QRectF& rect, bool horizontal, bool apply, float& totalLength,
                                float& lengthAvail);

  Kind GetLayoutType() const override { return Kind::Split; }
  bool CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) override;
  TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap) override;
  void Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) override;
  void GetMinMaxData(TFireDockMinMaxSize& minMax) const override;
  void SetGeometry(const QRectF& rect) override;
  void ChildLayoutChanged() override;
  void ChildPanelAdded(TFireDockPanelBase* panel) override;
  void ChildPanelRemoved(TFireDockPanelBase* panel) override;

private:
  void ArrangePanels(const QRectF& rect, const TFireDockPanelArray& visible);
  // Walks panels as the arrangement does and answers the rectangle target would get.
  QRectF PreviewRect(const TFireDockPanelArray& panels, const QRectF& rect, bool horizontal,
                     const TFireDockPanelBase* target) const;

  std::vector<std::unique_ptr<TFireDockPanelSplitter>> FSplitterList;
  bool FRecalcLayout = false;
  bool FHorizontal = false;
  TFireDockPanelBase* FNext = nullptr;
  bool FAfter = false;
  bool FReplaceParent = false;
};
