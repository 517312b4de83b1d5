/*
 * Fills a combo box with the translated merge mode texts for the Stroke panel, whose selected row
 * is then converted to and from the engine's attribute by ordinal.
 */
#include "ui/panels/StrokeBrushFrameUnit.BrushStrokeAttributeHelper.h"

#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"
#include "ui/controls/OVT.FMX.ComboBox.h"

#include <iterator>

namespace {

// The position in this table is the stored value, so the order must not change: row 2, "Multiply",
// is written as attribute 2.
constexpr const char* StrokeAttributeHelperAttributeTexts[] = {"Normal", "Darken", "Multiply", "Lighten", "Screen", "Difference", "Exclusion", "Color Burn", "Linear Burn", "Color Dodge", "Hard Light", "Soft Light", "Average", "Overlay"};

} // namespace

TBrushStrokeAttributeHelper::TBrushStrokeAttributeHelper(std::shared_ptr<ILocalization> localization) : FLocalization(std::move(localization)) {}

void TBrushStrokeAttributeHelper::InitControl(TOVTComboBox* box) {
  if (!box)
    return;
  TBrushListItems items = BrushListItems(*FLocalization, StrokeAttributeHelperAttributeTexts, 0, nullptr, TPaletteImages::Buttons);
  items.Replace = true;
  FillBrushListBox(*box, items);
  // As many visible rows as texts, so the list opens without scrolling.
  box->setMaxVisibleItems(int(std::size(StrokeAttributeHelperAttributeTexts)));
}
