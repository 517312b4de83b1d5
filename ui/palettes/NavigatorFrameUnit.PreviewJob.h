#pragma once
// One piece of work of the navigator's preview worker. Everything a job reads of the canvas
// is taken on the main thread when the job is made: the pixels as a snapshot the worker may
// read freely, and the view box's inputs as plain values.

#include "engine/base/ZTK.Types.h"
#include "ui/palettes/NavigatorFrameUnit.ViewBoxOverlay.h"

#include <cstdint>
#include <memory>
#include <optional>

enum class TPreviewJobAction : uint8_t { Initialize, Invalidate, Update, Clear };

// What a job renders from: a frozen copy of the canvas's document, read on the worker only.
class IPreviewSnapshot {
public:
  virtual ~IPreviewSnapshot() = default;
};

struct TPreviewJob {
  TPreviewJobAction Action = TPreviewJobAction::Clear;
  // Initialize only: clear the preview and show the cleared state before rendering.
  bool ClearDuringInitialize = false;
  // Initialize only; (-1, -1) otherwise.
  TSize Size{-1, -1};
  // The canvas's side of the view box; none when the job has no canvas.
  std::optional<TViewBoxSource> ViewBox;
  // None for Update and Clear jobs, and for an Initialize job without a canvas.
  std::shared_ptr<const IPreviewSnapshot> Snapshot;
};
