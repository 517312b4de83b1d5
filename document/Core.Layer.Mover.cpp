/*
 * Rearranges the layer stack and, with it, the group membership of the moved layer. Move picks one
 * of four routes by direction and by whether the layer is a group; groups travel through
 * MoveBlock, single layers change membership through Join and Leave. A group's members lie below
 * its header, and its member list has to follow the order of the stack, because MoveBlock walks
 * that list.
 */
#include "document/Core.Layer.Mover.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

namespace {

TGroupLayer* AsGroup(TPixelLayer* layer) {
  return layer != nullptr && layer->Style() == TLayerStyle::Group ? dynamic_cast<TGroupLayer*>(layer) : nullptr;
}

// The group a target stands for: the target itself when it is a group, else its group.
TGroupLayer* GroupOf(TPixelLayer& target) {
  if (TGroupLayer* group = AsGroup(&target)) return group;
  return target.Master();
}

void Join(TGroupLayer& group, TPixelLayer& layer) {
  // Expanding comes first because LinkLayer copies the group's expanded state into the options of
  // the new member.
  if (!group.Expanded()) group.SetExpanded(true);
  group.LinkLayer(&layer, true);
}

void Leave(TPixelLayer& layer) {
  if (layer.Master() != nullptr) layer.Master()->UnlinkLayer(&layer);
}

}  // namespace

int32_t TLayerMover::Move(int32_t index, int32_t newIndex, bool doNotLink) {
  TZTKUpdateBracket update(FDocument.Data());
  TPixelLayer* layer = FDocument.Layer().GetLayer(index);
  if (layer == nullptr || layer->IsBackground()) return -1;
  if (newIndex == index) return index;
  int32_t result;
  if (TGroupLayer* group = AsGroup(layer))
    result = index < newIndex ? MoveGroupUp(*group, index, newIndex) : MoveGroupDown(*group, index, newIndex);
  else
    result = index < newIndex ? MoveLayerUp(*layer, index, newIndex, doNotLink)
                              : MoveLayerDown(*layer, index, newIndex, doNotLink);
  // A single layer may have changed its place among the members, so the group's list is brought
  // back in line with the stack. A moved group needs no such step: its block keeps its order.
  if (!AsGroup(layer) && layer->Master() != nullptr) layer->Master()->UpdateLinkedLayerIndex(layer);
  return result;
}

void TLayerMover::MoveBlock(TGroupLayer& group, int32_t target) {
  const int32_t from = group.Index();
  group.SetIndex(target);
  // The shift is taken from the index the group really got. A group going from 2 to 5 gives 3, and
  // its members at 1 and 0 follow to 4 and 3.
  const int32_t shift = group.Index() - from;
  // Nearest member first: each lands below the one before it, the block keeps its order.
  const std::vector<TPixelLayer*> members = group.LinkedLayers();
  for (TPixelLayer* member : members) member->SetIndex(member->Index() + shift);
}

int32_t TLayerMover::MoveGroupUp(TGroupLayer& group, int32_t index, int32_t newIndex) {
  if (index == FDocument.Layer().Count() - 1 || FDocument.Layer().GetLayer(newIndex) == nullptr) return index;
  TPixelLayer& target = *FDocument.Layer().GetLayer(newIndex);
  int32_t to = newIndex;
  // A target that belongs to a group stands for that whole group: taking its header's index puts
  // the block above it instead of between its members.
  if (AsGroup(&target) != nullptr) to = target.Index();
  else if (target.Master() != nullptr) to = target.Master()->Index();
  MoveBlock(group, to);
  return group.Index();
}

