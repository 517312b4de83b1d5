#pragma once
// The one way commands, tools and document frames ask the layers, history, info, navigator and
// selections palettes to refresh. The palettes are found once they exist (Initialize, at the
// start-up); a palette that is not there is skipped.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Frames.h"

#include <memory>

class TFrames : public IFrames {
public:
  // The container itself is what the frames service takes: the palettes come later.
  explicit TFrames(TContainer& container) : FContainer(container) {}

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
