/*
 * Turns scroll bar positions into the image offsets that the base class holds. A user's move of a
 * bar arrives in ScrollBarsChanged, while Scroll, ScrollToCenter and ScrollToCursor set the bars
 * through SetScrollValue; both ways lead to UpdateOffsets, which reads the bars back and stores
 * the offsets. FScrollUpdateCount tells the two apart, so the viewer's own changes are not handled
 * as user scrolls. After a change of scale or size the order matters: drop the cached viewport,
 * recompute the ranges, then the offsets, since each step reads the result of the one before.
 */
#include "view/ZTK.ImageViewer.h"

#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "view/ZTK.ViewportLayout.h"

#include <QCursor>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

// Raises a count for the lifetime of the guard.
class TCountGuard {
public:
  explicit TCountGuard(int32_t& count) : FCount(count) { ++FCount; }
  ~TCountGuard() { --FCount; }
  // A copy would lower the count twice for one raise.
  TCountGuard(const TCountGuard&) = delete;
  TCountGuard& operator=(const TCountGuard&) = delete;

private:
  int32_t& FCount;
};

}  // namespace

// TZTKCustomImageViewer - Life
// ============================

TZTKCustomImageViewer::TZTKCustomImageViewer(QWidget* parent)
    : TZTKCustomImage(parent), FScrollBars(std::make_unique<TZTKScrollProperties>(*this)) {
  SetOptions({TZTKImageBoxOption::CenteredViewport, TZTKImageBoxOption::AutoCapture,
              TZTKImageBoxOption::ProjectionLevels});
  FScrollBars->OnChange = [this](QScrollBar& bar) { ScrollBarsChanged(bar); };
  FScrollBars->OnAlign = [this] { AlignScrollBars(); };
  AlignScrollBars();
}

TZTKCustomImageViewer::~TZTKCustomImageViewer() {
  setUpdatesEnabled(false);
  OnAllowScroll = nullptr;
  // FScrollBars is null from here on, so a callback that arrives while the bars are destroyed
  // meets the null checks in AlignScrollBars, UpdateScrollRanges and UpdateOffsets.
  std::unique_ptr<TZTKScrollProperties> bars = std::move(FScrollBars);
}

void TZTKCustomImageViewer::SetOptions(TZTKImageBoxOptions value) {
  TZTKCustomImage::SetOptions(value);
  UpdateViewportExpansion();
}

void TZTKCustomImageViewer::SetDocument(TZTKDocument* value) {
  TZTKCustomImage::SetDocument(value);
  AlignScrollBars();
  InvalidateViewportCache();
  if (value != nullptr) {
    UpdateScrollRanges();
    UpdateOffsets();
  } else if (FScrollBars) {
    UpdateScrollRanges();
  }
}

// TZTKCustomImageViewer - Geometry
// ================================

int32_t TZTKCustomImageViewer::ScrollBarSize() const {
  return FScrollBarSize > 0 ? FScrollBarSize : TZTKScrollProperties::DefaultSize;
}

void TZTKCustomImageViewer::SetScrollBarSize(int32_t value) {
  if (value == FScrollBarSize) {
    return;
  }
  FScrollBarSize = value;
  InvalidateViewportCache();
  UpdateScrollRanges();
  UpdateOffsets();
}

TRect TZTKCustomImageViewer::GetViewportRect() const {
  if (FViewportCacheValid) {
    return FViewportCache;
  }
  const TZTKDocument* document = Document();
  const TZTKImageBoxOptions options = Options();
  TZTKViewportLayout layout;
  layout.Control = {width(), height()};
  layout.ScrollBarSize = ScrollBarSize();
  layout.Expansion = GetViewportExpansion();
  // Without a valid document, or with the handles hidden, no bars are reserved and the image size
  // is left unset.
  layout.ReserveBars = document != nullptr && document->Valid() && !options.Contains(TZTKImageBoxOption::HideScrollHandles);
  layout.StatusBar = options.Contains(TZTKImageBoxOption::StatusBar);
  if (layout.ReserveBars) {
    layout.ImageSize = {RoundToInt32(double(document->Width()) * Scale()),
                        RoundToInt32(double(document->Height()) * Scale())};
  }
  const TRect viewport = ViewportRect(layout);
  if (FScrollBars) {
    FScrollBars->Align(viewport);
  }
  FViewportCache = viewport;
  FViewportCacheValid = true;
  return viewport;
}

