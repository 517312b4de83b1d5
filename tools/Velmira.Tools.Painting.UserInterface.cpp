/*
 * Both interface switches run as lambdas that capture by reference, which holds only because
 * Synchronize returns after they have run.
 */
#include "tools/Velmira.Tools.Painting.UserInterface.h"

#include "core/Core.MainThread.h"

void PaintingToolBlockInterface(const std::shared_ptr<IDocument>& document, IUserInteraction& userInteraction) {
  TMainThread::Synchronize([&] {
    if (document)
      document->Select(TDocumentSelectOption::Disable);
    userInteraction.Block(PaintingToolBlockedInteractions);
  });
}

void PaintingToolUnblockInterface(const std::shared_ptr<IDocument>& document, IUserInteraction& userInteraction) {
  TMainThread::Synchronize([&] {
    userInteraction.Unblock(PaintingToolBlockedInteractions);
    if (document)
      document->Select(TDocumentSelectOption::Enable);
  });
}

void PaintingToolPublishStroke(std::unique_ptr<TDocumentChangesScope>& changes) {
  // Moving the scope out empties the caller's pointer before Publish runs, so a second call finds
  // nothing to publish.
  if (const std::unique_ptr<TDocumentChangesScope> stroke = std::move(changes)) stroke->Publish();
}
