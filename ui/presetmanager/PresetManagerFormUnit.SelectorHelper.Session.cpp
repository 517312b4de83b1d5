/*
 * Passes session loading and saving straight to the shared selector helper, returning its result
 * unchanged, and registers the entry type under a string name.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.Session.h"

#include "core/Core.TypesRegistry.h"

TPresetManagerSelectorHelperSession::TPresetManagerSelectorHelperSession(
    std::shared_ptr<IPresetManagerSelectorHelper> helper)
    : FHelper(std::move(helper)) {}

bool TPresetManagerSelectorHelperSession::LoadValues(const TSessionValues& values) {
  return FHelper->LoadSession(&values);
}

// The helper gets a pointer to the caller's values, valid for this call, and writes into them
// directly.
bool TPresetManagerSelectorHelperSession::SaveValues(TSessionValues& values) { return FHelper->SaveSession(&values); }

void RegisterPresetManagerSelectorHelperSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TPresetManagerSelectorHelperSession>(
      QStringLiteral("TPresetManagerSelectorHelperSession"));
}
