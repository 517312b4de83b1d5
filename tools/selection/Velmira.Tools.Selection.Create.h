#pragma once
// Turns one dragged rectangle or ellipse into a change of a document's selection: checks the
// request and the memory, then, behind the progress display, records the undo step and the
// event item, builds the shape's mask and combines it with the selection, and publishes what
// changed. Runs on any thread: a worker of the command factory for a drag, the player's thread
// during playback.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>
#include <memory>

class TSelectionToolCreate {
public:
  // The longest side of a shape; a longer one is refused before any memory is asked for.
  static constexpr int64_t MaxSide = 25000;

  TSelectionToolCreate(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                       std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<IMessenger> messenger);

  // Invalid without document data, for a size without extent or beyond MaxSide, a mode or shape
  // out of range, or a shape whose place leaves the 32-bit range; NotEnoughMemory when the mask
  // fits neither in virtual nor in physical memory; Ok after the change. Only Ok changes the
  // document. An exception of the change passes on, with the progress hidden and the history
  // entry and the selection's update closed.
  TToolResult Select(int32_t documentID, TPoint pos, TSize size, TSelectionToolShape shape, TZTKSelectionAddMode mode,
                     uint8_t feather, bool antiAlias);

  // Both sides have extent.
  static bool IsSizeValid(TSize size) { return size.cx != 0 && size.cy != 0; }

private:
  void Execute(TDocumentData& data);
  void Apply(TDocumentData& data);

  TPoint FPos;
  TSize FSize;
  TSelectionToolShape FShape = TSelectionToolShape::Rectangle;
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  uint8_t FFeather = 0;
  bool FAntiAlias = false;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};
