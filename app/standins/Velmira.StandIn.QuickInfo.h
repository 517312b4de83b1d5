#pragma once
// Stand-in for the quick-info popup until the palettes bring it: the text shows as a tool tip
// at the pointer. Main thread only, as the tools call it.

#include "core/contracts/Velmira.Interfaces.QuickInfo.h"

namespace StandIn {

class TStandInQuickInfo : public IQuickInfo {
public:
  void Show(TQuickInfoStyle style, TQuickInfoContent content) override;
  void Update() override;
  void Hide() override;

private:
  TQuickInfoContent FContent;
};

} // namespace StandIn

void RegisterStandInQuickInfoTypes();
