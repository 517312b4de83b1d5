#pragma once
// A fonts manager that lists no font, for commands and plug-ins that need one but never draw text.

#include "core/contracts/Velmira.Interfaces.FontsManager.h"

class TNoFonts : public IFontsManager {
public:
  void Initialize() override {}
  int32_t Count() override { return 0; }
  TFontsManagerFont GetFont(const QString&) override { return {}; }
  TFontsManagerFont GetFont(int32_t) override { return {}; }
  int32_t IndexOf(const QString&) override { return -1; }
};