int32_t TLayerMover::MoveGroupDown(TGroupLayer& group, int32_t index, int32_t newIndex) {
  const int32_t low = group.LowIndex();
  if (low <= 0) return index;
  // A target inside the group's own block means the layer just below the block.
  if (newIndex >= low) newIndex = low - 1;
  if (FDocument.Layer().GetLayer(newIndex) == nullptr) return index;
  TPixelLayer& target = *FDocument.Layer().GetLayer(newIndex);
  int32_t to = target.Index();
  // Downward, the lowest index of the target's group is used, so that the block passes all of its
  // members.
  if (TGroupLayer* targetGroup = AsGroup(&target)) to = targetGroup->LowIndex();
  else if (target.Master() != nullptr) to = target.Master()->LowIndex();
  // Index 0 belongs to the background, so nothing may move below 1 while there is one.
  if (FDocument.Layer().HasBackground() && to < 1) return index;
  MoveBlock(group, to);
  return group.Index();
}

int32_t TLayerMover::MoveLayerUp(TPixelLayer& layer, int32_t index, int32_t newIndex, bool doNotLink) {
  if (index == FDocument.Layer().Count() - 1 || FDocument.Layer().GetLayer(newIndex) == nullptr) return index;
  TPixelLayer& target = *FDocument.Layer().GetLayer(newIndex);
  TGroupLayer* group = GroupOf(target);
  if (group != nullptr && layer.Master() == group) {
    if (&target == group) {
      // Onto its own group's header: out of the group, directly above it.
      group->UnlinkLayer(&layer);
      layer.SetIndex(target.Index());
    } else {
      layer.SetIndex(newIndex);
    }
    return layer.Index();
  }
  if (&target == group) {
    // Without doNotLink the layer joins where it stands, below the header, and its index stays the
    // same; with it, the layer goes to the header's index and ends outside the group.
    if (doNotLink) {
      layer.SetIndex(newIndex);
      Leave(layer);
    } else {
      Join(*group, layer);
    }
  } else if (group != nullptr) {
    Join(*group, layer);
    // Both choices join the group and differ only in the side of the target. With the target at 6,
    // doNotLink gives 6, above it; otherwise the layer goes to 5, just below it.
    layer.SetIndex(doNotLink ? target.Index() : target.Index() - 1);
  } else {
    layer.SetIndex(newIndex);
    Leave(layer);
  }
  return layer.Index();
}

int32_t TLayerMover::MoveLayerDown(TPixelLayer& layer, int32_t index, int32_t newIndex, bool doNotLink) {
  const bool hasBackground = FDocument.Layer().HasBackground();
  // The bottom layer cannot go lower, so the move only takes it out of its group. This comes
  // before the target is looked up, so a newIndex of -1 works here too.
  if (index == 0) {
    if (!hasBackground) Leave(layer);
    return index;
  }
  if (FDocument.Layer().GetLayer(newIndex) == nullptr) return index;
  TPixelLayer& target = *FDocument.Layer().GetLayer(newIndex);
  // Index 0 is a target only without a background.
  if (newIndex == 0 && !hasBackground && layer.Master() != nullptr && target.Master() == nullptr) {
    Leave(layer);
    // Without doNotLink only the membership ends, and the layer stays above the target.
    if (doNotLink) layer.SetIndex(0);
    return layer.Index();
  }
  if (hasBackground && newIndex <= 0) return index;
  TGroupLayer* group = GroupOf(target);
  if (group != nullptr && layer.Master() == group) {
    if (&target == group) {
      group->UnlinkLayer(&layer);
      layer.SetIndex(target.Index() + 1);
    } else {
      layer.SetIndex(newIndex);
    }
    return layer.Index();
  }
  if (&target == group) {
    // A member of another group first only leaves that group and keeps its place; a second move
    // down then joins the target's group. On joining, the layer takes the header's index and so
    // ends directly below the header.
    if (layer.Master() != nullptr && !doNotLink) {
      Leave(layer);
    } else {
      Join(*group, layer);
      layer.SetIndex(target.Index());
    }
  } else if (group != nullptr) {
    Join(*group, layer);
    layer.SetIndex(target.Index());
  } else if (layer.Master() != nullptr) {
    Leave(layer);
    // With the target at 3, the layer leaving its group stops at 4, directly above it; doNotLink
    // carries it on to 3.
    layer.SetIndex(doNotLink ? newIndex : newIndex + 1);
  } else {
    layer.SetIndex(newIndex);
  }
  return layer.Index();
}
