#pragma once
// Applies a layer transformation: checks the layer and the values, the size and the memory of
// the result, then, behind the progress display and inside one history entry "Free
// transform", records the event item, drops the live selection, bakes the transformation into
// the layer's pixel and impasto bitmaps, leaves the layer untransformed at its new place with
// neutral transformation values, and publishes what changed. Runs on any thread: a worker of
// the command factory for the tool, the player's thread during playback.

#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

class TLayerTransformToolApply {
public:
  TLayerTransformToolApply(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                           std::shared_ptr<ILocalization> localization, std::shared_ptr<IProgress> progress,
                           std::shared_ptr<IMessenger> messenger);

  // A layer the tool can transform: a pixel or text layer (not a group) with pixels in a format
  // with alpha, and impasto, if any, in an impasto format. A text layer becomes a pixel layer
  // when the transformation is applied, in the same undo step.
  static bool IsLayerTransformable(const TPixelLayer* layer);
  // False for the identity (skew 0, scale 1, position (0, 0), angle 0; the pivot is not
  // compared), for values that are not invertible, and for empty bounds.
  static bool IsValid(const TTransformValues& values, const TRect& bounds);
  // The same with the layer's values and the bounds of its matrix.
  static bool IsValid(const TPixelLayer& layer);

  // With the layer's index and values.
  TToolResult Transform(int32_t documentID, TPixelLayer& layer, TBitmapTransformQuality quality);
  // Invalid without document data, for an index naming no transformable layer, for values
  // IsValid refuses or an unknown quality; SizeUnsupported when the result's size, computed from
  // the values (a recorded bounds that disagrees is ignored, with a log line), is refused;
  // NotEnoughMemory when its bitmaps do not fit in virtual memory; Ok otherwise, the layer then
  // transformed. Nothing is changed or recorded unless the answer is Ok. An exception of the
  // change passes on, with the progress hidden and the history entry closed.
  TToolResult Transform(int32_t documentID, int32_t layerIndex, const TTransformValues& values, const TRect& bounds,
                        TBitmapTransformQuality quality);

  // The document rectangle a layer of size with values covers after the apply; false when it
  // cannot be computed.
  static bool ResultBounds(const TTransformValues& values, TSize size, TTransformBounds& bounds);

private:
  void Execute(TDocumentData& data, TPixelLayer& layer, int32_t layerIndex, const TTransformValues& values,
               const TRect& bounds, TBitmapTransformQuality quality);

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IMessenger> FMessenger;
};
