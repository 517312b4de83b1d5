#pragma once
// The scroll bars of a scrolling view: a horizontal and a vertical bar, the corner between
// them and an empty slot for a status bar at the left end of the horizontal bar, all child
// widgets of the view, placed around its viewport.

#include "engine/base/ZTK.Types.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QScrollBar;
class QWidget;
class TZTKImageBox;

class TZTKScrollProperties : public QObject {
  Q_OBJECT

public:
  using TScrollBarEvent = std::function<void(QScrollBar& sender)>;

  // Thickness of the bars when the view sets none.
  static constexpr int32_t DefaultSize = 17;

  // Makes the slot, the two bars and the corner as children of image.
  explicit TZTKScrollProperties(TZTKImageBox& image);
  // Frees the corner, the vertical bar, the horizontal bar and the slot, in this order.
  ~TZTKScrollProperties() override;

  // The slot's width while the view's StatusBar option is set, else 0.
  int32_t StatusBarSize() const;
  // Stores a new width and lets OnAlign place the bars again.
  void SetStatusBarSize(int32_t value);
  // The bars' small step.
  int32_t Increment() const;
  void SetIncrement(int32_t value);

  // Ranges 0 .. hRange and 0 .. vRange; a bar's track shows only when its range is not 0.
  void UpdateRange(int32_t hRange, int32_t vRange);
  // Places the bars, the corner and the slot around viewport.
  void Align(const TRect& viewport);

  QWidget& StatusBar() const { return *FStatusBar; }
  QScrollBar& HScroll() const { return *FHScroll; }
  QScrollBar& VScroll() const { return *FVScroll; }
  QWidget& Corner() const { return *FCorner; }

  // A bar's value changed, after the view took the focus if it should.
  TScrollBarEvent OnChange;
  // The slot's width changed: the view aligns its bars.
  std::function<void()> OnAlign;

private:
  void BarChanged(QScrollBar& bar);
  static void UpdateTrack(QScrollBar& bar);

  TZTKImageBox& FImage;
  int32_t FStatusBarSize = 250;
  QWidget* FStatusBar;
  QScrollBar* FHScroll;
  QScrollBar* FVScroll;
  QWidget* FCorner;
};
