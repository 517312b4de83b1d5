/*
 * Keeps the destinations as two parallel lists, texts and ids, so that one index gives both the
 * entry shown and the document meant. The constructor fills the lists and default names, SetTarget
 * moves the index, and Parameter turns the current state into the command's parameter.
 */
#include "ui/dialogs/models/DuplicateLayerFormUnit.Model.h"

#include "commands/Velmira.Command.DuplicateLayer.h"

// The count is widened before 1 is added, so the largest int32_t cannot overflow; a newCount of 2
// gives "Untitled 3".
TDuplicateLayerModel::TDuplicateLayerModel(const TFormTexts& _, int32_t layerIndex, const QString& layerName,
                                           const QString& activeName, const std::vector<TDuplicateTarget>& others,
                                           int32_t newCount)
    : FLayerIndex(layerIndex), FOriginalName(layerName),
      FDefaultNewName(TFormTexts::Fill(_("%s Copy"), {layerName})),
      FDefaultTargetName(TFormTexts::Fill(_("Untitled %d"), {QString::number(int64_t(newCount) + 1)})),
      FNewName(FDefaultNewName), FTargetName(FDefaultTargetName) {
  FTargets.append(activeName);
  FTargetIDs.push_back(DuplicateToActiveDocument);
  for (const TDuplicateTarget& other : others) {
    FTargets.append(other.Name);
    FTargetIDs.push_back(other.ID);
  }
  FTargets.append(_("New"));
  FTargetIDs.push_back(DuplicateToNewDocument);
}

void TDuplicateLayerModel::SetTarget(int32_t item) {
  // Ignoring an index outside the list, such as -1, keeps TargetID's unchecked access valid.
  if (item >= 0 && item < FTargets.size())
    FTarget = item;
}

bool TDuplicateLayerModel::ToNewDocument() const { return TargetID() == DuplicateToNewDocument; }

TCommandParameterPtr TDuplicateLayerModel::Parameter() const {
  if (ToNewDocument()) {
    const QString name = FTargetName.trimmed();
    return std::make_shared<TDuplicateLayerCommandParameter>(FLayerIndex, name.isEmpty() ? FDefaultTargetName : name,
                                                             DuplicateToNewDocument);
  }
  // A blank name falls back to the default.
  const QString name = FNewName.trimmed();
  return std::make_shared<TDuplicateLayerCommandParameter>(FLayerIndex, name.isEmpty() ? FDefaultNewName : name,
                                                           TargetID());
}
