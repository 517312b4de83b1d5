/*
 * Copies the canvas's document on the main thread, reduces the copy to a bitmap on the worker, and
 * passes that bitmap to the navigator's document back on the main thread. Worker and main thread
 * meet in two places: a packed atomic size and one pending slot behind a mutex. ResizePreview must
 * succeed before RenderPreview has a size to draw at, and nothing reaches the viewer until
 * ShowPreview empties the slot.
 */
#include "ui/palettes/NavigatorFrameUnit.PreviewTarget.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.ImageProjection.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.ImageRebuild.h"
#include "view/ZTK.ImageViewer.h"

#include <QWindow>

#include <algorithm>

namespace {

// Both sides travel in one 64-bit value, so a reader cannot see the width of one size with the
// height of another. The casts through uint32_t keep a negative height from spreading its sign
// bits over the width's half.
uint64_t PackPreviewSize(TSize size) { return uint64_t(uint32_t(size.cx)) << 32 | uint32_t(size.cy); }
TSize UnpackPreviewSize(uint64_t packed) { return {int32_t(uint32_t(packed >> 32)), int32_t(uint32_t(packed))}; }

TColorRGBA16 WidenedBackground(uint32_t color) {
  // The lowest byte of 0xAARRGGBB is blue, so the channels go in as blue, green, red, alpha.
  return {Channel8To16[color & 0xFF], Channel8To16[(color >> 8) & 0xFF], Channel8To16[(color >> 16) & 0xFF],
          Channel8To16[color >> 24]};
}

std::unique_ptr<TZTKBitmap> FilledPreview(TSize size, uint32_t background) {
  auto picture = std::make_unique<TZTKBitmap>();
  picture->SetFillColor(WidenedBackground(background));
  picture->SetSize(size.cx, size.cy, TZTKColorFormat::RGBA8);
  return picture;
}

} // namespace

// ============================================================================================
// TNavigatorPreviewSnapshot
// ============================================================================================

TNavigatorPreviewSnapshot::TNavigatorPreviewSnapshot(std::unique_ptr<TZTKDocument> document,
                                                     std::unique_ptr<TZTKImageProjection> projection,
                                                     float optimalScale)
    : FDocument(std::move(document)), FProjection(std::move(projection)), FOptimalScale(optimalScale) {}

// The projection reads the document: it goes first.
TNavigatorPreviewSnapshot::~TNavigatorPreviewSnapshot() { FProjection.reset(); }

std::shared_ptr<const IPreviewSnapshot> MakeNavigatorPreviewSnapshot(TZTKCustomImage* canvas, TSize viewerSize) {
  if (!canvas || !canvas->Document() || !canvas->Projection())
    return nullptr;
  const TZTKDocument& source = *canvas->Document();
  if (source.Width() <= 0 || source.Height() <= 0)
    return nullptr;
  // The longer side of the document picks the side to fit. A 4000 x 2000 document in a 200 x 200
  // viewer gives 0.05; with the canvas at 0.5 the result is 0.5, and with the canvas at 2 it is
  // capped at 1.
  const float fit = source.Width() > source.Height() ? float(viewerSize.cx) / float(source.Width())
                                                     : float(viewerSize.cy) / float(source.Height());
  const float optimalScale = std::min(1.0f, std::max(fit, canvas->Scale()));
  std::unique_ptr<TZTKDocument> document = MakeImageRebuildJob(source, {}, {}).Document;
  // The projection holds a plain pointer to the document. Moving the unique_ptr into the snapshot
  // below leaves the document at the same address, so the pointer stays valid.
  auto projection = std::make_unique<TZTKImageProjection>(document.get(), *canvas->Projection());
  projection->SetUseLevels(true);
  return std::make_shared<TNavigatorPreviewSnapshot>(std::move(document), std::move(projection), optimalScale);
}

std::unique_ptr<TZTKBitmap> RenderNavigatorPreview(const TNavigatorPreviewSnapshot& snapshot, TSize size,
                                                   uint32_t background) {
  std::unique_ptr<TZTKBitmap> picture = FilledPreview(size, background);
  TZTKImageProjection& projection = snapshot.Projection();
  const TZTKDocument& document = snapshot.Document();
  // The lower bound keeps the scale above zero, which a viewer with a zero side could otherwise
  // bring about.
  const float scale = std::max(snapshot.OptimalScale(), 0.0001f);
  // The whole document is validated at this scale before its tiles are read at the same scale in
  // the next step.
  projection.Validate(scale, {0, 0, document.Width(), document.Height()});
  bool isPremult = false;
  const TZTKBitmap source(projection.TileManager(scale, {}, isPremult));
  TZTKStretchTransferParams params;
  params.DstRect = picture->BoundsRect();
  params.DstClip = params.DstRect;
  params.SrcRect = source.BoundsRect();
  if (params.DstRect.IsEmpty() || params.SrcRect.IsEmpty())
    return picture;
  // Blending rather than copying lets the background already in the picture show through
  // transparent pixels. isPremult must have been through the TileManager call before the mode is
  // chosen here.
  params.CombineCallBack = LineCombineTable[CompositeIndex(
      source.ColorFormat(), TZTKColorFormat::RGBA8, isPremult ? TZTKBlendMode::BlendPreMult : TZTKBlendMode::Blend)];
  params.StretchTruncate = false;
  StretchTransferTiled(*picture, source, params, TZTKParallelMode::MultiThreaded);
  return picture;
}

