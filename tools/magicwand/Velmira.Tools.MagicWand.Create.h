#pragma once
// Turns one magic wand click into a change of a document's selection: checks the request and
// the memory, then, behind the progress display, records the undo step and the event item,
// builds the wand's mask and combines it with the selection, and publishes what changed. Runs
// on any thread: a worker of the command factory for a click, the player's thread during
// playback.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MagicWandTool.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Mask.h"

#include <cstdint>
#include <memory>

// A click as the work takes it.
struct TMagicWandClick {
  TPoint Pos;
  TZTKSelectionAddMode Mode = TZTKSelectionAddMode::Normal;
  TMagicWandToolSampleSize SampleSize = TMagicWandToolSampleSize::One;
  uint8_t Tolerance = 0;
  bool AntiAlias = false;
  bool Contiguous = true;
  bool AllLayer = false;
};

class TMagicWandToolCreate {
public:
  TMagicWandToolCreate(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                       std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<IMessenger> messenger);

  // Invalid without document data, for a point outside the document, a mode or sample size out
  // of range, or nothing to sample (no active layer, or a group without AllLayer);
  // NotEnoughMemory when RequiredBytes does not fit in virtual memory; Ok after the
  // change. Only Ok changes the document. An exception of the change passes on, with the
  // progress hidden and the history entry and the selection's update closed.
  TToolResult Select(int32_t documentID, const TMagicWandClick& click, bool trim);

  // The document is open and pos lies in it, right and bottom edges excluded.
  bool IsPosValid(int32_t documentID, TPoint pos) const;
  // The bytes the work holds at once: the source (the layer's copy covers the document too) and
  // two masks of its size.
  static int64_t RequiredBytes(const TDocumentData& data, bool allLayer);

private:
  void Apply(TDocumentData& data, const TMagicWandClick& click, bool trim);

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};
