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
  if (FBackground.width() != track.width()) {
    FBackground = QImage(track.width(), 1, QImage::Format_ARGB32);
    auto* line = reinterpret_cast<QRgb*>(FBackground.scanLine(0));
    for (int x = 0; x < track.width(); ++x) {
      line[x] = ColorWithChannel(FColor, FChannel, TruncToInt32(static_cast<double>(x) / track.width() * 255));
    }
  }
  painter.drawImage(track, FBackground);
}
