/*
 * Decides which tool temporarily takes a canvas mouse event, using an ordered list of tests over
 * buttons, modifiers and the key held. Each test first asks the active tool whether it offers the
 * switch and whether it is busy, then compares the event. GetTool returns the first match, so the
 * order of the list is part of the behaviour.
 */
#include "ui/mainwindow/MainformUnit.ToolsHelper.BestTool.h"

#include "core/contracts/Velmira.Interfaces.PaintingTool.h"

namespace {

using S = TShiftStateFlag;

constexpr char16_t SpaceChar = u' ';
constexpr uint16_t SpaceKey = 32;

TToolOption WhileInUseOption(TBestToolName toolName) {
  switch (toolName) {
  case TBestToolName::Hand: return TToolOption::SupportsDragWhileInUse;
  case TBestToolName::Zoom: return TToolOption::SupportsZoomWhileInUse;
  case TBestToolName::RotateView: return TToolOption::SupportsRotateViewWhileInUse;
  }
  return TToolOption::SupportsDragWhileInUse;
}

// The modifiers must match exactly: an additional Shift makes an Alt click fail the Dropper test.
bool LeftWith(const TToolMouseEventData& data, TShiftState shift) {
  return data.Button == TMouseButton::Left && data.Shift == shift;
}

} // namespace

TToolsHelperBestTool::TToolsHelperBestTool(std::shared_ptr<ITools> tools, std::shared_ptr<IPreferences> preferences)
    : FTools(std::move(tools)), FPreferences(std::move(preferences)) {
  // Zoom has to stand before Move: Ctrl and a left click with space held satisfies both tests, and
  // Move would take it otherwise. The tests capture this, so a copied or moved object would carry
  // tests that still point to the old one.
  FBestToolDecider = {
      {TToolName::Dropper,
       [this](const TToolMouseEventData& data) {
         return ActiveSupports(TToolOption::SupportsDropColor) && !ToolInUseOrIsPainting() &&
                LeftWith(data, {S::Alt, S::Left});
       }},
      {TToolName::RotateView,
       [this](const TToolMouseEventData& data) {
         return Usable(TToolOption::SupportsRotateView, TBestToolName::RotateView) &&
                LeftWith(data, {S::Shift, S::Left}) && data.KeyChar == SpaceChar;
       }},
      {TToolName::Hand,
       [this](const TToolMouseEventData& data) {
         if (!Usable(TToolOption::SupportsDrag, TBestToolName::Hand))
           return false;
         // The preference is read at each event, so a change applies at once; a value that is not
         // a boolean counts as off.
         const TVariantValue thirdButton = FPreferences->GetValue(TPreferencesEntry::UseThirdMouseButton);
         const bool middleDrag = thirdButton.IsBoolean() && thirdButton.AsBoolean() &&
                                 data.Button == TMouseButton::Middle && data.Shift == TShiftState{S::Middle};
         return middleDrag || (LeftWith(data, {S::Left}) && data.KeyChar == SpaceChar);
       }},
      {TToolName::Zoom,
       [this](const TToolMouseEventData& data) {
         return Usable(TToolOption::SupportsZoom, TBestToolName::Zoom) && data.Key == SpaceKey &&
                (LeftWith(data, {S::Ctrl, S::Left}) || LeftWith(data, {S::Alt, S::Ctrl, S::Left}));
       }},
      {TToolName::Move,
       [this](const TToolMouseEventData& data) {
         return ActiveSupports(TToolOption::SupportsMove) && !ToolInUseOrIsPainting() &&
                LeftWith(data, {S::Ctrl, S::Left});
       }},
  };
}

TToolName TToolsHelperBestTool::GetTool(const TToolMouseEventData& data) const {
  for (const auto& [tool, accepts] : FBestToolDecider) {
    if (accepts(data))
      return tool;
  }
  return TToolName::Unknown;
}

bool TToolsHelperBestTool::ActiveSupports(TToolOption option) const {
  const std::shared_ptr<ITool> active = FTools->GetActive();
  return active && active->GetOptions().Contains(option);
}

bool TToolsHelperBestTool::ActiveToolInUseSupportsBestTool(TBestToolName toolName) const {
  return ActiveSupports(WhileInUseOption(toolName));
}

bool TToolsHelperBestTool::Usable(TToolOption option, TBestToolName toolName) const {
  // For a busy tool, offering the switch is not enough; it must also allow it while in use.
  return ActiveSupports(option) && (!ToolInUseOrIsPainting() || ActiveToolInUseSupportsBestTool(toolName));
}

bool TToolsHelperBestTool::ToolInUseOrIsPainting() const {
  const std::shared_ptr<ITool> active = FTools->GetActive();
  if (!active)
    return false;
  if (active->GetInUse())
    return true;
  // A tool that is not marked in use can still be painting, so both states are asked.
  const std::shared_ptr<IPaintingTool> painting = ToolFacet<IPaintingTool>(active);
  return painting && painting->GetIsPainting();
}