// ============================================================================================
// TNavigatorPreviewTarget
// ============================================================================================

TNavigatorPreviewTarget::TNavigatorPreviewTarget(TZTKCustomImageViewer& viewer, TZTKDocument& document)
    : FViewer(viewer), FDocument(document) {}

// Defined here, where TZTKBitmap is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
TNavigatorPreviewTarget::~TNavigatorPreviewTarget() = default;

// There is a single slot: a newer picture or clear replaces one not yet shown. Kind and picture
// change under one lock, so ShowPreview gets a matching pair.
void TNavigatorPreviewTarget::StorePending(TPending kind, std::unique_ptr<TZTKBitmap> picture) {
  std::lock_guard lock(FMutex);
  FPendingKind = kind;
  FPending = std::move(picture);
}

bool TNavigatorPreviewTarget::ResizePreview(TSize size) {
  // A refused size leaves the stored size and the pending slot as they were.
  if (size.cx <= 0 || size.cy <= 0)
    return false;
  FSize.store(PackPreviewSize(size), std::memory_order_release);
  StorePending(TPending::Picture, FilledPreview(size, FBackground.load(std::memory_order_relaxed)));
  return true;
}

void TNavigatorPreviewTarget::RenderPreview(const IPreviewSnapshot& snapshot) {
  const TSize size = PreviewSize();
  // A preview never sized (a viewer with a zero side) has nothing to render into.
  if (size.cx <= 0 || size.cy <= 0)
    return;
  // The rendering runs while the arguments are evaluated, before StorePending takes the lock, so
  // ShowPreview does not wait for a long render.
  StorePending(TPending::Picture,
               RenderNavigatorPreview(static_cast<const TNavigatorPreviewSnapshot&>(snapshot), size,
                                      FBackground.load(std::memory_order_relaxed)));
}

void TNavigatorPreviewTarget::ClearPreview() {
  // Zero unpacks to 0 x 0, so RenderPreview does nothing until ResizePreview has succeeded again.
  FSize.store(0, std::memory_order_release);
  StorePending(TPending::Clear, nullptr);
}

TSize TNavigatorPreviewTarget::PreviewSize() const { return UnpackPreviewSize(FSize.load(std::memory_order_acquire)); }

TViewBoxTarget TNavigatorPreviewTarget::ViewBoxTarget() const { return CaptureViewBoxTarget(&FViewer); }

void TNavigatorPreviewTarget::Install(const TZTKBitmap& picture) {
  // With the same size, a single layer and the document still attached, replacing the pixels is
  // enough and the viewer keeps its document.
  const bool reshape = FDocument.Width() != picture.Width() || FDocument.Height() != picture.Height() ||
                       FDocument.Layers().Count() != 1 || FViewer.Document() != &FDocument;
  if (!reshape) {
    static_cast<TZTKBitmapLayer*>(FDocument.Layers().Items(0))->Pixel().Assign(&picture);
    return;
  }
  // The viewer lets go of the document before its layers are removed and gets it back only once
  // the new layer holds its pixels.
  FViewer.SetDocument(nullptr);
  FDocument.Layers().Clear();
  FDocument.Adjust(picture.Width(), picture.Height(), 72, TZTKColorMode::RGB8);
  auto* layer = FDocument.Layers().Add<TZTKBitmapLayer>();
  layer->SetSize(picture.Width(), picture.Height(), TZTKColorFormat::RGBA8, {});
  layer->Pixel().Assign(&picture);
  FViewer.SetDocument(&FDocument);
}

void TNavigatorPreviewTarget::ShowPreview(bool invalidate) {
  TPending kind = TPending::None;
  std::unique_ptr<TZTKBitmap> picture;
  {
    std::lock_guard lock(FMutex);
    // Taking the kind out leaves None behind, so a second call without new work only resets scale
    // and viewport. The lock ends before the viewer is touched.
    kind = std::exchange(FPendingKind, TPending::None);
    picture = std::move(FPending);
  }
  if (kind == TPending::Clear) {
    FViewer.SetDocument(nullptr);
    FDocument.Layers().Clear();
    FDocument.Adjust(0, 0, 0, TZTKColorMode::None);
  } else if (kind == TPending::Picture && picture) {
    Install(*picture);
  }
  if (FViewer.Scale() != 1.0f)
    FViewer.SetScale(1.0f);
  // Centring comes after the install, since the document's size may just have changed.
  FViewer.CenterViewport();
  if (invalidate)
    FViewer.Invalidate();
}

bool TNavigatorPreviewTarget::CanRepaint() const {
  if (!FViewer.isVisible() || !FViewer.updatesEnabled())
    return false;
  // A window the screen does not show gets no paint, and the worker would wait for one in vain.
  const QWindow* window = FViewer.window()->windowHandle();
  // windowHandle is null while the window has no native counterpart; that counts as not paintable.
  return window && window->isExposed();
}

void TNavigatorPreviewTarget::Repaint() {
  // The whole buffer is painted anew, so that the viewer's paint of its buffer follows.
  if (FViewer.AllowRepaint(true))
    FViewer.update();
}
