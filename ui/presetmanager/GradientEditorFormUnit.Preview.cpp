/*
 * Paints the gradient strip and its handles into an off-screen image and passes mouse positions on
 * to the owner's callbacks. Initialize must come first, since Build does nothing without an image.
 * Build then draws frame, strip and handles in that order and records one hit rectangle per
 * handle, whose index in FSegments is the handle's number. The rendered strip is cached along with
 * its gradient, and paintEvent merely copies the finished image to the screen.
 */
#include "ui/presetmanager/GradientEditorFormUnit.Preview.h"

#include "engine/base/ZTK.Rounding.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/presetmanager/models/GradientEditorFormUnit.Model.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace {

constexpr int GradientHandleActiveColor = 5;
constexpr int GradientHandleColor = 7;
constexpr int GradientPictureBackground = 4;
constexpr int GradientStripFrame = 29;

// Right and Bottom lie just outside the rectangle, so edges 6 and 346 give a width of 340.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// Components run from 0 to 1, so 0.2 becomes 51; QColor accepts only 0 to 255, and a larger
// component would make the colour invalid.
QColor StopColor(const TGradientColor& c) {
  return QColor(RoundToInt32(255.0 * c.R), RoundToInt32(255.0 * c.G), RoundToInt32(255.0 * c.B));
}

void DrawStop(QPainter& painter, int32_t x, int32_t y, const QColor& handle, const QColor& stop) {
  const QRect rect = ToQRect(GradientEditorGeometry::StopRect(x, y));
  painter.fillRect(rect, handle);
  // Shrinking by one pixel on each side leaves a rim in the handle colour, which is what marks the
  // active stop.
  painter.fillRect(rect.adjusted(1, 1, -1, -1), stop);
  painter.setPen(QPen(handle, 0.75));
  painter.drawLine(QPointF(x, y), QPointF(x - 5, y + 7));
  painter.drawLine(QPointF(x, y), QPointF(x + 5, y + 7));
}

void DrawMidpoint(QPainter& painter, int32_t x, int32_t y, const QColor& handle) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(handle);
  painter.drawEllipse(ToQRect(GradientEditorGeometry::MidpointRect(x, y)));
  // The pen stays switched off after this; DrawStop sets its own before it draws lines.
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

TGradientEditorPreview::TGradientEditorPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PreviewImg"));
  // Without tracking, Qt reports moves only while a button is held, and the owner could not change
  // the cursor on hover.
  setMouseTracking(true);
}

void TGradientEditorPreview::Initialize(const QSize& size) {
  FBuffer = QImage(size, QImage::Format_ARGB32);
  FBuffer.fill(Qt::transparent);
}

void TGradientEditorPreview::Build(const TGradientData& gradient, int32_t activeHandle) {
  using namespace GradientEditorGeometry;
  if (FBuffer.isNull())
    return;
  FBuffer.fill(QColor::fromRgba(ThemeColor(GradientPictureBackground)));
  const QRect area = ToQRect(GradientArea);
  QPainter painter(&FBuffer);
  painter.fillRect(area.adjusted(-1, -1, 1, 1), QColor::fromRgba(ThemeColor(GradientStripFrame)));
  // DrawStrip writes the image's memory directly, so no painter is left open on it meanwhile.
  painter.end();
  DrawStrip(gradient, area);
  painter.begin(&FBuffer);
  painter.setRenderHint(QPainter::Antialiasing);
  FSegments.clear();
  FSegments.reserve(size_t(2 * gradient.SegmentCount() + 1));
  const QColor active = QColor::fromRgba(ThemeColor(GradientHandleActiveColor));
  const QColor other = QColor::fromRgba(ThemeColor(GradientHandleColor));
  // The number of rectangles stored so far is the number of the handle about to be drawn, so each
  // symbol must be drawn before its rectangle is pushed. Two segments give handles 0 to 4: stops
  // are even, midpoints odd.
  auto handleColor = [&] { return int32_t(FSegments.size()) == activeHandle ? active : other; };
  for (const TGradientDataSegment& s : gradient.Segments) {
    DrawStop(painter, HandleX(s.Left), SymbolLine, handleColor(), StopColor(s.LeftColor));
    FSegments.push_back(StopRect(HandleX(s.Left), SymbolLine));
    DrawMidpoint(painter, HandleX(s.Middle), SymbolLine, handleColor());
    FSegments.push_back(MidpointRect(HandleX(s.Middle), SymbolLine));
  }
  // Inside the loop a segment draws only its left stop, which also stands for the right end of the
  // one before; the last right end has no successor and is drawn here.
  if (!gradient.Segments.empty()) {
    const TGradientDataSegment& last = gradient.Segments.back();
    DrawStop(painter, HandleX(last.Right), SymbolLine, handleColor(), StopColor(last.RightColor));
    FSegments.push_back(StopRect(HandleX(last.Right), SymbolLine));
  }
  painter.end();
  update();
}