TSize TZTKCustomImageViewer::GetViewportExpansion() const {
  return FViewportExpansion;
}

void TZTKCustomImageViewer::UpdateViewportExpansion() {
  FViewportExpansion = ViewportExpansion(Options().Contains(TZTKImageBoxOption::ExpandedViewport), float(width()),
                                         float(height()));
}

void TZTKCustomImageViewer::AlignScrollBars() {
  if (FScrollBars) {
    FScrollBars->Align(GetViewportRect());
  }
}

void TZTKCustomImageViewer::UpdateScrollRanges() {
  if (!FScrollBars) {
    return;
  }
  const TSize ranges = ScrollRanges(GetBitmapSize(), GetViewportExpansion(), GetViewportRect());
  // A narrower range clamps a bar's value; the callers place the image afterwards.
  const TCountGuard guard(FScrollUpdateCount);
  FScrollBars->UpdateRange(ranges.cx, ranges.cy);
}

void TZTKCustomImageViewer::UpdateOffsets() {
  if (!FScrollBars) {
    return;
  }
  const TSize e = GetViewportExpansion(), b = GetBitmapSize();
  const TRect v = GetViewportRect();
  const bool centred = Options().Contains(TZTKImageBoxOption::CenteredViewport);
  StoreOffsets(ImageOffset(e.cx, b.cx, v.Width(), FScrollBars->HScroll().value(), centred),
               ImageOffset(e.cy, b.cy, v.Height(), FScrollBars->VScroll().value(), centred));
}

// The picture in the back buffer shows the old offsets: a move repaints the viewport.
void TZTKCustomImageViewer::StoreOffsets(float horz, float vert) {
  const bool moved = horz != OffsetHorz() || vert != OffsetVert();
  SetOffsetHorz(horz);
  SetOffsetVert(vert);
  InvalidateCache();
  InvalidateViewportCache();
  Changed();
  if (moved) {
    Repaint(GetViewportRect(), TZTKImageCoordinates::Viewport);
  }
}

void TZTKCustomImageViewer::DoScaleChange() {
  // The viewport depends on the scale through the image size, so its cache goes first. The ranges
  // come before the offsets, because a narrower range can clamp a bar and UpdateOffsets reads the
  // clamped value. The base class is called last and finds the new offsets in place.
  InvalidateCache();
  InvalidateViewportCache();
  UpdateScrollRanges();
  UpdateOffsets();
  TZTKCustomImage::DoScaleChange();
}

// TZTKCustomImageViewer - Scrolling
// =================================

bool TZTKCustomImageViewer::CanScroll() {
  bool allow = true;
  if (OnAllowScroll) {
    OnAllowScroll(*this, allow);
  }
  return allow;
}

void TZTKCustomImageViewer::DoScroll() {
  if (OnScroll) {
    OnScroll(*this);
  }
}

void TZTKCustomImageViewer::SetScrollValue(QScrollBar& bar, int64_t value) {
  const TCountGuard guard(FScrollUpdateCount);
  // The sum arrives in 64 bits, so a bar at 2147483647 moved by 10 stays at the maximum instead of
  // wrapping to a negative value; a negative position becomes 0. The bar then applies its own
  // range.
  bar.setValue(int32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max())));
}

