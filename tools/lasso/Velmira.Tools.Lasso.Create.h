#pragma once
// Turns one closed lasso outline into a change of a document's selection: checks the request
// and the memory, then, behind the progress display, records the undo step and the event item,
// fills the outline's mask and combines it with the selection, and publishes what changed. Runs
// on any thread: a worker of the command factory for a gesture, the player's thread during
// playback.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/ZTK.Selection.h"

#include <cstdint>
#include <memory>
#include <vector>

class TLassoToolCreate {
public:
  // The longest side of an outline's bounds; a longer one is refused before any memory is
  // asked for.
  static constexpr int64_t MaxSide = 25000;
  // How far from the origin the mask may lie: the selection keeps its place in single
  // precision, which holds every whole number up to 2^24 exactly.
  static constexpr int64_t MaxCoordinate = int64_t(1) << 24;

  TLassoToolCreate(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                   std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                   std::shared_ptr<IMessenger> messenger);

  // Invalid without document data, for bounds without extent, with a side beyond MaxSide or a
  // mask beyond MaxCoordinate, or a mode out of range; NotEnoughMemory when the mask fits neither in virtual nor in physical
  // memory; Ok after the change. Only Ok changes the document. The points are the work's own
  // copy, so that the gesture may go on with its list. An exception of the change passes on,
  // with the progress hidden and the history entry and the selection's update closed.
  TToolResult Select(int32_t documentID, std::vector<TPoint> points, const TRect& bounds, TZTKSelectionAddMode mode,
                     uint8_t feather, bool antiAlias);

  // Width and height both at least 1, counted in 64 bits.
  static bool IsValid(const TRect& bounds);

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};
