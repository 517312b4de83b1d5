#pragma once
// The start of the selection, magic wand and lasso frames' rows: "Mode:" and the four buttons
// of how a new selection combines with the one there (normal, add, subtract, cut), then a
// separator.

#include "engine/ZTK.Selection.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TOptionsRow;
class TOVTImageList;
class TSpeedButtonGroup;

// A click hands its mode to setMode.
std::unique_ptr<TSpeedButtonGroup> AddSelectionModeButtons(QWidget* frame, TOptionsRow& row,
                                                           const TOVTImageList& images, const QString& label,
                                                           std::function<void(TZTKSelectionAddMode mode)> setMode);
