#pragma once
// The seven settings of the stamp's fixed brush, kept in the session under "Stamp.<setting>":
// the shared five, the jitter rate and what the clone does where the source runs out.

#include "core/contracts/Velmira.Interfaces.StampTool.h"
#include "tools/Velmira.Tools.Painting.FixedBrush.h"

class TStampToolSettings : public TPaintingToolFixedBrushSettings<TStampToolProfile> {
public:
  TStampToolSettings() : TPaintingToolFixedBrushSettings(QStringLiteral("Stamp.")) {}

  uint8_t GetJitter() const { return FJitter; }
  void SetJitter(uint8_t value) { FJitter = value; }
  TPaintCoreCloneMode GetMode() const { return FMode; }
  void SetMode(TPaintCoreCloneMode value) { FMode = value; }

  void LoadFromSession(const TSessionValues& values);
  void SaveToSession(TSessionValues& values) const;

private:
  std::atomic<uint8_t> FJitter{0};
  std::atomic<TPaintCoreCloneMode> FMode{TPaintCoreCloneMode::SourceAreaOnly};
};
