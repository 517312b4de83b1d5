/*
 * Fills the outline colour box with translated rows in the enum order that ColorToIndex and
 * IndexToColor rely on.
 */
#include "ui/panels/ColorizeBrushFrameUnit.BrushColoringHelper.h"

#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"
#include "ui/controls/OVT.FMX.ComboBox.h"

#include <iterator>

namespace {

// Each position is the stored ordinal, so "Background Color" is 2; a new text also needs the
// literal bound 3 in IndexToColor raised.
constexpr const char* ColoringHelperColorTexts[] = {"Black", "Gray", "Background Color"};

} // namespace

TBrushColoringHelper::TBrushColoringHelper(std::shared_ptr<ILocalization> localization) : FLocalization(std::move(localization)) {}

void TBrushColoringHelper::InitControl(TOVTComboBox* box) {
  if (!box)
    return;
  TBrushListItems items = BrushListItems(*FLocalization, ColoringHelperColorTexts, 0, nullptr, TPaletteImages::Buttons);
  items.Replace = true;
  FillBrushListBox(*box, items);
  box->setMaxVisibleItems(int(std::size(ColoringHelperColorTexts)));
}
