#pragma once
// Keeps the stylus's brush variants in section Stylus of the session.

#include "app/services/Velmira.ServiceSessionEntry.h"
#include "core/contracts/Velmira.Interfaces.Stylus.h"

class TStylusSession : public TServiceSessionEntry<IStylus, TSessionSection::Stylus> {
public:
  using TServiceSessionEntry::TServiceSessionEntry;
};

void RegisterStylusSessionTypes();
