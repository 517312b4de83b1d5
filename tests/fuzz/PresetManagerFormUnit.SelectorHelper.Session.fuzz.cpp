// Feeds arbitrary name/value sets to the preset pickers' session entry. The input is UTF-8 text:
// lines alternate between a name and its value. After loading, every drop-down side is a number
// within the selector's minimum and the largest side, whatever the texts held; what the entry
// saves loads again to the same saved set.

#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.Session.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.h"
#include "tests/fuzz/SessionFuzzValues.h"


#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void CheckSides(TPresetManagerSelectorHelper& helper) {
  for (size_t i = 0; i < TPresetManagerSelectorHelper::SelectorCount; ++i) {
    const auto selector = TPresetManagerSelector(i);
    if (selector == TPresetManagerSelector::Variant)
      continue;
    const QSizeF size = helper.GetSize(selector);
    const QSize minimum = helper.GetMinSize(selector);
    for (const auto& [side, least] : {std::pair{size.width(), minimum.width()}, {size.height(), minimum.height()}})
      if (!std::isfinite(side) || side < least || side > TPresetManagerSelectorHelper::MaxSessionSide ||
          side != std::floor(side))
        std::abort();
    const int32_t style = helper.GetStyle(selector);
    if (style < 0 || style > int32_t(TOVTPresetViewStyle::Detailed))
      std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TSessionValues values = FuzzSessionValues(data, size);
  // Loading and saving never reach the menus' services.
  auto helper = std::make_shared<TPresetManagerSelectorHelper>([]() -> TPresetMenuServices { std::abort(); });
  TPresetManagerSelectorHelperSession session(helper);
  if (!session.LoadValues(values))
    std::abort();
  CheckSides(*helper);
  TSessionValues saved;
  session.SaveValues(saved);
  session.LoadValues(saved);
  TSessionValues again;
  session.SaveValues(again);
  if (saved != again)
    std::abort();
  return 0;
}
