#pragma once
// An arc dial with the numeric box of the track-bar edit at its right, holding a whole number of
// degrees from -360 to 360. Turning the dial to its starting position gives 360, not 0.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QWidget>

class TOVTArcDial;
class TOVTCustomTrackBarEditEdit;

class TOVTArcDialEdit : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTArcDialEdit(QWidget* parent = nullptr);

  int Value() const { return FValue; }
  // Clamped to -360..360; OnChange fires when the value moves.
  void SetValue(int value);
  int EditWidth() const { return FEditWidth; }
  // Values below 8 become 8.
  void SetEditWidth(int value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int value);

  TOVTNotifyEvent OnChange;

  TOVTArcDial* Dial() const { return FArcDial; }
  TOVTCustomTrackBarEditEdit* Edit() const { return FEdit; }

private:
  int FUpdateCount = 0;
  int FValue = 1;
  int FEditWidth = 30;
  int FSpacing = 4;
  TOVTCustomTrackBarEditEdit* FEdit;
  TOVTArcDial* FArcDial;
};
