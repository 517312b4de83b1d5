#pragma once
// Refreshing of the palettes, carried out on the main thread.

#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

enum class TFrameUpdateOption : uint8_t { AllItems, SelectedItem, AllPreviews, SelectedPreview, Selected };
using TFrameUpdateOptions = TZTKEnumSet<TFrameUpdateOption>;

// What the navigator refreshes: its view box, its preview, a reset, or its enabled state.
enum class TFrameNavigatorUpdateOption : uint8_t { ViewBox, Preview, Reset, Enable, Disable };
using TFrameNavigatorUpdateOptions = TZTKEnumSet<TFrameNavigatorUpdateOption>;

// What the info palette refreshes; Show says the point lies inside the document.
enum class TFrameInfoUpdateOption : uint8_t { Show, Position, Color, Selection, Size };
using TFrameInfoUpdateOptions = TZTKEnumSet<TFrameInfoUpdateOption>;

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

// What each palette offers the frames service, through its access object.
class ILayersFrame {
public:
  virtual ~ILayersFrame() = default;
  virtual void Update(int32_t selectedItem, TFrameUpdateOptions options) = 0;
};

class IHistoryFrame {
public:
  virtual ~IHistoryFrame() = default;
  virtual void Update(int32_t selectedItem, TFrameUpdateOptions options) = 0;
};

class ISelectionsFrame {
public:
  virtual ~ISelectionsFrame() = default;
  virtual void Update(int32_t selectedItem, TFrameUpdateOptions options) = 0;
};

class IInfoFrame {
public:
  virtual ~IInfoFrame() = default;
  virtual void UpdatePosition(bool show, int32_t x, int32_t y) = 0;
  virtual void UpdateColor(bool show, int32_t x, int32_t y) = 0;
  virtual void UpdateColor(bool show, TColorRGB8 color) = 0;
  virtual void UpdateSelection(bool show, int32_t x, int32_t y) = 0;
  virtual void UpdateSize() = 0;
};

class INavigatorFrame {
public:
  virtual ~INavigatorFrame() = default;
  virtual void UpdatePreview(int32_t documentID) = 0;
  virtual void UpdateViewBox(int32_t documentID) = 0;
  virtual void Reset(int32_t documentID) = 0;
  virtual void Enable(bool value) = 0;
};
