#pragma once
// What the navigator's preview worker renders from and into. A snapshot is a copy of the
// canvas's document with a projection that starts from the canvas's rendered pyramid tiles,
// made on the main thread; the worker reads only the snapshot. The target renders into a
// private bitmap on the worker and hands it to the navigator's own document only on the main
// thread, where the viewer paints, so the viewer never reads a document being changed.

#include "engine/base/ZTK.ColorTypes.h"
#include "ui/palettes/NavigatorFrameUnit.DocumentPreview.h"

#include <atomic>
#include <memory>
#include <mutex>

class TZTKBitmap;
class TZTKCustomImage;
class TZTKCustomImageViewer;
class TZTKDocument;
class TZTKImageProjection;

class TNavigatorPreviewSnapshot : public IPreviewSnapshot {
public:
  TNavigatorPreviewSnapshot(std::unique_ptr<TZTKDocument> document, std::unique_ptr<TZTKImageProjection> projection,
                            float optimalScale);
  ~TNavigatorPreviewSnapshot() override;

  TZTKDocument& Document() const { return *FDocument; }
  TZTKImageProjection& Projection() const { return *FProjection; }
  // The view scale the picture is taken at from the pyramid, never above 1.
  float OptimalScale() const { return FOptimalScale; }

private:
  std::unique_ptr<TZTKDocument> FDocument;
  std::unique_ptr<TZTKImageProjection> FProjection;
  float FOptimalScale;
};

// The canvas's document as it is now, for a navigator viewer of viewerSize; none without a
// canvas, a document or a projection. Main thread.
std::shared_ptr<const IPreviewSnapshot> MakeNavigatorPreviewSnapshot(TZTKCustomImage* canvas, TSize viewerSize);

// The snapshot reduced to size over background (0xAARRGGBB), as an RGBA8 bitmap.
std::unique_ptr<TZTKBitmap> RenderNavigatorPreview(const TNavigatorPreviewSnapshot& snapshot, TSize size,
                                                   uint32_t background);

class TNavigatorPreviewTarget : public IPreviewTarget {
public:
  // document is the one viewer shows; both outlive the target.
  TNavigatorPreviewTarget(TZTKCustomImageViewer& viewer, TZTKDocument& document);
  ~TNavigatorPreviewTarget() override;

  // Main thread: the colour the preview is filled with; the worker reads it when it sizes one.
  void SetBackgroundColor(uint32_t color) { FBackground.store(color, std::memory_order_relaxed); }

  bool ResizePreview(TSize size) override;
  void RenderPreview(const IPreviewSnapshot& snapshot) override;
  void ClearPreview() override;
  TSize PreviewSize() const override;
  TViewBoxTarget ViewBoxTarget() const override;
  void ShowPreview(bool invalidate) override;
  bool CanRepaint() const override;
  void Repaint() override;

private:
  enum class TPending : uint8_t { None, Picture, Clear };

  void StorePending(TPending kind, std::unique_ptr<TZTKBitmap> picture);
  // Main thread: the navigator's document takes the picture's size and pixels.
  void Install(const TZTKBitmap& picture);

  TZTKCustomImageViewer& FViewer;
  TZTKDocument& FDocument;
  std::atomic<uint32_t> FBackground{0xFF808080u};
  // The size of the preview, packed: the main thread reads it while the worker sets it.
  std::atomic<uint64_t> FSize{0};
  std::mutex FMutex;
  TPending FPendingKind = TPending::None;
  std::unique_ptr<TZTKBitmap> FPending;
};
