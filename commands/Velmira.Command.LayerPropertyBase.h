#pragma once
// The base of the commands that change properties of one layer: their services and the layer
// changed, kept from Execute for Update.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Frames.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

class TPixelLayer;

class TLayerPropertyCommandBase : public ICommand {
public:
  using Inject = TInject<IFrames, ILocalization>;
  TLayerPropertyCommandBase(std::shared_ptr<IFrames> frames, std::shared_ptr<ILocalization> localization)
      : FFrames(std::move(frames)), FLocalization(std::move(localization)) {}

protected:
  // The changed layer; null until Execute found it.
  TPixelLayer* FLayer = nullptr;
  std::shared_ptr<IFrames> FFrames;
  std::shared_ptr<ILocalization> FLocalization;
};
