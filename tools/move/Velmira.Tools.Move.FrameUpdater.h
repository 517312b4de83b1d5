#pragma once
// Hands the refreshes a finished move gesture asks for to the palettes: they follow the
// document's published changes, so the moved layers' previews and the history are recorded
// as changes and published at once. Main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.UpdateInfo.h"

#include <memory>

class TMoveToolFrameUpdater {
public:
  explicit TMoveToolFrameUpdater(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}

  // Nothing for an empty update info and for a window without data.
  void UpdateFrames(const std::shared_ptr<IDocument>& document, const TMoveToolEventHandlerUpdateInfo& updateInfo);

private:
  std::shared_ptr<IMessenger> FMessenger;
};
