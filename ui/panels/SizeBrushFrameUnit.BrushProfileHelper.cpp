#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"

#include "core/Core.TypesRegistry.h"
#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* ProfileNames[] = {"Medium Profile",     "Dull Profile", "Linear Profile",
                                        "Watercolor Profile", "1-Pixel Edge", "Soft Profile"};
// The profile of each row.
constexpr TPaintCoreBrushProfile Profiles[] = {TPaintCoreBrushProfile::Medium,     TPaintCoreBrushProfile::Dull,
                                               TPaintCoreBrushProfile::Linear,     TPaintCoreBrushProfile::WaterColor,
                                               TPaintCoreBrushProfile::PixelEdge, TPaintCoreBrushProfile::Soft};
static_assert(std::size(ProfileNames) == std::size(Profiles));

} // namespace

TBrushProfileHelper::TBrushProfileHelper(std::shared_ptr<ILocalization> localization,
                                         std::vector<std::shared_ptr<IPaletteImages>> images)
    : FLocalization(std::move(localization)), FImages(images.empty() ? nullptr : std::move(images.back())) {}

template <class TBox>
void TBrushProfileHelper::Init(TBox* box) {
  if (!box)
    return;
  TBrushListItems items =
      BrushListItems(*FLocalization, ProfileNames, ItemWidth, FImages.get(), TPaletteImages::Profiles);
  items.Replace = true;
  FillBrushListBox(*box, items);
}

void TBrushProfileHelper::InitControl(TOVTExpressionComboBox* box) { Init(box); }
void TBrushProfileHelper::InitControl(TOVTComboBox* box) { Init(box); }

int TBrushProfileHelper::ProfileToIndex(TPaintCoreBrushProfile profile) {
  if (profile > TPaintCoreBrushProfile::Flat)
    return -1;
  const auto found = std::find(std::begin(Profiles), std::end(Profiles), profile);
  return found != std::end(Profiles) ? int(found - std::begin(Profiles)) : 0;
}

TPaintCoreBrushProfile TBrushProfileHelper::IndexToProfile(int index) {
  if (index < 0 || size_t(index) >= std::size(Profiles))
    throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
  return Profiles[size_t(index)];
}
