#pragma once
// Renders the brush palette's two previews, the active variant's tip and a
// sample stroke, on a thread of its own: the main thread queues requests, the
// newest replacing any still waiting, and shows the finished pictures. Sizes
// and colours are cached for the thread as atomics; the pictures become pixmaps
// on the main thread only.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.BrushVariantPreviewGenerator.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "engine/ZTK.ThreadedQueue.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QUuid>

#include <atomic>
#include <memory>
#include <thread>

class QLabel;

// The picture a preview bitmap holds; a null image for an empty one.
QImage PreviewBitmapToImage(const TPresetPreviewBitmap& bitmap);

class TBrushPreview {
public:
  static constexpr uint32_t DefaultFgColor = 0xFF000000u;
  static constexpr uint32_t DefaultBgColor = 0xFFFFFFFFu;

  using Inject = TInject<IBrushLibrary, IBrushVariantPreviewGenerator>;
  TBrushPreview(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<IBrushVariantPreviewGenerator> generator);
  // Stops the thread when it still runs.
  ~TBrushPreview();
  TBrushPreview(const TBrushPreview&) = delete;
  TBrushPreview& operator=(const TBrushPreview&) = delete;

  // The colours of the next renders; renders nothing.
  void Setup(uint32_t fgColor, uint32_t bgColor);
  // Keeps the images, caches their sizes and starts the thread; once.
  void Start(QLabel* tipPreview, QLabel* strokePreview);
  // Main thread: takes the images' current sizes for the next renders.
  void CacheSizes();
  // Closes the queue, serves the main-thread calls of a render under way and
  // joins the thread.
  void Stop();
  // Queues the active variant, or the variant of the id; nothing for an unknown
  // variant or after Stop. Any thread.
  void Update();
  void Update(const QUuid& id);

  // Renders finished since the start, counted after their pictures were shown.
  int32_t RenderCount() const { return FRenderCount.load(); }
  QSize TipSize() const;
  QSize StrokeSize() const;

private:
  void Execute();
  void GenerateAndUpdatePreview(const std::shared_ptr<IBrushVariant>& variant);
  bool TryGetPreview(const std::shared_ptr<IBrushVariant>& variant, const TPreviewSettings& settings, QImage& image);

  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<IBrushVariantPreviewGenerator> FPreviewGenerator;
  QPointer<QLabel> FTipPreview;
  QPointer<QLabel> FStrokePreview;
  std::atomic<uint32_t> FFgColor{DefaultFgColor};
  std::atomic<uint32_t> FBgColor{DefaultBgColor};
  std::atomic<int32_t> FTipWidth{0}, FTipHeight{0}, FStrokeWidth{0}, FStrokeHeight{0};
  std::atomic<int32_t> FRenderCount{0};
  std::atomic<bool> FUpdateThreadStopped{false};
  TZTKThreadedQueue<std::shared_ptr<IBrushVariant>> FQueue;
  std::thread FUpdateThread;
};
