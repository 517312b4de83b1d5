#pragma once
// A bounded value with a step, as a dial keeps it: the value is snapped to the frequency (when
// positive) and limited to Min..Max. Every change tells BeforeChange and Changed; AfterChange
// follows at once while Tracking is on, and not at all while it is off (a dragged control
// reports the end of the drag itself).

#include <functional>

class TOVTValueRange {
public:
  using TEvent = std::function<void()>;
  // Told with the value about to be stored.
  using TBeforeEvent = std::function<void(double pending)>;

  TOVTValueRange(double min, double max) : FMin(min), FMax(max), FValue(min) {}

  double Min() const { return FMin; }
  double Max() const { return FMax; }
  double Value() const { return FValue; }
  // Not a number is ignored.
  void SetValue(double value);
  // Moves one bound; the value is kept within the bounds again.
  void SetMin(double value);
  void SetMax(double value);
  // (Value - Min) / (Max - Min), or 0 for an empty span.
  double RelativeValue() const;
  // Nothing for an empty span.
  void SetRelativeValue(double value);
  double Frequency() const { return FFrequency; }
  // Negative values count as 0 (no step); the value is snapped again.
  void SetFrequency(double value);
  bool Tracking() const { return FTracking; }
  void SetTracking(bool value) { FTracking = value; }

  TBeforeEvent BeforeChange;
  TEvent Changed;
  TEvent AfterChange;

private:
  double FMin, FMax, FValue;
  double FFrequency = 0;
  bool FTracking = true;

  double Normalized(double value) const;
};
