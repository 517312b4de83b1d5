#pragma once
// Applies a selection transformation: checks the values, the size and the memory of the
// result, then, behind the progress display and inside one history entry "Transform
// selection", records the event item, resamples the document's selection mask through the
// transformation, places it at its new location and publishes the change. Runs on any
// thread: a worker of the command factory for the tool, the player's thread during playback.

#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Selection.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TSelectionTransformToolApply {
public:
  TSelectionTransformToolApply(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                               std::shared_ptr<ILocalization> localization, std::shared_ptr<IProgress> progress,
                               std::shared_ptr<IMessenger> messenger);

  // False for the identity (skew 0, scale 1, position (0, 0), angle 0; the pivot is not
  // compared), for values that are not invertible, and for empty bounds.
  static bool IsValid(const TTransformValues& values, const TRect& bounds);
  // The same with the record's values and transformed bounds.
  static bool IsValid(const TSelectionTransformToolSelection& selection);

  // With the record's values and transformed bounds.
  TToolResult Transform(int32_t documentID, const TSelectionTransformToolSelection& selection,
                        TBitmapTransformQuality quality);
  // Invalid without document data or a selection mask, for values IsValid refuses or an
  // unknown quality; SizeUnsupported when the result's size, computed from the values and the
  // mask (a recorded bounds that disagrees is ignored, with a log line), is refused;
  // NotEnoughMemory when the new mask does not fit in virtual memory; Ok otherwise, the mask
  // then transformed. Nothing is changed or recorded unless the answer is Ok. A mask of a
  // format the resampling does not know raises EBitmapNotSupported after the history entry
  // and the event item were added; the progress is hidden and the entry closed.
  TToolResult Transform(int32_t documentID, const TTransformValues& values, const TRect& bounds,
                        TBitmapTransformQuality quality);

private:
  void Execute(TDocumentData& data, const TTransformValues& values, const TRect& bounds,
               TBitmapTransformQuality quality);

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IMessenger> FMessenger;
};
