/*
 * Turns successive sets of touch points into the begin, running and end steps of one gesture.
 * Update measures two fingers as centre, span and direction, keeps the first measurement in FStart
 * and the latest in FLast, and fixes FGesture once a threshold is reached. Finish closes a begun
 * gesture and clears the three.
 */
#include "ui/mainwindow/DocumentFrameUnit.TouchGestures.h"

#include "engine/base/ZTK.Rounding.h"

#include <cmath>
#include <numbers>

namespace {

// The turn from one direction to another, in -pi .. pi.
double TurnBetween(double from, double to) {
  // Directions jump at pi: from 3.1 to -3.1 the difference is -6.2, which one full turn corrects
  // to about 0.08.
  double turn = to - from;
  while (turn > std::numbers::pi)
    turn -= 2.0 * std::numbers::pi;
  while (turn < -std::numbers::pi)
    turn += 2.0 * std::numbers::pi;
  return turn;
}

}  // namespace

std::optional<TTouchGestureRecognizer::TFingers> TTouchGestureRecognizer::FingersOf(
    const std::vector<QPointF>& points) {
  if (points.size() != 2)
    return std::nullopt;
  for (const QPointF& point : points) {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
      return std::nullopt;
  }
  const QPointF d = points[1] - points[0];
  return TFingers{(points[0] + points[1]) / 2.0, std::hypot(d.x(), d.y()), std::atan2(d.y(), d.x())};
}

// Needs FStart and FGesture to be set. The angle is the total turn since the start, not since the
// last step.
TGestureEventInfo TTouchGestureRecognizer::Step(const TFingers& fingers, TInteractiveGestureFlags flags) const {
  TGestureEventInfo info;
  info.GestureID = *FGesture;
  info.Flags = flags;
  info.LocationX = fingers.Centre.x();
  info.LocationY = fingers.Centre.y();
  info.Distance = RoundToInt32(fingers.Span);
  // View pixels run downwards, so a turn that looks counter-clockwise has a negative angle here.
  info.Angle = -TurnBetween(FStart->Direction, fingers.Direction);
  return info;
}

std::vector<TGestureEventInfo> TTouchGestureRecognizer::Finish() {
  std::vector<TGestureEventInfo> steps;
  // Fingers that never reached a threshold began no gesture, so they end without a step.
  if (FGesture && FLast)
    steps.push_back(Step(*FLast, {TInteractiveGestureFlag::End}));
  FStart.reset();
  FLast.reset();
  FGesture.reset();
  return steps;
}

std::vector<TGestureEventInfo> TTouchGestureRecognizer::Update(const std::vector<QPointF>& points, bool ended) {
  const std::optional<TFingers> fingers = ended ? std::nullopt : FingersOf(points);
  if (!fingers)
    return Finish();
  if (!FStart) {
    FStart = fingers;
    FLast = fingers;
    return {};
  }
  FLast = fingers;
  if (FGesture)
    return {Step(*fingers, {})};
  // The tests run in order: with 15 pixels of span and 20 of movement the gesture is a zoom.
  const double spanChange = std::abs(fingers->Span - FStart->Span);
  const double turn = std::abs(TurnBetween(FStart->Direction, fingers->Direction));
  const QPointF moved = fingers->Centre - FStart->Centre;
  if (spanChange >= ZoomThreshold)
    FGesture = TInteractiveGesture::Zoom;
  else if (turn >= RotateThreshold)
    FGesture = TInteractiveGesture::Rotate;
  else if (std::hypot(moved.x(), moved.y()) >= PanThreshold)
    FGesture = TInteractiveGesture::Pan;
  else
    return {};
  // The gesture begins where the fingers came down, so that the change that chose it counts.
  return {Step(*FStart, {TInteractiveGestureFlag::Begin}), Step(*fingers, {})};
}
