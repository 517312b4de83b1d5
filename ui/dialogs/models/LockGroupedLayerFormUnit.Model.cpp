/*
 * Gathers the checked locks in one set and hands it on with the group's layer index.
 */
#include "ui/dialogs/models/LockGroupedLayerFormUnit.Model.h"

#include "commands/Velmira.Command.LockGroupedLayer.h"

void TLockGroupedLayerModel::SetChecked(TLayerLock lock, bool on) {
  if (on)
    FValue.Include(lock);
  else
    FValue.Exclude(lock);
}

TCommandParameterPtr TLockGroupedLayerModel::Parameter() const {
  return std::make_shared<TLockGroupedLayerCommandParameter>(FLayerIndex, FValue);
}
