/*
 * Turns mouse positions into saturation and lightness for the current hue, and paints that plane
 * from a cached image with a marker on top. Mouse events come straight from Qt or, for the margin
 * around the control, through eventFilter on the parent, which shifts them into local coordinates.
 * DoMouseMove then sets the components during a drag and previews them otherwise. FPressed marks a
 * running drag, and FDoSetColor lets its release set the final colour. The virtual methods let a
 * subclass swap the colour model, the image and the marker.
 */
#include "ui/controls/OVT.FMX.ColorQuad.h"

#include "ui/controls/OVT.FMX.ColorHueBar.h"
#include "ui/controls/OVT.FMX.ColorSpaces.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MouseReach = 5;

// std::clamp would hand a NaN back unchanged, so it becomes 0 first.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

} // namespace

bool ColorQuadContains(QPointF at, QSizeF size) {
  // With a width of 100, x = -4.9 and x = 104.9 count, -5 and 105 do not.
  return at.x() > -MouseReach && at.x() < size.width() + MouseReach && at.y() > -MouseReach &&
         at.y() < size.height() + MouseReach;
}

TOVTColorQuad::TOVTColorQuad(QWidget* parent) : TOVTStyled(parent) {
  resize(100, 100);
  setMouseTracking(true);
  if (parent) {
    WatchParent();
  }
}

void TOVTColorQuad::WatchParent() {
  parentWidget()->installEventFilter(this);
  // Hovers in the margin around the quad are the parent's moves.
  parentWidget()->setMouseTracking(true);
}

// At ParentAboutToChange parentWidget() is still the old parent and at ParentChange the new one,
// so the filter moves from one to the other. The flags are cleared because the old parent's
// release or leave would no longer arrive here.
bool TOVTColorQuad::event(QEvent* event) {
  if (event->type() == QEvent::ParentAboutToChange && parentWidget()) {
    parentWidget()->removeEventFilter(this);
    FForwarding = false;
    FHoveringMargin = false;
  } else if (event->type() == QEvent::ParentChange && parentWidget()) {
    WatchParent();
  }
  return QWidget::event(event);
}

bool TOVTColorQuad::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched != parentWidget() || !isVisible()) {
    return false;
  }
  // The pointer can leave the parent straight from the margin, with no further move to clear the
  // preview.
  if (type == QEvent::Leave && FHoveringMargin && !FForwarding) {
    FHoveringMargin = false;
    ClearPreview();
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return false;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF local = mapFromParent(mouse->position());
  // A hover in the margin previews as one over the quad does; the parent still gets the move.
  if (type == QEvent::MouseMove && !FForwarding && mouse->buttons() == Qt::NoButton) {
    const bool inMargin = ColorQuadContains(local, QSizeF(size()));
    if (inMargin) {
      DoMouseMove(local);
    } else if (FHoveringMargin) {
      // Cleared once on the way out of the margin; later moves in the parent find the flag already
      // down.
      ClearPreview();
    }
    FHoveringMargin = inMargin;
    return false;
  }
  if (type == QEvent::MouseButtonPress && !FForwarding) {
    // A press in the ring around the control starts a forwarded drag: at 100 by 100, one at x = -3
    // does, while one at x = -8 stays the parent's.
    FForwarding = !rect().contains(local.toPoint()) && ColorQuadContains(local, QSizeF(size()));
  }
  if (!FForwarding) {
    return false;
  }
  QMouseEvent forwarded(type, local, mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers());
  if (type == QEvent::MouseButtonPress) {
    mousePressEvent(&forwarded);
  } else if (type == QEvent::MouseMove) {
    mouseMoveEvent(&forwarded);
  } else {
    mouseReleaseEvent(&forwarded);
    // On a release buttons() no longer holds the released button, so forwarding lasts until the
    // last one is up.
    FForwarding = mouse->buttons() != Qt::NoButton;
  }
  // Consumed, so the parent does not act on the same drag.
  return true;
}

QRgb TOVTColorQuad::ColorFromComponents(float h, float s, float l) const { return HSLToColor(h, s, l); }

void TOVTColorQuad::SetComponent(float& component, float value, bool dropImage) {
  if (value == component) {
    return;
  }
  component = Clamp01(value);
  if (dropImage) {
    DropImage();
  }
  if (!FPressed) {
    FireNotify(OnChange, this);
  }
  update();
}

// Only the hue changes the image; saturation and lightness move the indicator.
void TOVTColorQuad::SetHue(float value) { SetComponent(FHue, value, true); }