void TZTKCustomImageViewer::ScrollBarsChanged(QScrollBar& /*sender*/) {
  if (FScrollUpdateCount != 0 || !CanScroll()) {
    return;
  }
  UpdateOffsets();
  DoScroll();
  Repaint(GetViewportRect(), TZTKImageCoordinates::Viewport);
}

void TZTKCustomImageViewer::Scroll(int32_t dx, int32_t dy) {
  if (!CanScroll()) {
    return;
  }
  QScrollBar &h = FScrollBars->HScroll(), &v = FScrollBars->VScroll();
  const int32_t oldH = h.value(), oldV = v.value();
  SetScrollValue(h, int64_t(oldH) + dx);
  SetScrollValue(v, int64_t(oldV) + dy);
  // The bars are read back because they clamp to their ranges: at the end of a range nothing
  // moves, so no offsets are stored and OnScroll stays silent.
  if (h.value() != oldH || v.value() != oldV) {
    UpdateOffsets();
    DoScroll();
  }
}

void TZTKCustomImageViewer::ScrollToCenter(double x, double y) {
  if (!CanScroll()) {
    return;
  }
  AlignScrollBars();
  const TSize e = GetViewportExpansion();
  const TRect v = GetViewportRect();
  // The point's scaled position less half the viewport plus the margin: x = 500 at scale 2 in a
  // viewport 800 wide with a margin of 100 gives 1000 - 400 + 100 = 700.
  SetScrollValue(FScrollBars->HScroll(), RoundToInt32(float(x * Scale() - v.Width() / 2.0 + e.cx)));
  SetScrollValue(FScrollBars->VScroll(), RoundToInt32(float(y * Scale() - v.Height() / 2.0 + e.cy)));
  UpdateOffsets();
  DoScroll();
}

void TZTKCustomImageViewer::ScrollToCursor(double x, double y) {
  if (!CanScroll()) {
    return;
  }
  if (!Options().Contains(TZTKImageBoxOption::ExpandedViewport)) {
    // ScrollToCenter asks CanScroll again, so OnAllowScroll runs twice on this path.
    ScrollToCenter(x, y);
    return;
  }
  const TSize e = GetViewportExpansion();
  AlignScrollBars();
  const TRect v = GetViewportRect();
  const QPoint mouse = QCursor::pos();
  const QPoint centre = mapToGlobal(QPoint(v.Width() / 2, v.Height() / 2));
  // The formula of ScrollToCenter plus the distance from the cursor to the centre: with the cursor
  // 50 pixels right of the centre the bar value is 50 lower, which leaves the image point 50
  // pixels further right, under the cursor.
  SetScrollValue(FScrollBars->HScroll(),
                 RoundToInt32(float(x * Scale() - v.Width() / 2.0 + e.cx + (centre.x() - mouse.x()))));
  SetScrollValue(FScrollBars->VScroll(),
                 RoundToInt32(float(y * Scale() - v.Height() / 2.0 + e.cy + (centre.y() - mouse.y()))));
  UpdateOffsets();
  DoScroll();
}

void TZTKCustomImageViewer::CenterViewport() {
  if (const TZTKDocument* document = Document()) {
    ScrollToCenter(document->Width() / 2, document->Height() / 2);
  }
}

// TZTKCustomImageViewer - Widget hooks
// ====================================

void TZTKCustomImageViewer::paintEvent(QPaintEvent* event) {
  TZTKCustomImage::paintEvent(event);
  if (OnPaint) {
    OnPaint(*this);
  }
}

void TZTKCustomImageViewer::resizeEvent(QResizeEvent* event) {
  // The margin follows the control's size, and the ranges and offsets use it, so it is renewed
  // before them. The caches are dropped before AlignScrollBars, which would otherwise place the
  // bars by the old size.
  UpdateViewportExpansion();
  InvalidateCache();
  InvalidateViewportCache();
  AlignScrollBars();
  UpdateScrollRanges();
  UpdateOffsets();
  TZTKCustomImage::resizeEvent(event);
}
