#pragma once
// What a finished move gesture asks the palettes to show anew: the previews of the moved
// layers, the history's entries and the navigator's preview. Empty refreshes nothing.

#include "engine/base/ZTK.EnumSet.h"

#include <cstdint>
#include <vector>

enum class TMoveToolUpdate : uint8_t { LayerPreviews, History, NavigatorPreview };
using TMoveToolUpdates = TZTKEnumSet<TMoveToolUpdate>;

struct TMoveToolEventHandlerUpdateInfo {
  // IDs of the layers whose previews changed; empty stands for the active layer.
  std::vector<int32_t> UpdateLayersItems;
  TMoveToolUpdates Updates;

  bool IsEmpty() const { return Updates.IsEmpty(); }
  friend bool operator==(const TMoveToolEventHandlerUpdateInfo&, const TMoveToolEventHandlerUpdateInfo&) = default;
};
