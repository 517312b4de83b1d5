#pragma once
// Stand-in for the brush library until it is built: it knows every variant, so the brush
// history keeps what the session holds; it remembers which variant was made active.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"

class TStandInBrushLibrary : public IBrushLibrary {
public:
  bool HasVariant(const QUuid& id) override;
  QUuid GetActiveVariant() override { return FActive; }
  void SetActiveVariant(const QUuid& id) override { FActive = id; }

private:
  QUuid FActive;
};

void RegisterStandInBrushLibraryTypes();
