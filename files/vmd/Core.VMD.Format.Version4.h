#pragma once
// The version-4 layouts: the header (height before width), the ids of the legacy blocks and
// the codes that compatibility and legacy files share.

#include <cstdint>

// The 24-byte version-4 header.
struct TVMDFileHeader4 {
  bool HasID = false;
  uint8_t Version = 0;
  uint32_t Height = 0;
  uint32_t Width = 0;
  uint32_t Dpi = 0;
  uint32_t Mode = 0;
  uint32_t Reserved = 0;
};

namespace VMDLegacyBlock {
inline constexpr uint32_t ImageData = 0;
inline constexpr uint32_t LayerData = 2;
inline constexpr uint32_t LayerGroup = 3;
inline constexpr uint32_t NormalLayer = 4;
inline constexpr uint32_t TextLayer = 5;
inline constexpr uint32_t Guides = 6;
inline constexpr uint32_t PrintSettings = 7;
inline constexpr uint32_t OldSelection = 8;
inline constexpr uint32_t ImpastoSettings = 9;
inline constexpr uint32_t ImpastoLayer = 10;
inline constexpr uint32_t LayerWideName = 11;
inline constexpr uint32_t Selections = 12;
inline constexpr uint32_t LayerColor = 13;
inline constexpr uint32_t WideTextLines = 14;
inline constexpr uint32_t WideFontName = 15;
}  // namespace VMDLegacyBlock

// The pixel encoding codes of legacy block 0.
inline constexpr uint8_t VMDLegacyRaw = 0;
inline constexpr uint8_t VMDLegacyRLE = 2;
// The version-4 colour-mode code a compatibility file stores.
inline constexpr uint32_t VMDCompatibilityMode = 2;
