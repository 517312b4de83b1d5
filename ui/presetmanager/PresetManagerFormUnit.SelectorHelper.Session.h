/*
 * Declares a session entry that holds no values of its own and leaves loading and saving to the
 * selector helper.
 */
#pragma once
// Keeps the preset pickers' drop-down styles and sizes in section Windows of the session.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <memory>

class TPresetManagerSelectorHelperSession : public ISessionEntry {
public:
  using Inject = TInject<IPresetManagerSelectorHelper>;
  // Takes the same interface that Inject names; keep the two in step when dependencies change.
  explicit TPresetManagerSelectorHelperSession(std::shared_ptr<IPresetManagerSelectorHelper> helper);

  TSessionSection GetSection() const override { return TSessionSection::Windows; }
  bool LoadValues(const TSessionValues& values) override;
  bool SaveValues(TSessionValues& values) override;

private:
  // Shared ownership keeps the helper alive as long as this entry exists.
  std::shared_ptr<IPresetManagerSelectorHelper> FHelper;
};

void RegisterPresetManagerSelectorHelperSessionTypes();
