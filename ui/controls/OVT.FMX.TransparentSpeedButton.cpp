/*
 * Paints a flat button whose frame and fill appear only under the mouse or while it is down or
 * checked, followed by the icon and the text.
 */
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

namespace {

constexpr int ButtonGlyphSize = 16;

} // namespace

void TOVTTransparentSpeedButton::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    // A checked button looks pressed for as long as it is checked, and this look wins over hover.
    const bool pressed = isDown() || isChecked();
    if (pressed || underMouse()) {
      painter.setPen(QColor::fromRgba(ThemeColor(pressed ? 3 : 1)));
      painter.setBrush(QColor::fromRgba(ThemeColor(pressed ? 2 : 0)));
      painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    int textLeft = 2;
    if (!icon().isNull()) {
      const QRect glyph(2, (height() - ButtonGlyphSize) / 2, ButtonGlyphSize, ButtonGlyphSize);
      icon().paint(&painter, glyph, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
      // With an icon the text starts at 17 + 4 = 21, as right() is the last pixel inside the
      // glyph; without one it starts at 2.
      textLeft = glyph.right() + 4;
    }
    painter.setPen(QColor::fromRgba(ThemeColor(5)));
    painter.drawText(rect().adjusted(textLeft, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
  });
}
