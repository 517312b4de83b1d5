#pragma once
// Moves a layer, or a group with its members, to another place in the layer stack, and
// decides whether the moved layer joins, stays in or leaves a group on the way.

#include <cstdint>

class TDocumentData;
class TGroupLayer;
class TPixelLayer;

class TLayerMover {
public:
  explicit TLayerMover(TDocumentData& document) : FDocument(document) {}

  // The layer's index after the move; index when nothing moved (also for a target that does
  // not exist); -1 when there is no layer at index or it is the background. Upward moves
  // onto a group join it unless doNotLink; a group always moves with its members.
  int32_t Move(int32_t index, int32_t newIndex, bool doNotLink);

private:
  int32_t MoveGroupUp(TGroupLayer& group, int32_t index, int32_t newIndex);
  int32_t MoveGroupDown(TGroupLayer& group, int32_t index, int32_t newIndex);
  int32_t MoveLayerUp(TPixelLayer& layer, int32_t index, int32_t newIndex, bool doNotLink);
  int32_t MoveLayerDown(TPixelLayer& layer, int32_t index, int32_t newIndex, bool doNotLink);
  // Moves the group to target and its members after it, so that the block stays together.
  void MoveBlock(TGroupLayer& group, int32_t target);

  TDocumentData& FDocument;
};
