#pragma once
// The table of function blocks by numeric id, through which plug-ins find the host's
// blocks and each other's. It owns no block; it remembers which library added a block,
// so that the block leaves the table when that library is unloaded.

#include <cstdint>
#include <map>
#include <vector>

struct TPluginBlocksItem {
  void* BlockPtr = nullptr;
  void* Owner = nullptr;  // the handle of the library that added it; null for the host's own
};

class TPluginBlocks {
public:
  TPluginBlocks();
  ~TPluginBlocks();

  // False, storing nothing, when the id is present: the first registration wins.
  bool Add(int32_t id, void* blockPtr, void* owner = nullptr);
  void* GetBlockPtr(int32_t id) const;
  bool Contains(int32_t id) const;
  // Forgets every block that the library `owner` added; answers their ids.
  std::vector<int32_t> RemoveOwnedBy(void* owner);
  void Clear();

private:
  std::map<int32_t, TPluginBlocksItem> FItems;
};
