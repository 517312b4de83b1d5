#pragma once
// Stand-in for the brush library until it is built: it knows every variant, so the brush
// history keeps what the session holds.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"

class TStandInBrushLibrary : public IBrushLibrary {
public:
  bool HasVariant(const QUuid& id) override;
};

void RegisterStandInBrushLibraryTypes();
