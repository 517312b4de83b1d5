#pragma once
// One paint bucket fill: checks the request and the memory, then, behind the progress display,
// records the undo entry "Paint Bucket tool" and the event item, enlarges the layer to the
// selection's rectangle or the document, builds the fill mask and paints the colour or the
// gradient through it, and publishes what changed. Runs on any thread: a worker of the command
// factory for a click, the player's thread during playback.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <QUuid>

#include <cstdint>
#include <memory>

class TDocumentData;

// What one fill paints and where; the recorded event holds the same.
struct TPaintBucketFillRequest {
  int32_t LayerIndex = -1;
  // Document pixels.
  TPoint Pos;
  // Percent; values above 100 count as 100.
  uint8_t Opacity = 100;
  uint8_t Tolerance = 0;
  bool Contiguous = true;
  TPaintBucketToolSource Source = TPaintBucketToolSource::StartColor;
  TColorRGB8 StartColor{0, 0, 0};
  TColorRGB8 StopColor{0, 0, 0};
  QUuid Gradient;
};

class TPaintBucketToolFill {
public:
  TPaintBucketToolFill(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                       std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<IMessenger> messenger, std::shared_ptr<IGradientLibrary> gradientLibrary);

  // Invalid when IsValidFor refuses; NotEnoughMemory when RequiredBytes does not fit in virtual
  // memory; Ok otherwise, also when the mask came out empty (the entry and the event are kept
  // then, the document stays unmodified). An exception of the painting passes on, with the
  // progress hidden and the history entry closed.
  TToolResult Fill(int32_t documentID, const TPaintBucketFillRequest& request);
  bool IsValid(int32_t documentID, int32_t layerIndex, TPoint pos) const;
  // Data, a pixel layer at layerIndex, pos inside the selection's rectangle (whole pixels) or,
  // without a selection, inside the document; for a gradient source also a gradient the
  // library holds; a source past Gradient never.
  bool IsValidFor(const TDocumentData* data, const TPaintBucketFillRequest& request) const;
  // The RGBA copy of the document, the gray mask and the selection mask, in 64 bits.
  static int64_t RequiredBytes(const TDocumentData& data);
  // The same for a document of the size and mode with a selection mask of selectionBytes.
  static int64_t RequiredBytes(int32_t width, int32_t height, TZTKColorMode mode, int64_t selectionBytes);
  // Round(percent x 2.55), halves to even, percent limited to 100.
  static uint8_t Opacity8(uint8_t percent);

private:
  // Whether anything was painted.
  bool Execute(TDocumentData& data, const TPaintBucketFillRequest& request);

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
};
