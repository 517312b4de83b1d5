#pragma once
// The three fixed view sizes that the hand and the zoom frames both offer, as buttons of the
// row and items of the canvas popup: actual pixels, fit on screen and print size, each run on
// the zoom tool (also while the hand tool is the active one).

#include "core/contracts/Velmira.Interfaces.ViewTools.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;
class TOptionsRow;
class TOVTButton;

struct TViewSizeControls {
  TOVTButton* ActualPixelsBtn = nullptr;
  TOVTButton* FitOnScreenBtn = nullptr;
  TOVTButton* PrintSizeBtn = nullptr;
  QAction* MenuToolFitScreen = nullptr;
  QAction* MenuToolActualPixels = nullptr;
  QAction* MenuToolPrintSize = nullptr;
};

// Runs one zoom tool operation as the frame's action.
using TZoomToolAction = std::function<void(void (IZoomTool::*operation)())>;

// Appends the three buttons to row and the three items to menu, translated through text, and
// has both run their zoom tool operation through run.
TViewSizeControls AddViewSizeControls(TOptionsRow& row, QMenu* menu, const std::function<QString(const QString&)>& text,
                                      const TZoomToolAction& run);
