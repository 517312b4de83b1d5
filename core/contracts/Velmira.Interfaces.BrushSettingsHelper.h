#pragma once
// What the palettes read of the active brush variant: the features of its brush type and the
// presets it paints with.

#include <QUuid>

#include <cstdint>

class IBrushSettingsHelper {
public:
  virtual ~IBrushSettingsHelper() = default;
  // The feature set of the active variant's brush type, refined by its method: bit n stands
  // for feature ordinal n. False, features untouched, when there is no active variant.
  virtual bool GetFeatures(uint64_t& features) = 0;
  // The captured brush of the active variant's presets, found by identifier or else by name;
  // the captured library's active item when it holds neither; the empty GUID when there is no
  // active variant.
  virtual QUuid GetCapturedID() = 0;
  // The active variant paints with the captured brush from now on (its identifier and name
  // stored in the variant's presets); nothing without an active variant.
  virtual void SetCapturedID(const QUuid& id) = 0;
};
