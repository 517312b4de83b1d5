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

void PaintingToolUpdatePalettes(IFrames& frames) {
  TMainThread::Synchronize([&] {
    frames.UpdateLayers({TFrameUpdateOption::SelectedItem, TFrameUpdateOption::SelectedPreview});
    frames.UpdateHistory({TFrameUpdateOption::AllItems});
    frames.UpdateNavigator({TFrameNavigatorUpdateOption::Preview});
  });
}
