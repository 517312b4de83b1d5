#pragma once
// The 2-unit strips between neighbouring panels of a split layout, and between the shown
// auto-hidden panel and the rest of the host. Dragging one with the left button changes the
// preferred sizes on either side; the layout is laid out again when the manager's batch ends.

#include "ui/docking/kit/FireDockingBase.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>

class TFireDockSplitLayoutPanel;

// What the auto-hide splitter reads of its layout.
class IFireDockAutoHideLayout {
public:
  virtual ~IFireDockAutoHideLayout() = default;
  // The side, LeftDockPanelArea to BottomDockPanelArea.
  virtual TFireDockPanelArea GetDockArea() const = 0;
  // The panel shown, or none.
  virtual TFireDockPanelBase* ShownPanel() const = 0;
  virtual void CalcMinMaxInfo(TFireDockMinMaxSize& minMax, bool hasSplitter) const = 0;
};

class TFireDockSplitterBase : public TFireCustomStyledControl {
  Q_OBJECT

public:
  // Not pressed.
  static constexpr QPointF Idle{-100, -100};

  explicit TFireDockSplitterBase(TFireDockLayoutPanelBase* layout);

  // The panel whose coordinates the drag uses.
  virtual TFireDockPanelBase* GetReferencePanel() const;
  // Turns the splitter's new rectangle into preferred sizes.
  virtual void ApplyRect(const QRectF& newRect, const QRectF& united) = 0;
  // The range for the splitter's top-left corner; false when it cannot move.
  virtual bool CalcAllowedRect(QRectF& allowed, QRectF& united) = 0;
  // True for a bar between panels stacked vertically.
  virtual bool IsHorizontal() const = 0;

  bool IsPressed() const { return FPressedPos != Idle; }
  void UpdateCursor();
  void SetGeometry(const QRectF& rect);
  QRectF GetGeometry() const { return FGeometry; }
  TFireDockLayoutPanelBase* LayoutPanel() const { return FLayoutPanel; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  TFireDockLayoutPanelBase* FLayoutPanel;
  QRectF FAllowedRect;
  QRectF FUnitedRect;
  QPointF FPressedPos = Idle;
  QRectF FPressedGeometry;

private:
  // The splitter's rectangle in the reference panel's coordinates.
  QRectF DragRect(const TFireDockPanelBase* reference) const;
  void Drag(QPointF global);

  QRectF FGeometry;
};

class TFireDockPanelSplitter : public TFireDockSplitterBase {
  Q_OBJECT

public:
  TFireDockPanelSplitter(TFireDockSplitLayoutPanel* layout, TFireDockPanelBase* first, TFireDockPanelBase* second);

  TFireDockPanelBase* First() const { return FFirst; }
  TFireDockPanelBase* Second() const { return FSecond; }

  void ApplyRect(const QRectF& newRect, const QRectF& united) override;
  bool CalcAllowedRect(QRectF& allowed, QRectF& united) override;
  bool IsHorizontal() const override;

private:
  QPointer<TFireDockPanelBase> FFirst;
  QPointer<TFireDockPanelBase> FSecond;
};

class TFireDockAutoHidePanelSplitter : public TFireDockSplitterBase {
  Q_OBJECT

public:
  // layout is an auto-hide layout (it implements IFireDockAutoHideLayout).
  explicit TFireDockAutoHidePanelSplitter(TFireDockLayoutPanelBase* layout);

  TFireDockPanelBase* GetReferencePanel() const override;
  void ApplyRect(const QRectF& newRect, const QRectF& united) override;
  bool CalcAllowedRect(QRectF& allowed, QRectF& united) override;
  bool IsHorizontal() const override;

private:
  const IFireDockAutoHideLayout* Rules() const;
};
