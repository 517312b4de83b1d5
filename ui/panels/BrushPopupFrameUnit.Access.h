#pragma once
// The brush popup that a right click on the canvas with the brush tool opens at the mouse: a
// fresh popup frame for every opening, freed when the popup closes.

class IBrushPopup {
public:
  virtual ~IBrushPopup() = default;
  // Closes an open popup first.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
