#pragma once
// Whether a text change writes a new text layer or edits an existing one. The ordinals are
// stored in recorded events: keep the order and append only.

#include <cstdint>

enum class TTextToolMode : uint8_t { Create, Update };
inline constexpr uint32_t TextToolModeCount = 2;
