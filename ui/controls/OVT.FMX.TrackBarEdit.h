#pragma once
// The integer slider with a numeric box at its right that option panels and dialogs use for
// whole-number settings. The box takes digits only; Up and Down step by 1, Page Up and Page
// Down by 10, the wheel by 1; a typed text counts when it is confirmed (Return or leaving the
// box), and a text that is not a number gives way to the current value.

#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"
#include "ui/controls/OVT.FMX.TrackBar.h"

#include <QLineEdit>
#include <QWidget>

#include <cstdint>
#include <functional>



// The edit's maximum text length for a range: the digits of the larger magnitude (at most 6,
// as the edits are narrow), plus one when either end is negative. 0..100 gives 3.
int TrackBarEditMaxLength(int64_t minValue, int64_t maxValue);
// The range after setting one end: a minimum at or above maximum becomes maximum - 1, a maximum
// at or below minimum becomes minimum + 1. Computed in 64 bits and kept to the int range.
int TrackBarEditMinimumFor(int64_t requested, int maxValue);
int TrackBarEditMaximumFor(int64_t requested, int minValue);
// The sound of a refused step; QApplication::beep by default.
void SetTrackBarEditBeep(std::function<void()> beep);

// The numeric box, also used by the arc-dial edit.
class TOVTCustomTrackBarEditEdit : public TOVTStyled<QLineEdit> {
  Q_OBJECT

public:
  using TValueChanged = std::function<void(int value)>;
  using TGetValue = std::function<int()>;

  explicit TOVTCustomTrackBarEditEdit(QWidget* parent = nullptr);

  TValueChanged OnValueChanged;
  TGetValue OnGetValue;

  // The owner's value plus delta (the owner clamps); a read-only box beeps instead.
  void Step(int delta);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  int CurrentValue() const;
  void EditTextChanged();
};

class TOVTTrackBarEdit : public TOVTStyled<QWidget>, public IOVTScrubTarget {
  Q_OBJECT

public:
  explicit TOVTTrackBarEdit(QWidget* parent = nullptr);

  int MinValue() const { return FMinValue; }
  void SetMinValue(int value);
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int value);
  int Value() const { return FValue; }
  // Clamped to the range; OnChange fires when the value moves.
  void SetValue(int value);
  int EditWidth() const { return FEditWidth; }
  // Values below 8 become 8.
  void SetEditWidth(int value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int value);

  TOVTNotifyEvent OnChange;

  TOVTCustomTrackBarEditEdit* Edit() const { return FEdit; }
  TOVTTrackBar* TrackBar() const { return FTrackBar; }

  double ScrubValue() const override { return FValue; }
  void SetScrubValue(double value) override;

protected:
  // Puts track in place of the current track part (which is deleted), with the range, value
  // and spacing of this control.
  void ReplaceTrackBar(TOVTTrackBar* track);
  // The track moved (the slider reports every step of a drag).
  virtual void TrackBarChanged(int value);

private:
  int FMinValue = 0, FMaxValue = 100, FValue = 1, FEditWidth = 28, FSpacing = 2;
  TOVTCustomTrackBarEditEdit* FEdit = nullptr;
  TOVTTrackBar* FTrackBar = nullptr;

  void ApplyRange();
};
