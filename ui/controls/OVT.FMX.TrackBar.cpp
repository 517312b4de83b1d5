/*
 * Paints a slider in theme colours while leaving range, value and mouse handling to QSlider. The
 * paint order is track, then the overridable background step, then the thumb, whose position is
 * taken from the widget's style.
 */
#include "ui/controls/OVT.FMX.TrackBar.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

constexpr int TrackThickness = 6;
constexpr int TrackMargin = 4;
constexpr int ThumbWidth = 8;
constexpr int ThumbHeight = 16;

QColor Theme(int index) { return QColor::fromRgba(ThemeColor(index)); }

} // namespace

TOVTTrackBar::TOVTTrackBar(QWidget* parent) : TOVTStyled(Qt::Horizontal, parent) {}

void TOVTTrackBar::SetOrientation(Qt::Orientation orientation) {
  setOrientation(orientation);
  // Qt puts a vertical slider's minimum at the bottom.
  setInvertedAppearance(orientation == Qt::Vertical);
}

// Called between the track and the thumb, so whatever an override paints lies over the filled
// track and beneath the thumb.
void TOVTTrackBar::PaintTrackBackground(QPainter&, const QRect&) {}

void TOVTTrackBar::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    const bool vertical = orientation() == Qt::Vertical;
    const QRect track = vertical
                            ? QRect((width() - TrackThickness) / 2, TrackMargin, TrackThickness, height() - 2 * TrackMargin)
                            : QRect(TrackMargin, (height() - TrackThickness) / 2, width() - 2 * TrackMargin, TrackThickness);
    painter.setPen(Theme(1));
    painter.setBrush(Theme(1));
    // A pen 1 wide draws one pixel past the rectangle's width and height, so both are cut by one
    // to keep the track 6 thick.
    painter.drawRect(track.adjusted(0, 0, -1, -1));
    PaintTrackBackground(painter, track);
    // The thumb stands where the style's mouse handling expects it.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Only the handle's centre along the track is used; the size is fixed and the thumb is centred
    // across the bar. In a horizontal bar 22 high the thumb starts at y 3 and the track at y 8.
    const QRect thumb = vertical ? QRect((width() - ThumbHeight) / 2, handle.center().y() - ThumbWidth / 2, ThumbHeight, ThumbWidth)
                                 : QRect(handle.center().x() - ThumbWidth / 2, (height() - ThumbHeight) / 2, ThumbWidth, ThumbHeight);
    const bool pressed = isSliderDown();
    painter.setPen(Theme(pressed ? 9 : 7));
    painter.setBrush(Theme(pressed ? 8 : 6));
    painter.drawRect(thumb.adjusted(0, 0, -1, -1));
  });
}
