#pragma once
// Keeps the colour history's state in section Colors of the session.

#include "app/services/Velmira.ServiceSessionEntry.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"

class TColorsHistorySession : public TServiceSessionEntry<IColorsHistory, TSessionSection::Colors> {
public:
  using TServiceSessionEntry::TServiceSessionEntry;
};

void RegisterColorsHistorySessionTypes();
