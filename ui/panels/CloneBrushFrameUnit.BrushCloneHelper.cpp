/*
 * Fills the clone mode and clone method boxes with translated rows whose positions equal the enum
 * ordinals that the header's index conversions cast to and from.
 */
#include "ui/panels/CloneBrushFrameUnit.BrushCloneHelper.h"

#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"
#include "ui/controls/OVT.FMX.ComboBox.h"

#include <iterator>

namespace {

// Row order is the stored value: picking "Repeat Clone Source", row 2, makes IndexToMode return
// the mode with ordinal 2. The header checks against a literal 3, so a fourth text here needs that
// bound raised too.
constexpr const char* CloneHelperModeTexts[] = {"Default", "Repeat Edge Pixels", "Repeat Clone Source"};
constexpr const char* CloneHelperMethodTexts[] = {"Colors Only", "With Transparency"};

} // namespace

TBrushCloneHelper::TBrushCloneHelper(std::shared_ptr<ILocalization> localization) : FLocalization(std::move(localization)) {}

void TBrushCloneHelper::InitModeControl(TOVTComboBox* box) {
  if (!box)
    return;
  TBrushListItems items = BrushListItems(*FLocalization, CloneHelperModeTexts, 0, nullptr, TPaletteImages::Buttons);
  items.Replace = true;
  FillBrushListBox(*box, items);
  box->setMaxVisibleItems(int(std::size(CloneHelperModeTexts)));
}

void TBrushCloneHelper::InitMethodControl(TOVTComboBox* box) {
  if (!box)
    return;
  TBrushListItems items = BrushListItems(*FLocalization, CloneHelperMethodTexts, 0, nullptr, TPaletteImages::Buttons);
  items.Replace = true;
  FillBrushListBox(*box, items);
  box->setMaxVisibleItems(int(std::size(CloneHelperMethodTexts)));
}
