/*
 * Sorts a selection into none, hidden or normal by the largest value in its mask, and sends at
 * most one message about it. Show takes the mask from the document, has StrongestMaskValue scan it
 * row by row, and compares the result with the threshold for the mask's depth. The overrides
 * change the message alone, not the value returned.
 */
#include "app/standins/Velmira.StandIn.SelectionToolWarning.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace StandIn {

TSelectionToolWarning::TSelectionToolWarning(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}

int32_t TSelectionToolWarning::StrongestMaskValue(const TZTKBitmap& mask) {
  if (mask.Empty())
    return 0;
  const bool wide = mask.Bpp() == 2;
  TZTKBitmapHelper helper(const_cast<TZTKBitmap&>(mask));
  std::vector<uint8_t> row(std::size_t(mask.Width()) * std::size_t(mask.Bpp()));
  int32_t strongest = 0;
  for (int32_t y = 0; y < mask.Height(); ++y) {
    helper.ReadHorzLine(0, y, mask.Width(), row.data());
    if (wide) {
      const auto* values = reinterpret_cast<const uint16_t*>(row.data());
      // The range counts pixels, not bytes. max_element returns the end of an empty range, so the
      // dereference needs at least one pixel in the row.
      strongest = std::max<int32_t>(strongest, *std::max_element(values, values + mask.Width()));
    } else {
      strongest = std::max<int32_t>(strongest, *std::max_element(row.begin(), row.end()));
    }
  }
  return strongest;
}

TSelectionContent TSelectionToolWarning::Show(TDocumentData& document, bool noneOverride, bool invisibleOverride) {
  TSelectionContent content = TSelectionContent::None;
  if (document.Selection().IsPresent()) {
    const TZTKBitmap& mask = document.Selection().Mask();
    const int32_t strongest = StrongestMaskValue(mask);
    // In an 8-bit mask a strongest value of 127 gives Hidden and 128 gives Normal; 0 leaves the
    // content at None.
    if (strongest > 0)
      content = strongest < (mask.Bpp() == 2 ? VisibleMask16 : VisibleMask8) ? TSelectionContent::Hidden
                                                                             : TSelectionContent::Normal;
  }
  // noneOverride is tested first, so it wins when both overrides are set. A Normal selection is
  // then announced as none, while Normal is still returned.
  if (content == TSelectionContent::None || noneOverride) {
    TLog<TSelectionToolWarning>::Info("Nothing is selected");
    FMessenger->SendMessage(this, TSelectionToolNoneSelectedMessage());
  } else if (content == TSelectionContent::Hidden || invisibleOverride) {
    TLog<TSelectionToolWarning>::Info("Selection is invisible");
    FMessenger->SendMessage(this, TSelectionToolInvisibleMessage());
  }
  return content;
}

} // namespace StandIn
