#pragma once
// The track-bar edit for one channel of a colour, 0 to 255, whose track is a colour track bar.

#include "ui/controls/OVT.FMX.ColorTrackBar.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

class TOVTColorTrackBarEdit : public TOVTTrackBarEdit {
  Q_OBJECT

public:
  explicit TOVTColorTrackBarEdit(QWidget* parent = nullptr);

  QRgb Color() const { return FColor; }
  void SetColor(QRgb value);
  TOVTColorTrackBarChannel Channel() const { return FChannel; }
  void SetChannel(TOVTColorTrackBarChannel value);

protected:
  void TrackBarChanged(int value) override;

private:
  TOVTColorTrackBarChannel FChannel = TOVTColorTrackBarChannel::Red;
  QRgb FColor = 0xFF000000;
  TOVTColorTrackBar* FColorTrack;
};
