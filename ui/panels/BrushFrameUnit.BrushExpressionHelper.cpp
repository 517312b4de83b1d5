/*
 * Fills expression boxes with translated names and converts between a controller and its row. One
 * name table serves both jobs: its order gives the rows and its length bounds the conversions.
 */
#include "ui/panels/BrushFrameUnit.BrushExpressionHelper.h"

#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"

#include <iterator>

namespace {

// A row number is the controller's numeric value, so the order must follow the enum: row 1,
// Pressure, is the controller of value 1. The texts are also the keys given to the translation.
constexpr const char* ExpressionNames[] = {"None",       "Pressure", "Random",  "Direction",
                                           "Sequential", "Speed",    "Growing", "Shrinking"};
constexpr int ExpressionCount = int(std::size(ExpressionNames));

} // namespace

// The last entry wins when there are several image services; with none, FImages is null and the
// rows get no images.
TBrushExpressionHelper::TBrushExpressionHelper(std::shared_ptr<ILocalization> localization,
                                               std::vector<std::shared_ptr<IPaletteImages>> images)
    : FLocalization(std::move(localization)), FImages(images.empty() ? nullptr : std::move(images.back())) {}

template <class TBox>
void TBrushExpressionHelper::Init(TBox* box) {
  if (!box)
    return;
  FillBrushListBox(*box, BrushListItems(*FLocalization, ExpressionNames, ItemWidth, FImages.get(),
                                        TPaletteImages::Expressions));
}

void TBrushExpressionHelper::InitControl(TOVTExpressionComboBox* box) { Init(box); }
void TBrushExpressionHelper::InitControl(TOVTComboBox* box) { Init(box); }

// With eight names, value 7 gives row 7 and value 8 gives -1.
int TBrushExpressionHelper::InputToIndex(TPaintCoreInputController controller) {
  const int index = int(controller);
  return index < ExpressionCount ? index : -1;
}

TPaintCoreInputController TBrushExpressionHelper::IndexToInput(int index) {
  return index >= 0 && index < ExpressionCount ? TPaintCoreInputController(index) : TPaintCoreInputController::None;
}
