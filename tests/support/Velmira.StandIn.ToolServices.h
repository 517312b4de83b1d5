#pragma once
// Stand-ins of the services the tools use besides the documents: the preferences (a map of
// values, empty for an entry never set) and the cursor service (the Qt cursor shape of each
// cursor shape, as the program's Qt platform answers them).

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tools/Velmira.Tools.InputAdapters.h"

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

class TStandInCustomCursor : public ICustomCursor {
public:
  TPlatformCursor Get(TCustomCursor cursor) override { return TPlatformCursor(CursorShapeOf(cursor)); }
};
