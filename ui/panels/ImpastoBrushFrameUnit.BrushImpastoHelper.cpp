/*
 * Fills the two impasto combo boxes with translated rows whose positions double as enum ordinals,
 * which is what the index conversions in the header rely on.
 */
#include "ui/panels/ImpastoBrushFrameUnit.BrushImpastoHelper.h"

#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"
#include "ui/controls/OVT.FMX.ComboBox.h"

#include <iterator>

namespace {

// Row order is the stored value: picking "Depth", row 1, stores ordinal 1. IndexToDrawTo has the
// count 3 written out, so a further text needs that bound raised too.
constexpr const char* ImpastoHelperDrawToTexts[] = {"Color", "Depth", "Color And Depth"};
constexpr const char* ImpastoHelperMethodTexts[] = {"Uniform", "Erase"};

} // namespace

TBrushImpastoHelper::TBrushImpastoHelper(std::shared_ptr<ILocalization> localization) : FLocalization(std::move(localization)) {}

void TBrushImpastoHelper::InitDrawToControl(TOVTComboBox* box) {
  if (!box)
    return;
  TBrushListItems items = BrushListItems(*FLocalization, ImpastoHelperDrawToTexts, 0, nullptr, TPaletteImages::Buttons);
  items.Replace = true;
  FillBrushListBox(*box, items);
  box->setMaxVisibleItems(int(std::size(ImpastoHelperDrawToTexts)));
}

void TBrushImpastoHelper::InitMethodControl(TOVTComboBox* box) {
  if (!box)
    return;
  TBrushListItems items = BrushListItems(*FLocalization, ImpastoHelperMethodTexts, 0, nullptr, TPaletteImages::Buttons);
  items.Replace = true;
  FillBrushListBox(*box, items);
  box->setMaxVisibleItems(int(std::size(ImpastoHelperMethodTexts)));
}
