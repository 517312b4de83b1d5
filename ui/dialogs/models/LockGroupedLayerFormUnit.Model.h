#pragma once
// What the "Lock all Layers in Group" dialog hands on, without widgets: the locks that every
// layer of the active group takes. "All" covers the other two, which keep their marks.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "document/Core.Layer.h"

#include <cstdint>

class TLockGroupedLayerModel {
public:
  // The active layer, the group, lies at layerIndex.
  explicit TLockGroupedLayerModel(int32_t layerIndex) : FLayerIndex(layerIndex) {}

  bool Checked(TLayerLock lock) const { return FValue.Contains(lock); }
  void SetChecked(TLayerLock lock, bool on);
  // The position and transparency boxes are disabled while "All" is checked.
  bool PartsEnabled() const { return !Checked(TLayerLock::All); }
  // Every checked box counts, a disabled one too.
  TLayerLocking Value() const { return FValue; }

  TCommandParameterPtr Parameter() const;

private:
  int32_t FLayerIndex;
  TLayerLocking FValue;
};
