#pragma once
// The brush popup that a right click on the canvas with the brush tool opens at the mouse: a
// fresh panel for every opening, which reads the current view, colours and histories, freed
// when the popup closes (a click outside it), on Hide or on the next Show.

#include "core/Core.Container.h"


#include <memory>

class TBrushPopupFrame;
class TOVTPopup;

class IBrushPopup {
public:
  virtual ~IBrushPopup() = default;
  // Closes an open popup first.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class TBrushPopupFrameAccess : public IBrushPopup {
public:
  explicit TBrushPopupFrameAccess(TContainer& container);
  ~TBrushPopupFrameAccess() override;

  void Show() override;
  void Hide() override;

  TOVTPopup* Popup() const { return FPopup.get(); }
  // The open panel, or null.
  TBrushPopupFrame* Frame() const { return FFrame; }

private:
  void FreeFrame();

  TContainer& FContainer;
  std::unique_ptr<TOVTPopup> FPopup;
  TBrushPopupFrame* FFrame = nullptr;
};

void RegisterBrushPopupTypes();
