#pragma once
// The frames service: refreshes the palettes of the active document from its published
// changes, and the palettes' displays that follow the pointer and the colour picker. Carried
// out on the main thread.

#include "engine/base/ZTK.ColorTypes.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <cstdint>

class IFrames {
public:
  virtual ~IFrames() = default;
  virtual void UpdateLayers(TFrameUpdateOptions options) = 0;
  // Also refreshes the active document's status bar.
  virtual void UpdateHistory(TFrameUpdateOptions options) = 0;
  // Refreshes the info palette's displays for the document point (x, y).
  virtual void UpdateInfo(TFrameInfoUpdateOptions options, int32_t x, int32_t y) = 0;
  // The row, preview or selection state of the layer with that ID. Palettes that keep no rows
  // of their own have nothing to refresh.
  virtual void UpdateLayers(int32_t selectedItem, TFrameUpdateOptions options) {
    (void)selectedItem;
    (void)options;
  }
  // Frames without a navigator have nothing to refresh.
  virtual void UpdateNavigator(TFrameNavigatorUpdateOptions options) { (void)options; }
  // The selections palette, its selected item being the active saved selection (or none).
  virtual void UpdateSelections(TFrameUpdateOptions options) { (void)options; }
  // The same with the saved selection of that ID as the selected item.
  virtual void UpdateSelections(int32_t selectedItem, TFrameUpdateOptions options) {
    (void)selectedItem;
    (void)options;
  }
  // Finds the palettes; until then the refreshes reach none.
  virtual void Initialize() {}
  // The history palette with that selected item, then the active document's status bar.
  virtual void UpdateHistory(int32_t selectedItem, TFrameUpdateOptions options) {
    (void)selectedItem;
    (void)options;
  }
  // The info palette's colour and size displays for a colour rather than a point.
  virtual void UpdateInfo(TFrameInfoUpdateOptions options, TColorRGB8 color) {
    (void)options;
    (void)color;
  }
  virtual void UpdateNavigator(int32_t documentID, TFrameNavigatorUpdateOptions options) {
    (void)documentID;
    (void)options;
  }
};