void TGradientEditorPreview::DrawStrip(const TGradientData& gradient, const QRect& area) {
  // The strip runs from left to right: its rows differ only in the checkerboard under them, so
  // one period of the checkerboard's rows makes all of them. Selecting another handle redraws
  // the picture with the same gradient, which reuses the strip.
  const TPreviewCheckerboard board;
  // With a Shift of 3 the period is 16 rows: for a strip 24 high only 16 are rendered, and rows 16
  // to 23 repeat rows 0 to 7.
  const int period = board.Shift == 0 ? 1 : 2 << board.Shift;
  if (FStrip.IsEmpty() || !(FStripGradient == gradient)) {
    const QSize size(area.width(), std::min(area.height(), period));
    FStrip = TGradientPreviewGenerator::GetRenderedPreview(gradient, TPreviewSettings::Create(size, TPreviewFlags{}),
                                                           board);
    FStripGradient = gradient;
  }
  if (FStrip.IsEmpty())
    return;
  // Both surfaces hold four bytes per pixel. memcpy does not clip, so the image has to be large
  // enough to contain the whole area.
  const size_t bytes = size_t(FStrip.Width) * 4;
  for (int y = 0; y < area.height(); ++y)
    std::memcpy(FBuffer.scanLine(area.top() + y) + size_t(area.left()) * 4, FStrip.Pixel(0, y % FStrip.Height), bytes);
}

QPointF TGradientEditorPreview::ImageToBitmap(const QPointF& position) const {
  const double scale = FBuffer.devicePixelRatio();
  if (scale != 1 && scale != 0)
    return position / scale;
  return position;
}

TRect TGradientEditorPreview::GetGradientArea() const { return GradientEditorGeometry::GradientArea; }

uint32_t TGradientEditorPreview::GetColorAt(const QPointF& position) const {
  // The bounds are tested after rounding: with a right edge of 346, x = 345.4 still reads column
  // 345, while 345.6 counts as outside.
  const int32_t x = RoundToInt32(position.x()), y = RoundToInt32(position.y());
  const TRect& area = GradientEditorGeometry::GradientArea;
  if (FBuffer.isNull() || x < area.Left || x >= area.Right || y < area.Top || y >= area.Bottom || x >= FBuffer.width() ||
      y >= FBuffer.height())
    return 0xFF000000u;
  return FBuffer.pixel(x, y);
}

void TGradientEditorPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), FBuffer);
}

void TGradientEditorPreview::mousePressEvent(QMouseEvent* event) {
  // Calling an empty std::function throws, so an unset callback is skipped.
  if (event->button() == Qt::LeftButton && OnPress)
    OnPress(ImageToBitmap(event->position()));
}

void TGradientEditorPreview::mouseMoveEvent(QMouseEvent* event) {
  if (OnMove)
    OnMove(ImageToBitmap(event->position()));
}

void TGradientEditorPreview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnRelease)
    OnRelease(ImageToBitmap(event->position()));
}
