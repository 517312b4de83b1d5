/*
 * Maps block ids to raw pointers and the library that added each, and never frees a block.
 * GetBlockPtr answers null for an unknown id; Contains tells that apart from a stored null.
 */
#include "plugins/Core.Plugin.Blocks.h"

TPluginBlocks::TPluginBlocks() = default;
TPluginBlocks::~TPluginBlocks() = default;

bool TPluginBlocks::Add(int32_t id, void* blockPtr, void* owner) {
  return FItems.try_emplace(id, TPluginBlocksItem{blockPtr, owner}).second;
}

void* TPluginBlocks::GetBlockPtr(int32_t id) const {
  auto it = FItems.find(id);
  return it == FItems.end() ? nullptr : it->second.BlockPtr;
}

bool TPluginBlocks::Contains(int32_t id) const {
  return FItems.contains(id);
}

std::vector<int32_t> TPluginBlocks::RemoveOwnedBy(void* owner) {
  std::vector<int32_t> removed;
  // Null marks the host's own blocks, which must not be removed as if they were one library's.
  if (!owner)
    return removed;
  for (auto it = FItems.begin(); it != FItems.end();) {
    if (it->second.Owner == owner) {
      removed.push_back(it->first);
      // erase answers the following element, so the loop goes on without touching the removed one.
      it = FItems.erase(it);
    } else {
      ++it;
    }
  }
  return removed;
}

void TPluginBlocks::Clear() {
  FItems.clear();
}
