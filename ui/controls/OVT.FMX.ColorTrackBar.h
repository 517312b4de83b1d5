#pragma once
// A track bar from 0 to 255 for one channel of a colour; its track shows the colour with that
// channel running from 0 to 255, and moving it writes the channel.

#include "ui/controls/OVT.FMX.TrackBar.h"

#include <QImage>
#include <QRgb>

#include <cstdint>

enum class TOVTColorTrackBarChannel : uint8_t { Red, Green, Blue };

// color with channel set to value (other channels and alpha kept).
QRgb ColorWithChannel(QRgb color, TOVTColorTrackBarChannel channel, int value);
int ColorChannel(QRgb color, TOVTColorTrackBarChannel channel);

class TOVTColorTrackBar : public TOVTTrackBar {
  Q_OBJECT

public:
  explicit TOVTColorTrackBar(QWidget* parent = nullptr);

  QRgb Color() const { return FColor; }
  void SetColor(QRgb value);
  TOVTColorTrackBarChannel Channel() const { return FChannel; }
  void SetChannel(TOVTColorTrackBarChannel value);

protected:
  void PaintTrackBackground(QPainter& painter, const QRect& track) override;

private:
  TOVTColorTrackBarChannel FChannel = TOVTColorTrackBarChannel::Red;
  QRgb FColor = 0xFF000000;
  QImage FBackground;

  void UpdateValueFromColor();
};
