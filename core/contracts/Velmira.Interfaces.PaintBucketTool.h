#pragma once
// Enumerations of the paint bucket tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TPaintBucketToolContent : uint8_t { ForegroundColor, BackgroundColor, Gradient };
