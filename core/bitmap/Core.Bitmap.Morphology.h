#pragma once
// Erosion and dilation of gray masks by a disc, streamed row by row; the shared core of
// the mask shrink and grow.
//
// Each output row is built from whole rows: the vertical extremes of every column over
// growing reaches (rows y - k ... y + k for k = 0 ... c), each combined with the output
// shifted by the disc columns whose half-height is k. Every step is an element-wise minimum
// or maximum of two rows, so the work runs in vectors.

#include <cstdint>
#include <functional>
#include <vector>

// Half-heights h(d), d = -c ... c, of the disc of radius c >= 1: h(0) = c and
// h(d) = round(sqrt(c^2 - (|d| - 0.5)^2)) in single precision.
std::vector<int16_t> DiscTable(int radius);

enum class TMorphologyKind { Shrink, Grow };

// Rows are read through ReadRow (row, buffer of Width values) and produced through
// WriteRow (row, values); reading runs Radius rows ahead of writing, so a caller may write
// each row back into the image it reads. Positions outside the image count as 0.
template <class T>
struct TMorphologyIO {
  std::function<void(int, T*)> ReadRow;
  std::function<void(int, const T*)> WriteRow;
  std::function<void()> RowDone;  // may be empty
};

template <class T>
void Morphology(TMorphologyKind kind, int width, int height, int radius, const TMorphologyIO<T>& io);
