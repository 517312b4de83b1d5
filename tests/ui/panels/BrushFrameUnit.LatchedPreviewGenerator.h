#pragma once
// A brush preview generator for the preview thread's tests: pictures of the
// requested size in the request's fill, every request kept, a gate that holds
// renders until a test opens it, and tip or stroke failures on demand.

#include "ui/panels/BrushFrameUnit.BrushPreview.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

class TLatchedBrushPreviewGenerator : public IBrushVariantPreviewGenerator {
public:
  struct TRequest {
    QUuid Variant;
    TPreviewSettings Settings;
  };

  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                  const TPreviewSettings& settings) override {
    std::unique_lock lock(FMutex);
    FRequests.push_back({variant->GetID(), settings});
    ++FEntered;
    FChanged.notify_all();
    FChanged.wait(lock, [this] { return FOpen || FPasses > 0; });
    if (FPasses > 0)
      --FPasses;
    const bool tip = settings.Flags.Contains(TPreviewFlag::Tip);
    if ((tip && FailTip) || (!tip && FailStroke))
      throw std::runtime_error("no preview");
    TPresetPreviewBitmap bitmap;
    bitmap.Width = std::max(1, settings.Size.width());
    bitmap.Height = std::max(1, settings.Size.height());
    bitmap.Pixels.assign(size_t(bitmap.Width) * size_t(bitmap.Height), settings.Fill);
    return bitmap;
  }

  // Lets every render through from now on.
  void Open() {
    std::lock_guard lock(FMutex);
    FOpen = true;
    FChanged.notify_all();
  }
  // Lets count more requests through.
  void Pass(int count) {
    std::lock_guard lock(FMutex);
    FPasses += count;
    FChanged.notify_all();
  }
  // Waits until count requests have been made in all.
  void WaitEntered(int count) {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [&] { return FEntered >= count; });
  }
  std::vector<TRequest> Requests() {
    std::lock_guard lock(FMutex);
    return FRequests;
  }

  bool FailTip = false;
  bool FailStroke = false;

private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::vector<TRequest> FRequests;
  int FEntered = 0;
  int FPasses = 0;
  bool FOpen = false;
};
