/*
 * Keeps a plug-in's bitmap and shows a copy of it. TPluginImage draws into the view's bitmap on
 * the main thread through Draw, which marks it dirty; the view then copies it in a queued step and
 * paints the copy, scaled or centred by its wrap. Locking hands out raw rows: while locked,
 * drawing and replacing the bitmap raise and no copy is made, and unlocking marks the bitmap
 * dirty. Pictures from files and data pass the size check and become 32-bit ARGB, as the pixel
 * code reads rows as uint32_t.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Image.h"

#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/plugin/PluginFormUnit.Form.h"

#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int PluginImageSide = 105;
// Pens wider than this draw nothing a bitmap could show more of.
constexpr int32_t PluginImageMaxPenWidth = 2 * PluginImageMaxSide;
// Coordinates beyond this lie far outside every bitmap.
constexpr int64_t PluginImageMaxCoordinate = int64_t(1) << 24;

// The pixel grid alignment of an untransformed canvas of scale 1.
double PluginImageAlign(double c) { return std::round(c + 0.0001); }

void RequirePluginImageCoordinate(int64_t c) {
  if (c < -PluginImageMaxCoordinate || c > PluginImageMaxCoordinate)
    throw EVelmiraError(QStringLiteral("The coordinate %1 lies outside the drawing range").arg(c));
}

void RequirePluginPenWidth(int32_t width) {
  if (width < 0 || width > PluginImageMaxPenWidth)
    throw EVelmiraError(QStringLiteral("The pen width %1 is not between 0 and %2").arg(width).arg(PluginImageMaxPenWidth));
}

// Moves one end of a segment by d towards the other, axis by axis; equal coordinates both move
// by +d.
double PluginLineMovedEnd(int32_t own, int32_t other, double d, bool start) {
  // Example for a line from 10 to 20 with d = 1.5: the start moves to 11.5 and the end to 18.5.
  // From 20 to 10 the start moves to 18.5 and the end to 11.5.
  if (own == other)
    return own + d;
  const bool increasing = start ? own < other : other < own;
  return start ? (increasing ? own + d : own - d) : (increasing ? own - d : own + d);
}

// Aligning adds 0.0001 before rounding, so halves go up on both sides of zero: 11.5 becomes 12 and
// -2.5 becomes -2, where std::round alone gives -3.
QPointF PluginLineMovedPoint(QPoint own, QPoint other, double d, bool start) {
  return QPointF(PluginImageAlign(PluginLineMovedEnd(own.x(), other.x(), d, start)),
                 PluginImageAlign(PluginLineMovedEnd(own.y(), other.y(), d, start)));
}

// Needs an image with 32 bits per pixel; x then indexes pixels, not bytes. scanLine detaches the
// image when its data is shared.
uint32_t* PluginImageRow(QImage& image, int y) { return reinterpret_cast<uint32_t*>(image.scanLine(y)); }

}  // namespace

// Zero is allowed here and means an empty bitmap. The sides are 64-bit and are limited before they
// are multiplied, so the area cannot overflow.
void RequirePluginImageSize(int64_t width, int64_t height) {
  if (width < 0 || height < 0)
    throw EVelmiraError(QStringLiteral("The size %1 x %2 is negative").arg(width).arg(height));
  if (width > PluginImageMaxSide || height > PluginImageMaxSide || width * height > PluginImageMaxArea)
    throw EVelmiraError(QStringLiteral("The size %1 x %2 is larger than a picture may be").arg(width).arg(height));
}

QImage ReadPluginImageData(const QByteArray& data) {
  QImage picture = TPluginResourceImage::Decode(data);
  RequirePluginImageSize(picture.width(), picture.height());
  return picture.convertToFormat(QImage::Format_ARGB32);
}

QImage ReadPluginImageFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("The picture %1 cannot be opened: %2").arg(fileName, file.errorString()));
  // Checked before reading; the limit on read also caps a file that has grown in between.
  if (file.size() > PluginImageMaxFile)
    throw EVelmiraError(QStringLiteral("The picture %1 is too large").arg(fileName));
  return ReadPluginImageData(file.read(PluginImageMaxFile));
}

namespace {

// A seed of the flood fill: a pixel and the span of the row it was found from (dy rows back),
// whose pixels are filled already and need no second look.
struct TPluginFillSeed {
  int X, Y, Dy, ParentLeft, ParentRight;
};

}  // namespace

void PluginFloodFill(QImage& image, QPoint seed, uint32_t color) {
  const int width = image.width();
  const int height = image.height();
  if (seed.x() < 0 || seed.y() < 0 || seed.x() >= width || seed.y() >= height)
    return;
  const uint32_t target = PluginImageRow(image, seed.y())[seed.x()];
  // Filled pixels must stop matching target; with equal colours they never would, and the loop
  // would not end.
  if (target == color)
    return;
  // Spans: each seed is filled to both sides along its row; the rows above and below get one
  // seed per run of target pixels beside the span, the row it came from only beyond its span.
  std::vector<TPluginFillSeed> stack{{seed.x(), seed.y(), 0, 0, -1}};
  // Pushes one seed at the start of each run of target pixels in from..to. In a row with matches
  // at 2, 3 and 6 the seeds are 2 and 6; the loop below widens each one. An empty range, from >
  // to, pushes nothing.
  const auto seedRuns = [&](int y, int from, int to, int dy, int left, int right) {
    const uint32_t* next = PluginImageRow(image, y);
    bool inRun = false;
    for (int x = from; x <= to; ++x) {
      const bool match = next[x] == target;
      if (match && !inRun)
        stack.push_back({x, y, dy, left, right});
      inRun = match;
    }
  };
  while (!stack.empty()) {
    const TPluginFillSeed at = stack.back();
    stack.pop_back();
    uint32_t* row = PluginImageRow(image, at.Y);
    // Another seed may have filled this pixel since it was pushed.
    if (row[at.X] != target)
      continue;
    int left = at.X;
    while (left > 0 && row[left - 1] == target)
      --left;
    int right = at.X;
    while (right + 1 < width && row[right + 1] == target)
      ++right;
    std::fill(row + left, row + right + 1, color);
    for (const int dy : {-1, 1}) {
      const int y = at.Y + dy;
      if (y < 0 || y >= height)
        continue;
      // The first seed has Dy 0, so it never takes this branch and searches both neighbouring rows
      // along its whole span.
      if (dy == -at.Dy) {
        // Back towards the row this seed came from: only beyond that row's filled span.
        seedRuns(y, left, std::min(right, at.ParentLeft - 1), dy, left, right);
        // If the parent span was 3..7 and this one is 1..9, only 1..2 and 8..9 are searched.
        seedRuns(y, std::max(left, at.ParentRight + 1), right, dy, left, right);
      } else {
        seedRuns(y, left, right, dy, left, right);
      }
    }
  }
}

TPluginImageView::TPluginImageView() {
  resize(PluginImageSide, PluginImageSide);
  // Lets moves arrive with no button held, as the move handler is called for them too.
  setMouseTracking(true);
}

void TPluginImageView::SetBitmap(QImage bitmap, QSize size) {
  FBitmap = std::move(bitmap);
  FBitmapSize = size;
}

// Draws made before the queued step runs share one copy: FScheduled keeps a second step from being
// queued, so a hundred SetPixel calls in one go on the main thread cost a single Flush.
void TPluginImageView::MarkDirty() {
  FDirty = true;
  if (FScheduled)
    return;
  FScheduled = true;
  QMetaObject::invokeMethod(this, [this] {
    // Reset before Flush, so a draw made after this queues a new step.
    FScheduled = false;
    Flush();
  }, Qt::QueuedConnection);
}

void TPluginImageView::Flush() {
  // While locked FDirty stays set; unlocking marks the bitmap dirty again and so queues the copy.
  if (!FDirty || FLocked)
    return;
  FDirty = false;
  FPicture = FBitmap.copy();
  ++FCopies;
  update();
}

void TPluginImageView::SetWrap(TPluginImageWrap wrap) {
  if (wrap != FWrap) {
    FWrap = wrap;
    update();
  }
}

// Where the copy is painted, in the view's coordinates. On a 105 x 105 view Fit turns a 200 x 100
// picture into 105 x 52.5 at (0, 26.25). Center keeps the picture's size, so a larger one gets a
// negative corner and loses its edges on both sides.
QRectF TPluginImageView::PictureRect() const {
  const QSizeF own = size();
  const QSizeF picture = FPicture.size();
  if (picture.isEmpty())
    return {};
  switch (FWrap) {
    case TPluginImageWrap::Stretch:
      return QRectF(QPointF(0, 0), own);
    case TPluginImageWrap::Center:
      return QRectF(QPointF((own.width() - picture.width()) / 2, (own.height() - picture.height()) / 2), picture);
    case TPluginImageWrap::Fit:
      break;
  }
  const QSizeF fitted = picture.scaled(own, Qt::KeepAspectRatio);
  return QRectF(QPointF((own.width() - fitted.width()) / 2, (own.height() - fitted.height()) / 2), fitted);
}

void TPluginImageView::paintEvent(QPaintEvent*) {
  if (FPicture.isNull())
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(PictureRect(), FPicture);
}

void TPluginImageView::Mouse(const TPluginMouseHandler& handler, QMouseEvent* event) {
  if (!handler)
    return;
  const QPointF at = event->position();
  // Floor and not a cast, so -0.5, just outside the view, gives -1 and not 0.
  const auto x = int32_t(std::floor(at.x()));
  const auto y = int32_t(std::floor(at.y()));
  // Qt reports no button for a move, so moves pass the one last pressed or released.
  const Qt::MouseButton button = FPressedButton;
  InvokePluginHandler("Failed to invoke mouse event handler", [&] { handler(x, y, button); });
}

void TPluginImageView::mousePressEvent(QMouseEvent* event) {
  FPressedButton = event->button();
  Mouse(MouseDownHandler, event);
}

void TPluginImageView::mouseMoveEvent(QMouseEvent* event) { Mouse(MouseMoveHandler, event); }

void TPluginImageView::mouseReleaseEvent(QMouseEvent* event) {
  FPressedButton = event->button();
  Mouse(MouseUpHandler, event);
}

TPluginImage::TPluginImage() {
  TMainThread::Synchronize([this] { FWidget = new TPluginImageView(); });
}

// Unlocks the view and drops the row pointer before the widget goes, so GetBitmapScanline gives
// null afterwards.
void TPluginImage::Release() {
  TMainThread::Synchronize([this] {
    if (FWidget)
      FWidget->SetLocked(false);
  });
  FLockedBits = nullptr;
  TPluginWidgetControl::Release();
}

// The frame of the drawing calls: refuses a locked bitmap, makes a missing one in the view's size
// when ensure is set, runs work and schedules the copy. When work raises, nothing is scheduled.
// Work may still get a null bitmap, as for a view with a zero side, and has to cope with it.
template <class TWork>
void TPluginImage::Draw(TWork&& work, bool ensure) {
  OnWidget([&](TPluginImageView& view) {
    if (view.Locked())
      throw EVelmiraError(QStringLiteral("The bitmap is locked"));
    QImage& bitmap = view.Bitmap();
    if (ensure && bitmap.isNull()) {
      const int width = view.width();
      const int height = view.height();
      RequirePluginImageSize(width, height);
      QImage made;
      if (width > 0 && height > 0) {
        made = QImage(width, height, QImage::Format_ARGB32);
        if (made.isNull())
          throw EVelmiraError(QStringLiteral("No memory for a bitmap of %1 x %2").arg(width).arg(height));
        // A new QImage holds undefined pixels; 0 is fully transparent.
        made.fill(0);
      }
      view.SetBitmap(std::move(made), QSize(width, height));
    }
    work(bitmap);
    view.MarkDirty();
  });
}

void TPluginImage::SizeChanged() {
  if (FSizeChangedHandler)
    InvokePluginHandler("Failed to invoke size changed event handler", FSizeChangedHandler);
}

void TPluginImage::SetSize(QSize size) {
  if (size.width() < 0 || size.height() < 0)
    throw EVelmiraError(QStringLiteral("The size %1 x %2 is negative").arg(size.width()).arg(size.height()));
  OnWidget([&](TPluginImageView& view) { view.resize(size); });
  // Called after the widget work, so the handler runs on the caller's thread and finds the new
  // size in place.
  SizeChanged();
}

void TPluginImage::SetPixel(int32_t x, int32_t y, uint32_t color) {
  Draw([&](QImage& bitmap) {
    if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height())
      throw EVelmiraError(QStringLiteral("The pixel (%1, %2) lies outside the bitmap").arg(x).arg(y));
    // The alpha is forced to opaque: 0x00336699 is stored as 0xFF336699.
    PluginImageRow(bitmap, y)[x] = color | 0xFF000000u;
  });
}

// Gives 0 while locked or with no bitmap; a pixel set by SetPixel is never 0, its alpha being FF.
// Coordinates outside raise only when there is a bitmap to read.
uint32_t TPluginImage::GetPixel(int32_t x, int32_t y) {
  uint32_t color = 0;
  OnWidget([&](TPluginImageView& view) {
    QImage& bitmap = view.Bitmap();
    if (view.Locked() || bitmap.isNull())
      return;
    if (x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height())
      throw EVelmiraError(QStringLiteral("The pixel (%1, %2) lies outside the bitmap").arg(x).arg(y));
    color = reinterpret_cast<const uint32_t*>(bitmap.constScanLine(y))[x];
  });
  return color;
}

void TPluginImage::SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) {
  if (!menu)
    return;
  OnWidget([&](TPluginImageView& view) {
    QPointer<QMenu> popup = qobject_cast<QMenu*>(menu->AsObject());
    if (!popup)
      throw EVelmiraError(QStringLiteral("The popup menu is gone"));
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::disconnect(&view, &QWidget::customContextMenuRequested, nullptr, nullptr);
    TPluginImageView* at = &view;
    QObject::connect(&view, &QWidget::customContextMenuRequested, &view, [at, popup](const QPoint& point) {
      if (popup)
        popup->popup(at->mapToGlobal(point));
    });
  });
}

void TPluginImage::SetCursor(TPluginCursor cursor) {
  OnWidget([&](TPluginImageView& view) { view.setCursor(PluginCursorShape(cursor)); });
}

void TPluginImage::SetMouseDownHandler(TPluginMouseHandler handler) {
  OnWidget([&](TPluginImageView& view) { view.MouseDownHandler = std::move(handler); });
}

void TPluginImage::SetMouseMoveHandler(TPluginMouseHandler handler) {
  OnWidget([&](TPluginImageView& view) { view.MouseMoveHandler = std::move(handler); });
}

void TPluginImage::SetMouseUpHandler(TPluginMouseHandler handler) {
  OnWidget([&](TPluginImageView& view) { view.MouseUpHandler = std::move(handler); });
}

void TPluginImage::Repaint() {
  OnWidget([](TPluginImageView& view) { view.update(); });
}

void TPluginImage::SetBitmap(QImage picture, QSize size) {
  OnWidget([&](TPluginImageView& view) {
    // The plug-in may hold pointers into the rows, and replacing the bitmap would free them.
    if (view.Locked())
      throw EVelmiraError(QStringLiteral("The bitmap is locked"));
    view.SetBitmap(std::move(picture), size);
  });
  SizeChanged();
}

void TPluginImage::LoadBitmap(const QString& fileName) {
  QImage picture = ReadPluginImageFile(fileName);
  const QSize size = picture.size();
  SetBitmap(std::move(picture), size);
}

void TPluginImage::LoadBitmapData(const QByteArray& data) {
  QImage picture = ReadPluginImageData(data);
  const QSize size = picture.size();
  SetBitmap(std::move(picture), size);
}

void TPluginImage::DrawLine(QPoint from, QPoint to, int32_t width, uint32_t color, bool antiAlias) {
  DrawLines({from, to}, width, color, antiAlias);
}

void TPluginImage::DrawLines(const std::vector<QPoint>& points, int32_t width, uint32_t color, bool antiAlias) {
  RequirePluginPenWidth(width);
  // Checked before Draw, so a refused point leaves the bitmap as it was.
  for (const QPoint& point : points) {
    RequirePluginImageCoordinate(point.x());
    RequirePluginImageCoordinate(point.y());
  }
  Draw([&](QImage& bitmap) {
    if (points.size() < 2 || bitmap.isNull())
      return;
    // Each point but the last moves as the start of its segment, the last as the end of its.
    const double d = width / 2.0;
    // With width 2 the points (0, 0), (10, 0), (10, 10) become (1, 1), (11, 1), (11, 9).
    QPolygonF line;
    line.reserve(qsizetype(points.size()));
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      line.append(PluginLineMovedPoint(points[i], points[i + 1], d, true));
    line.append(PluginLineMovedPoint(points.back(), points[points.size() - 2], d, false));
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, antiAlias);
    painter.setPen(QPen(QColor::fromRgba(color | 0xFF000000u), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(line);
  });
}

// The corners may come in any order. The left column and top row are filled, the right and bottom
// ones are not, so (2, 2) to (5, 4) covers 3 x 2 pixels.
void TPluginImage::DrawRect(QPoint topLeft, QPoint bottomRight, uint32_t color) {
  Draw([&](QImage& bitmap) {
    const int64_t left = std::max<int64_t>(std::min<int64_t>(topLeft.x(), bottomRight.x()), 0);
    const int64_t right = std::min<int64_t>(std::max<int64_t>(topLeft.x(), bottomRight.x()), bitmap.width());
    const int64_t top = std::max<int64_t>(std::min<int64_t>(topLeft.y(), bottomRight.y()), 0);
    const int64_t bottom = std::min<int64_t>(std::max<int64_t>(topLeft.y(), bottomRight.y()), bitmap.height());
    // For a rectangle beyond the right edge, say left 200 and right clipped to 105, max(left,
    // right) makes the span empty.
    for (int64_t y = top; y < bottom; ++y)
      std::fill(PluginImageRow(bitmap, int(y)) + left, PluginImageRow(bitmap, int(y)) + std::max(left, right), color | 0xFF000000u);
  });
}

void TPluginImage::DrawRoundRect(QPoint topLeft, QPoint bottomRight, QPoint radii, uint32_t color) {
  for (const int32_t c : {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y(), radii.x(), radii.y()})
    RequirePluginImageCoordinate(c);
  Draw([&](QImage& bitmap) {
    if (bitmap.isNull())
      return;
    // normalized() puts corners given in reverse in order, and the radii count by their absolute
    // value.
    const QRectF rect = QRectF(QPointF(topLeft), QPointF(bottomRight)).normalized();
    QPainterPath path;
    path.addRoundedRect(rect, std::abs(radii.x()), std::abs(radii.y()), Qt::AbsoluteSize);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, QColor::fromRgba(color | 0xFF000000u));
  });
}

void TPluginImage::FloodFill(QPoint seed, uint32_t color) {
  Draw([&](QImage& bitmap) { PluginFloodFill(bitmap, seed, color | 0xFF000000u); });
}

void TPluginImage::Clear() {
  Draw([](QImage& bitmap) { bitmap.fill(ThemeColor(4)); });
}

void TPluginImage::CenterBitmap() {
  OnWidget([](TPluginImageView& view) {
    // Remembered apart from the wrap, so SetStretch(false) returns to Center and not to Fit.
    view.SetCentered(true);
    view.SetWrap(TPluginImageWrap::Center);
  });
}

QSize TPluginImage::GetBitmapSize() {
  QSize size;
  OnWidget([&](TPluginImageView& view) { size = view.BitmapSize(); });
  return size;
}

void TPluginImage::SetBitmapSize(QSize size) {
  RequirePluginImageSize(size.width(), size.height());
  QImage bitmap;
  // A size with a zero side, such as 0 x 50, leaves the bitmap null; the size is passed on
  // separately because a null QImage reports 0 x 0.
  if (!size.isEmpty()) {
    bitmap = QImage(size, QImage::Format_ARGB32);
    if (bitmap.isNull())
      throw EVelmiraError(QStringLiteral("No memory for a bitmap of %1 x %2").arg(size.width()).arg(size.height()));
    bitmap.fill(0);
  }
  SetBitmap(std::move(bitmap), size);
}

int32_t TPluginImage::GetBitmapBpp() { return 4; }

void TPluginImage::SetBitmapLocked(bool value) {
  OnWidget([&](TPluginImageView& view) {
    // Locking twice keeps the first pointer; locking with no bitmap leaves the view unlocked.
    if (value == view.Locked())
      return;
    QImage& bitmap = view.Bitmap();
    if (value) {
      if (bitmap.isNull())
        return;
      // bits() detaches: the rows belong to this bitmap alone while it is locked.
      FLockedBits = bitmap.bits();
      FLockedPitch = bitmap.bytesPerLine();
      FLockedHeight = bitmap.height();
      view.SetLocked(true);
    } else {
      FLockedBits = nullptr;
      view.SetLocked(false);
      // Rows written through the pointer are not noticed by the view, so the copy is asked for
      // here.
      view.MarkDirty();
    }
  });
}

// Answers from the fields stored at locking, without a trip to the main thread. A bitmap 105
// pixels wide takes 420 bytes a row, so row 2 starts 840 bytes in.
void* TPluginImage::GetBitmapScanline(int32_t y) {
  if (!FLockedBits)
    return nullptr;
  if (y < 0 || y >= FLockedHeight)
    throw EVelmiraError(QStringLiteral("The row %1 lies outside the bitmap").arg(y));
  return FLockedBits + qsizetype(y) * FLockedPitch;
}

void TPluginImage::SetStretch(bool value) {
  OnWidget([&](TPluginImageView& view) {
    view.SetWrap(value ? TPluginImageWrap::Stretch
                       : (view.Centered() ? TPluginImageWrap::Center : TPluginImageWrap::Fit));
  });
}

bool TPluginImage::GetStretch() { return GetWrap() == TPluginImageWrap::Stretch; }

TPluginImageWrap TPluginImage::GetWrap() {
  TPluginImageWrap wrap = TPluginImageWrap::Fit;
  OnWidget([&](TPluginImageView& view) { wrap = view.Wrap(); });
  return wrap;
}

void TPluginImage::SetSizeChangedHandler(TPluginClickHandler handler) {
  OnWidget([](TPluginImageView&) {});
  FSizeChangedHandler = std::move(handler);
}
