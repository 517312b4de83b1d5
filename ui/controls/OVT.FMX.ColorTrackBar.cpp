/*
 * Ties a slider's value to one byte of a packed colour. A move reaches the valueChanged handler,
 * which writes the channel into FColor; SetColor and SetChannel go the other way through
 * UpdateValueFromColor. FBackground caches the track's gradient and is cleared when the colour or
 * channel changes, to be rebuilt at the next paint.
 */
#include "ui/controls/OVT.FMX.ColorTrackBar.h"

#include "engine/base/ZTK.Rounding.h"

#include <QPainter>

#include <algorithm>

namespace {

int ChannelShift(TOVTColorTrackBarChannel channel) {
  switch (channel) {
  case TOVTColorTrackBarChannel::Red: return 16;
  case TOVTColorTrackBarChannel::Green: return 8;
  case TOVTColorTrackBarChannel::Blue: break;
  }
  return 0;
}

} // namespace

QRgb ColorWithChannel(QRgb color, TOVTColorTrackBarChannel channel, int value) {
  const int shift = ChannelShift(channel);
  // Out-of-range values are clamped, so they can't spill into a neighbour: 0xFF102030 with Green
  // at 300 becomes 0xFF10FF30.
  return (color & ~(0xFFu << shift)) | (static_cast<QRgb>(std::clamp(value, 0, 255)) << shift);
}

int ColorChannel(QRgb color, TOVTColorTrackBarChannel channel) {
  return static_cast<int>((color >> ChannelShift(channel)) & 0xFF);
}

TOVTColorTrackBar::TOVTColorTrackBar(QWidget* parent) : TOVTTrackBar(parent) {
  setRange(0, 255);
  // Connected first, so that the colour is written before anyone else hears of the move.
  connect(this, &QSlider::valueChanged, this, [this](int value) {
    FColor = ColorWithChannel(FColor, FChannel, value);
    FBackground = QImage();
  });
  UpdateValueFromColor();
}

void TOVTColorTrackBar::UpdateValueFromColor() { setValue(ColorChannel(FColor, FChannel)); }

void TOVTColorTrackBar::SetColor(QRgb value) {
  if (value != FColor) {
    // FColor is set before the slider moves, so the handler writes back the channel value already
    // there and the rest of the new colour stays.
    FColor = value;
    FBackground = QImage();
    UpdateValueFromColor();
    update();
  }
}

void TOVTColorTrackBar::SetChannel(TOVTColorTrackBarChannel value) {
  if (value != FChannel) {
    FChannel = value;
    FBackground = QImage();
    UpdateValueFromColor();
    update();
  }
}

void TOVTColorTrackBar::PaintTrackBackground(QPainter& painter, const QRect& track) {
  if (track.isEmpty()) {
    return;
  }
  // One pixel across: a row for a horizontal track, a column for a vertical one.
  const bool vertical = orientation() == Qt::Vertical;
  const int length = vertical ? track.height() : track.width();
  // The last term tells a column from a row of the same length after a change of orientation.
  if (FBackground.isNull() || FBackground.width() * FBackground.height() != length ||
      (FBackground.height() > 1) != (vertical && length > 1)) {
    FBackground = QImage(vertical ? 1 : length, vertical ? length : 1, QImage::Format_ARGB32);
    for (int i = 0; i < length; ++i) {
      // Position scales to the channel value: pixel 50 of 100 shows Trunc(127.5) = 127.
      FBackground.setPixel(vertical ? 0 : i, vertical ? i : 0,
                           ColorWithChannel(FColor, FChannel, TruncToInt32(static_cast<double>(i) / length * 255)));
    }
  }
  painter.drawImage(track, FBackground);
}
