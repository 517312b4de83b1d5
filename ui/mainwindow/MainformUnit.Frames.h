#pragma once
// The layers, history, info, navigator and selections palettes as the rest of the user
// interface reaches them. The palettes are found once they exist (Initialize, at the start-up);
// a palette that is not there is skipped. From then on the service refreshes them from the
// published changes of the active document, after a failed command, for the new active
// document and while a filter runs.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "ui/mainwindow/Velmira.Interfaces.Frames.h"

#include <memory>

class TDocumentChangedMessage;

class TFrames : public IFrames {
public:
  // The container itself is what the frames service takes: the palettes come later.
  explicit TFrames(TContainer& container) : FContainer(container) {}
  ~TFrames() override;

  void Initialize() override;
  void UpdateLayers(TFrameUpdateOptions options) override;
  void UpdateLayers(int32_t selectedItem, TFrameUpdateOptions options) override;
  void UpdateHistory(TFrameUpdateOptions options) override;
  void UpdateHistory(int32_t selectedItem, TFrameUpdateOptions options) override;
  void UpdateInfo(TFrameInfoUpdateOptions options, int32_t x, int32_t y) override;
  void UpdateInfo(TFrameInfoUpdateOptions options, TColorRGB8 color) override;
  void UpdateNavigator(TFrameNavigatorUpdateOptions options) override;
  void UpdateNavigator(int32_t documentID, TFrameNavigatorUpdateOptions options) override;
  void UpdateSelections(TFrameUpdateOptions options) override;
  void UpdateSelections(int32_t selectedItem, TFrameUpdateOptions options) override;

private:
  template <class I>
  std::shared_ptr<I> Find();
  void HandleMessage(const TMessageBase& message);
  void DocumentChanged(const TDocumentChangedMessage& message);

  std::shared_ptr<IMessenger> FMessenger;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILayersFrame> FLayers;
  std::shared_ptr<IHistoryFrame> FHistory;
  std::shared_ptr<IInfoFrame> FInfo;
  std::shared_ptr<INavigatorFrame> FNavigator;
  std::shared_ptr<ISelectionsFrame> FSelections;
  TContainer& FContainer;
};

// Registers the service as the one IFrames.
void RegisterFramesTypes();
