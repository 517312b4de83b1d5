#pragma once
// Preferences for tests: a map of values, empty for an entry never set; nothing is stored.

#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <map>

class TStandInPreferences : public IPreferences {
public:
  bool LoadFrom(const QString&) override { return false; }
  bool SaveTo(const QString&) override { return false; }
  TVariantValue GetValue(TPreferencesEntry entry) const override {
    const auto found = FValues.find(entry);
    return found != FValues.end() ? found->second : TVariantValue();
  }
  void SetValue(TPreferencesEntry entry, const TVariantValue& value) override { FValues[entry] = value; }

private:
  std::map<TPreferencesEntry, TVariantValue> FValues;
};
