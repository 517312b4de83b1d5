#pragma once
// Our own two-finger gesture recogniser over the points of Qt's touch events: once two fingers rest on the
// canvas, the first clear change decides the gesture (their span: zoom; their turn: rotate;
// their centre: pan), and from then on every touch update becomes one step of that gesture
// until a finger lifts.

#include "ui/mainwindow/DocumentFrameUnit.GestureHelper.h"

#include <QPointF>

#include <optional>
#include <vector>

class TTouchGestureRecognizer {
public:
  // How far the fingers must change before a gesture is chosen.
  static constexpr double ZoomThreshold = 12.0;     // pixels of span
  static constexpr double PanThreshold = 12.0;      // pixels of centre movement
  static constexpr double RotateThreshold = 0.14;   // radians, about 8 degrees

  // The steps for the fingers now down (in view pixels); ended when the touch ended or was
  // cancelled. Fewer or more than two fingers, or a position that is not a number, end a
  // running gesture.
  std::vector<TGestureEventInfo> Update(const std::vector<QPointF>& points, bool ended);

private:
  struct TFingers {
    QPointF Centre;
    double Span = 0.0;
    double Direction = 0.0;
  };
  static std::optional<TFingers> FingersOf(const std::vector<QPointF>& points);
  TGestureEventInfo Step(const TFingers& fingers, TInteractiveGestureFlags flags) const;
  std::vector<TGestureEventInfo> Finish();

  std::optional<TFingers> FStart;
  std::optional<TFingers> FLast;
  std::optional<TInteractiveGesture> FGesture;
};
