#pragma once
// Stand-ins of the services the tools use besides the documents: the preferences and the
// cursor service (the not-allowed cursor for No, the cross for every other).

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/controls/OVT.FMX.Cursor.h"

class TStandInCustomCursor : public ICustomCursor {
public:
  void Initialize() override {}
  TCursor Get(TCustomCursor cursor) const override { return cursor == TCustomCursor::No ? crNo : crCross; }
};