void TOVTColorQuad::SetSat(float value) { SetComponent(FSat, value, false); }

void TOVTColorQuad::SetLum(float value) { SetComponent(FLum, value, false); }

void TOVTColorQuad::SetColor(QRgb color) {
  const TOVTHSL hsl = ColorToHSL(color);
  if (hsl.H != FHue || hsl.S != FSat || hsl.L != FLum) {
    // The order here is h, l, s, while ColorFromComponents takes h, s, l; as all are floats, a
    // mix-up would still compile.
    SetComponents(hsl.H, hsl.L, hsl.S);
  }
}

void TOVTColorQuad::SetComponents(float h, float l, float s) {
  if (FPendingChanges) {
    return;
  }
  FPendingChanges = true;
  FHue = Clamp01(h);
  FLum = Clamp01(l);
  FSat = Clamp01(s);
  DropImage();
  FireNotify(OnChange, this);
  update();
  FPendingChanges = false;
}

void TOVTColorQuad::PreviewComponents(float h, float l, float s) {
  if (!OnColorPreview) {
    return;
  }
  h = Clamp01(h);
  l = Clamp01(l);
  s = Clamp01(s);
  if (h != FHue || l != FLum || s != FSat) {
    OnColorPreview(this, ColorFromComponents(h, s, l));
  }
}

void TOVTColorQuad::ClearPreview() {
  if (OnColorPreview) {
    OnColorPreview(this, 0);
  }
}

QImage TOVTColorQuad::BuildColorBitmap() {
  QImage image(size(), QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Saturation stops just short of 1 and lightness just above 0: at 100 by 100, pixel (50, 25)
      // gets 0.5 and 0.75.
      line[x] = HSLToColor(FHue, static_cast<float>(x) / image.width(), 1 - static_cast<float>(y) / image.height());
    }
  }
  return image;
}

void TOVTColorQuad::DrawIndicators(QPainter& painter) {
  PaintColorMarker(painter, QPointF(FSat * width(), (1 - FLum) * height()), HSLToColor(FHue, FSat, FLum));
}

// The result may lie outside 0..1, such as -0.04 at x = -4 of 100; SetComponents and
// PreviewComponents clamp it.
float TOVTColorQuad::SatAt(QPointF at) const { return width() > 0 ? static_cast<float>(at.x() / width()) : FSat; }

float TOVTColorQuad::LumAt(QPointF at) const {
  return height() > 0 ? static_cast<float>(1 - at.y() / height()) : FLum;
}

// A press moves nothing yet; a click without a move sets the colour in DoMouseUp.
void TOVTColorQuad::DoMouseDown(QPointF) { FDoSetColor = FPressed; }

void TOVTColorQuad::DoMouseMove(QPointF at) {
  if (FPressed) {
    SetComponents(FHue, LumAt(at), SatAt(at));
  } else {
    PreviewComponents(FHue, LumAt(at), SatAt(at));
  }
}

void TOVTColorQuad::DoMouseUp(QPointF at) {
  if (FDoSetColor) {
    SetComponents(FHue, LumAt(at), SatAt(at));
  }
  FDoSetColor = false;
}

void TOVTColorQuad::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    if (FColorBitmap.isNull() && width() > 0 && height() > 0) {
      FColorBitmap = BuildColorBitmap();
    }
    QPainter painter(this);
    painter.drawImage(rect(), FColorBitmap);
    DrawIndicators(painter);
  });
}

void TOVTColorQuad::resizeEvent(QResizeEvent* event) {
  DropImage();
  QWidget::resizeEvent(event);
}

void TOVTColorQuad::mousePressEvent(QMouseEvent* event) {
  // Set before DoMouseDown, which copies it into FDoSetColor.
  FPressed = event->button() == Qt::LeftButton && ColorQuadContains(event->position(), QSizeF(size()));
  DoMouseDown(event->position());
}

void TOVTColorQuad::mouseMoveEvent(QMouseEvent* event) {
  // A running drag goes on beyond the reach, where the components clamp to the nearest edge.
  if (FPressed || ColorQuadContains(event->position(), QSizeF(size()))) {
    DoMouseMove(event->position());
  }
}

void TOVTColorQuad::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // FPressed is already down when DoMouseUp runs, which is why that method goes by FDoSetColor.
    FPressed = false;
  }
  DoMouseUp(event->position());
}

// Crossing from the control into its margin clears the preview too; the next move seen by the
// parent's filter brings it back.
void TOVTColorQuad::leaveEvent(QEvent*) {
  if (!FPressed) {
    ClearPreview();
  }
}
