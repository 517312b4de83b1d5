#pragma once
// The main window's tools helper for tests: the active tool takes a press unless the space
// character is held with only the left button down, which lends the press to the hand; a test
// says whether the active tool is busy and which view tools it allows meanwhile.

#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"

#include <memory>
#include <set>

class TStandInSpaceBarToolsHelper : public IToolsHelper {
public:
  explicit TStandInSpaceBarToolsHelper(std::shared_ptr<ITools> tools) : FTools(std::move(tools)) {}

  bool ToolInUseOrIsPainting() const override { return Busy; }
  bool ActiveToolInUseSupportsBestTool(TBestToolName name) const override { return AllowedWhileBusy.contains(name); }
  std::shared_ptr<IToolMouseEvents> GetBestToolMouseEvents(const TToolMouseEventData& data) const override {
    const bool space = data.Button == TMouseButton::Left && data.KeyChar == u' ' &&
                       data.Shift == TShiftState{TShiftStateFlag::Left};
    return ToolFacet<IToolMouseEvents>(space ? FTools->GetTool(TToolName::Hand) : FTools->GetActive());
  }

  bool Busy = false;
  std::set<TBestToolName> AllowedWhileBusy;

private:
  std::shared_ptr<ITools> FTools;
};
