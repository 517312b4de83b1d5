#pragma once
// Erosion and dilation of gray masks by a disc, streamed row by row; the shared core of
// the mask shrink and grow.
//
// Each output row is built from whole rows: the vertical extremes of every column over
// growing reaches (rows y - k ... y + k for k = 0 ... c), each combined with the output
// shifted by the disc columns whose half-height is k. Every step is an element-wise minimum
// or maximum of two rows, so the work runs in vectors.

#include "core/bitmap/Core.Bitmap.RowStream.h"

#include <cstdint>
#include <vector>

// Half-heights h(d), d = -c ... c, of the disc of radius c >= 1: h(0) = c and
// h(d) = round(sqrt(c^2 - (|d| - 0.5)^2)) in single precision.
std::vector<int16_t> DiscTable(int radius);

enum class TMorphologyKind { Shrink, Grow };

// Reading runs Radius rows ahead of writing. Positions outside the image count as 0.
template <class T>
void Morphology(TMorphologyKind kind, int width, int height, int radius, const TRowStream<T>& io);
