#pragma once
// Hands a press on the move tool's transform box to the layer transform tool: the layer
// transform tool becomes the active tool and starts a free transformation of the active layer,
// the press is replayed on it (the move to its point, the cursor there, the press), so that the
// drag that began on the move tool's box continues on the layer transform tool's; once that
// transformation ends the move tool is the active tool again. Main thread only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>
#include <memory>

class TLayerTransformHandOver {
public:
  // tools: not owned, outlives this object.
  TLayerTransformHandOver(std::shared_ptr<IMessenger> messenger, ITools& tools);
  ~TLayerTransformHandOver();
  TLayerTransformHandOver(const TLayerTransformHandOver&) = delete;
  TLayerTransformHandOver& operator=(const TLayerTransformHandOver&) = delete;

  // What the hand-over message asks for.
  void StartLayerTransform(int32_t documentID, const TToolMouseEventData& data);

private:
  void TransformEnded();

  std::shared_ptr<IMessenger> FMessenger;
  ITools& FTools;
  TToolName FPrevious = TToolName::Unknown;
  int32_t FStartSubscription = -1;
  int32_t FStateSubscription = -1;
};
