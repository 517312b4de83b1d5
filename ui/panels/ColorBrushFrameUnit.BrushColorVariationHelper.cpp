/*
 * Fills the colour variability box with translated rows in enum order, so that a row index and a
 * TPaintCoreColorVariation ordinal are interchangeable.
 */
#include "ui/panels/ColorBrushFrameUnit.BrushColorVariationHelper.h"

#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"
#include "ui/controls/OVT.FMX.ComboBox.h"

#include <iterator>

namespace {

// Moving a text would change what a choice stores: "From Gradient" is row 3, which
// IndexToVariation casts to ordinal 3.
constexpr const char* ColorVariationHelperVariationTexts[] = {"In HSL", "In RGB", "From Color Set", "From Gradient"};

} // namespace

TBrushColorVariationHelper::TBrushColorVariationHelper(std::shared_ptr<ILocalization> localization) : FLocalization(std::move(localization)) {}

void TBrushColorVariationHelper::InitControl(TOVTComboBox* box) {
  if (!box)
    return;
  TBrushListItems items = BrushListItems(*FLocalization, ColorVariationHelperVariationTexts, 0, nullptr, TPaletteImages::Buttons);
  items.Replace = true;
  FillBrushListBox(*box, items);
  box->setMaxVisibleItems(int(std::size(ColorVariationHelperVariationTexts)));
}
