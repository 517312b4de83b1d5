#pragma once
// Refreshing of the palettes, carried out on the main thread.

#include "engine/ZTK.EnumSet.h"

#include <cstdint>

enum class TFrameUpdateOption : uint8_t { AllItems, SelectedItem, AllPreviews, SelectedPreview, Selected };
using TFrameUpdateOptions = TZTKEnumSet<TFrameUpdateOption>;

class IFrames {
public:
  virtual ~IFrames() = default;
  virtual void UpdateLayers(TFrameUpdateOptions options) = 0;
  // Also refreshes the active document's status bar.
  virtual void UpdateHistory(TFrameUpdateOptions options) = 0;
};
