#pragma once
// The six settings of the eraser's fixed brush, kept in the session under "Eraser.<setting>":
// the shared five and whether impasto depth is erased too.

#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "tools/Velmira.Tools.Painting.FixedBrush.h"

class TEraserToolSettings : public TPaintingToolFixedBrushSettings<TEraserToolProfile> {
public:
  TEraserToolSettings() : TPaintingToolFixedBrushSettings(QStringLiteral("Eraser.")) {}

  bool GetImpasto() const { return FImpasto; }
  void SetImpasto(bool value) { FImpasto = value; }

  void LoadFromSession(const TSessionValues& values);
  void SaveToSession(TSessionValues& values) const;

private:
  std::atomic<bool> FImpasto{true};
};
