#pragma once
// Enumerations of the document-size presets.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TPresetFormat : uint8_t { Pixel, Inch, Centimeter, Millimeter, Default };

enum class TPresetContent : uint8_t { Color, Transparency };

enum class TPresetFlags : uint8_t { Default, Custom };

enum class TPresetDynamicValue : uint8_t { None, Clipboard, Desktop };

enum class TPresetMode : uint8_t { RGB8, RGB16 };
