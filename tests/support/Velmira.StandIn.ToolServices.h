#pragma once
// Stand-ins of the services the tools use besides the documents: the preferences (a map of
// values, empty for an entry never set) and the cursor service (the not-allowed cursor for No,
// the cross for every other).

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/controls/OVT.FMX.Cursor.h"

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
  void Initialize() override {}
  TCursor Get(TCustomCursor cursor) const override { return cursor == TCustomCursor::No ? crNo : crCross; }
};
