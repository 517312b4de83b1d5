#pragma once
// Enumerations of the layer transform tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TLayerTransformToolMode : uint8_t { Free, Rotate, Scale, Skew };
