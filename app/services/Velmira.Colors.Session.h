#pragma once
// Keeps the colours service's state in section Colors of the session.

#include "app/services/Velmira.ServiceSessionEntry.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"

class TColorsSession : public TServiceSessionEntry<IColors, TSessionSection::Colors> {
public:
  using TServiceSessionEntry::TServiceSessionEntry;
};

void RegisterColorsSessionTypes();
