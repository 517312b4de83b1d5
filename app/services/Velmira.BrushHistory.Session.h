#pragma once
// Keeps the brush history's state in section Presets of the session.

#include "app/services/Velmira.ServiceSessionEntry.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"

class TBrushHistorySession : public TServiceSessionEntry<IBrushHistory, TSessionSection::Presets> {
public:
  using TServiceSessionEntry::TServiceSessionEntry;
};

void RegisterBrushHistorySessionTypes();
