#pragma once
// Crops a document to a rectangle: checks the rectangle and the memory, then, behind the
// progress display and inside one history entry "Crop tool", records the event item and cuts
// the canvas to the part of the rectangle that lies on it, the rectangle's top-left corner
// becoming the origin, and publishes what changed. Runs on any thread: a worker of the command
// factory for the tool, the player's thread during playback.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TCropToolCrop {
public:
  TCropToolCrop(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                std::shared_ptr<IMessenger> messenger);

  // The rectangle reaches into the document and what it covers of it is at least 2 x 2 pixels;
  // False without document data.
  static bool IsAreaValid(const TDocumentData* data, const TRect& bounds);
  bool IsValid(int32_t documentID, const TRect& bounds) const;

  // Invalid without document data or for a rectangle the area test refuses; NotEnoughMemory
  // when the rebuilt background and the selection's mask do not fit in virtual memory; Ok
  // otherwise, the document then cut to the rectangle. An exception of the change passes on,
  // with the progress hidden and the history entry closed.
  TToolResult Crop(int32_t documentID, const TRect& bounds, TColorRGB8 fillColor);

  // The bytes the crop allocates: the background at the document's size, its impasto, the
  // selection's mask.
  static int64_t RequiredBytes(const TDocumentData& data);

private:
  // Whether the size changed.
  bool Process(TDocumentData& data);

  TRect FBounds;
  TColorRGB8 FFillColor{0, 0, 0};
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};
