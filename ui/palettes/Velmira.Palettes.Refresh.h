#pragma once
// How the frames service refreshes the palettes: what a refresh covers, and what each palette
// offers the service through its access object. Carried out on the main thread.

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
