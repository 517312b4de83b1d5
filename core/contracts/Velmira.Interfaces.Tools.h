#pragma once
// Enumerations of the tools: the tool names.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TToolName : uint8_t {
  Unknown, Hand, Zoom, Brush, Playback, Dropper, RotateView, Move, Selection, MagicWand, Lasso, Crop,
  PaintBucket, PerspectiveGrid, Shape, Gradient, Text, LayerTransform, SelectionTransform, Eraser, Stamp
};

// The recorded tool operations; an operation's events key is 2000 plus its position.
enum class TToolEventsID : uint8_t {
  MoveLayer, MoveGuide, MoveSelection, SelectionCreate, SelectionMove, MagicWandCreate, LassoCreate, Crop,
  PaintBucket, Shape, Gradient, Text, LayerTransform, SelectionTransform, Brush, Eraser, Stamp
};
