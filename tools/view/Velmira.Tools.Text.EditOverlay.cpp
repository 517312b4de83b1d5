/*
 * Draws the text editor's marks in two separate ways. The baselines and the alignment marker are
 * shape items that Update rebuilds from the layer and renderer, while the caret is a rectangle in
 * FCaretRect that Tick sets or clears and Paint inverts directly in the back buffer. The timer
 * drives Tick; a lock forces the caret to show regardless of the blink phase. The handle forwards
 * calls while its overlay exists.
 */
#include "tools/view/Velmira.Tools.Text.EditOverlay.h"

#include "document/Core.Layer.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Text.BaseLine.h"
#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.EditOverlayHandle.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The alignment marker's sides relative to the first line's unaligned start.
struct TTextMarkerOffsets {
  int32_t Left, Top, Right, Bottom;
};

// With the line starting at x 100, a right-aligned text has its marker from 102 to 106, and every
// other alignment from 95 to 99.
TTextMarkerOffsets TextMarkerOffsetsOf(TLayerTextAlignment alignment) {
  if (alignment == TLayerTextAlignment::Right)
    return {2, -2, 6, 2};
  return {-5, -2, -1, 2};
}

// Truncates once, after the shift: -3 at scale 1.5 with shift 10 is 5.5 and becomes 5. The clamp
// comes before the cast, which is undefined for a double out of range.
int32_t TextViewAxis(int32_t value, TFixed scale, int32_t shift) {
  const double mapped = std::trunc(double(value) * double(scale) / double(FixedOne) + double(shift));
  return int32_t(std::clamp<double>(mapped, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

class TTextEditOverlayHandle : public ITextToolEditOverlay, TToolOverlayHandle<TTextToolEditOverlay> {
public:
  TTextEditOverlayHandle(TZTKCustomImage& view, std::unique_ptr<TTextToolEditOverlay> overlay)
      : TToolOverlayHandle(view, std::move(overlay)) {}
  // Nothing of the edit stays on the screen when the handle goes.
  ~TTextEditOverlayHandle() override {
    if (!FOverlay)
      return;
    // The timer stops first so that no tick can bring the caret back. HideCaret is still needed,
    // since SetCaretTimer returns early when the timer is already stopped, and a lock can show the
    // caret without it.
    FOverlay->SetCaretTimer(false);
    FOverlay->HideCaret();
    FOverlay->SetBaseLine(false);
  }
  void SetBaseLine(bool value) override {
    if (FOverlay)
      FOverlay->SetBaseLine(value);
  }
  void SetCaretTimer(bool value) override {
    if (FOverlay)
      FOverlay->SetCaretTimer(value);
  }
  void LockCaret() override {
    if (FOverlay)
      FOverlay->LockCaret();
  }
  void UnlockCaret() override {
    if (FOverlay)
      FOverlay->UnlockCaret();
  }
  void Update() override {
    if (FOverlay)
      FOverlay->Update();
  }
  bool Alive() const override { return FOverlay != nullptr; }
};

}  // namespace

TTextToolEditOverlay::TTextToolEditOverlay() : TTextToolEditOverlay(std::make_unique<TTextToolQtCaretTimer>()) {}

TTextToolEditOverlay::TTextToolEditOverlay(std::unique_ptr<ITextToolCaretTimer> timer) : FCaretTimer(std::move(timer)) {
  FRotateWithViewer = true;
  // The callback captures this, so the destructor has to detach it.
  FCaretTimer->OnTimer = [this] { Tick(); };
  FCaretTimer->SetInterval(BlinkInterval);
  FCaretTimer->SetEnabled(true);
}

TTextToolEditOverlay::~TTextToolEditOverlay() {
  FCaretTimer->SetEnabled(false);
  FCaretTimer->OnTimer = nullptr;
}

void TTextToolEditOverlay::SetBaseLine(bool value) {
  if (value == FBaseLine)
    return;
  FBaseLine = value;
  Update();
}

bool TTextToolEditOverlay::CaretTimer() const { return FCaretTimer->Enabled(); }

void TTextToolEditOverlay::SetCaretTimer(bool value) {
  if (value == FCaretTimer->Enabled())
    return;
  // Hidden first, because once the timer stops no tick would remove a visible caret.
  HideCaret();
  SetCaretMode(TCaretMode::Blink);
  FCaretTimer->SetEnabled(value);
}

void TTextToolEditOverlay::SetCaretMode(TCaretMode value) {
  if (value == FCaretMode)
    return;
  FCaretMode = value;
  FCaretTimer->SetInterval(value == TCaretMode::Blink ? BlinkInterval : FixedInterval);
}

void TTextToolEditOverlay::LockCaret() {
  // Locks nest: only the step from 0 to 1 shows the caret.
  if (++FCaretLock != 1)
    return;
  // Fixed has to be set before Tick, which in Blink mode would leave the caret hidden on an even
  // count. Setting the field directly leaves the timer's interval as it is.
  FCaretMode = TCaretMode::Fixed;
  Tick();
}

void TTextToolEditOverlay::UnlockCaret() {
  // An unlock without a matching lock is ignored, so the count never goes below zero.
  if (FCaretLock <= 0)
    return;
  if (--FCaretLock != 0)
    return;
  // Ticks while still Fixed, so the caret is sure to appear at its new place; blinking resumes
  // with the next timer tick.
  Tick();
  FCaretMode = TCaretMode::Blink;
}

TPoint TTextToolEditOverlay::ToView(TPoint p) const {
  TZTKCustomImage* viewer = ImageViewer();
  if (!viewer)
    return p;
  viewer->UpdateCache();
  const TZTKCoordXForm& xform = viewer->CachedXForm();
  return {TextViewAxis(p.X, xform.ScaleX, xform.ShiftX), TextViewAxis(p.Y, xform.ScaleY, xform.ShiftY)};
}

void TTextToolEditOverlay::Update() {
  // The old shapes go even when nothing is built below, which is how turning the baseline off
  // removes them.
  Clear();
  if (FBaseLine && FLayer && FRenderer) {
    const TPoint start = ToView(LineBasePoint(*FRenderer, *FLayer, 0, false));
    const TTextMarkerOffsets marker = TextMarkerOffsetsOf(FLayer->TextAlignment());
    AddFilledRectangle(start.X + marker.Left, start.Y + marker.Top, start.X + marker.Right, start.Y + marker.Bottom);
    const qsizetype count = FLayer->TextData().size();
    // The INT32_MAX bound keeps the cast of the line index in range.
    for (qsizetype i = 0; i < count && i <= INT32_MAX; ++i) {
      const TRect base = LineBaseRect(*FRenderer, *FLayer, int32_t(i));
      const TPoint a = ToView({base.Left, base.Top}), b = ToView({base.Right, base.Bottom});
      AddLine(a.X, a.Y, b.X, b.Y);
    }
  }
  Repaint();
}

void TTextToolEditOverlay::Changed() {
  TBaseToolShapeOverlay::Changed();
  Update();
  // FCaretRect holds view pixels of the previous position, which no longer match the moved view.
  HideCaret();
}

void TTextToolEditOverlay::AddFilledRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The bottom row is left out: y1 48 and y2 52 give four lines, 48 to 51. With y2 at or below y1
  // nothing is added.
  for (int64_t y = y1; y < y2; ++y)
    AddLine(x1, int32_t(y), x2, int32_t(y));
}

void TTextToolEditOverlay::RepaintCaret() {
  TZTKCustomImage* viewer = ImageViewer();
  if (!viewer)
    return;
  const TPoint a = Rotate({FCaretRect.Left, FCaretRect.Top}), b = Rotate({FCaretRect.Right, FCaretRect.Bottom});
  // Turning the view can swap the corners, so they are sorted again. An upright caret gives a box
  // of no width, which the inflation by 1 makes wide enough to repaint.
  const TRect box{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
  viewer->Repaint(Inflated(box, 1), TZTKImageCoordinates::Viewport);
}

void TTextToolEditOverlay::HideCaret() {
  if (!CaretShown())
    return;
  // Comes before the reset because RepaintCaret reads FCaretRect.
  RepaintCaret();
  FCaretRect = {};
}

void TTextToolEditOverlay::Tick() {
  // Counts even when the tick returns early, so the blink phase keeps advancing.
  ++FCaretTag;
  if (UpdateCount() > 0 || !FLayer || !FRenderer)
    return;
  HideCaret();
  // In Blink mode odd counts show the caret: the first tick makes the count 1 and shows it, the
  // second makes it 2 and leaves it hidden.
  if (!FCaret || (FCaretMode == TCaretMode::Blink && FCaretTag % 2 == 0))
    return;
  // The place is computed afresh on each showing tick, so the caret follows edits and scrolling.
  const TRect line = TextToolCaretLine(*FRenderer, *FLayer, *FCaret);
  const TPoint a = ToView({line.Left, line.Top}), b = ToView({line.Right, line.Bottom});
  FCaretRect = {a.X, a.Y, b.X, b.Y};
  RepaintCaret();
}

void TTextToolEditOverlay::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  TBaseToolShapeOverlay::Paint(image, clipRect);
  if (!Visible || !CaretShown())
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty())
    return;
  // The caret is drawn straight into the buffer, so its unturned coordinates are turned here.
  const TPoint a = Rotate({FCaretRect.Left, FCaretRect.Top}), b = Rotate({FCaretRect.Right, FCaretRect.Bottom});
  TZTKBackBufferHelper helper(*buffer);
  {
    const TZTKUpdateBracket bracket(*buffer);
    helper.Line(a.X, a.Y, b.X, b.Y, ToolOverlayColor, TZTKDrawMode::Invert, false);
  }
  buffer->Changed();
}

std::unique_ptr<ITextToolEditOverlay> NewTextToolEditOverlay(TZTKCustomImage& view, TLayerTextRenderer* renderer,
                                                             TTextLayer* layer, TTextToolCaret* caret,
                                                             std::unique_ptr<ITextToolCaretTimer> timer) {
  // Without a timer the default constructor supplies Qt's.
  auto overlay = timer ? std::make_unique<TTextToolEditOverlay>(std::move(timer)) : std::make_unique<TTextToolEditOverlay>();
  overlay->SetRenderer(renderer);
  overlay->SetLayer(layer);
  overlay->SetCaret(caret);
  return std::make_unique<TTextEditOverlayHandle>(view, std::move(overlay));
}

void InstallTextToolEditOverlays() {
  TTextToolEditOverlays::SetFactory([](TDocumentData& document, TLayerTextRenderer* renderer, TTextLayer* layer,
                                       TTextToolCaret* caret) -> std::unique_ptr<ITextToolEditOverlay> {
    TZTKCustomImage* view = ToolViewOf(document);
    return view ? NewTextToolEditOverlay(*view, renderer, layer, caret) : nullptr;
  });
}
