/*
 * Checks how the strongest pixel of a selection mask is classed as none, invisible or visible, and
 * which warning message follows from that class. Documents are opened in 8-bit or 16-bit mode with
 * a mask holding a single set pixel, then handed to the classifier or to the warning, whose
 * messages are caught and counted.
 */
#include "tools/selection/Velmira.Tools.Selection.Warning.h"

#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <gtest/gtest.h>

namespace {

using St = TSelectionState;

class SelectionToolWarning : public TViewToolTest {
protected:
  // A selection whose strongest pixel holds value (-1: no selection) in a document of the mode.
  TDocumentData& Document(TZTKColorMode mode, int value) {
    TDocumentData& data = *Services.Documents->Open(1, 70, 10, mode)->Data();
    if (value >= 0) {
      // The mask starts empty and one pixel far to the right, at column 66 of row 1, gets the
      // value, so a scan that stops short of the row's end would miss it.
      data.Selection().CreateMask({0, 0, 70, 3}, 0);
      TZTKBitmapHelper helper(data.Selection().Mask());
      if (mode == TZTKColorMode::RGB8)
        helper.FillRect(66, 1, 67, 2, TColorGray8(uint8_t(value)));
      else
        helper.FillRect(66, 1, 67, 2, TColorGray16(uint16_t(value)));
    }
    return data;
  }
};

TEST_F(SelectionToolWarning, TheStateFollowsTheStrongestPixelAndItsDepth) {
  struct TCase {
    TZTKColorMode Mode;
    int Value;
    St State;
  };
  // The limit is 128 in 8 bits and 16448 in 16 bits, the same share of full: 128 / 255 * 32768 is
  // about 16448. A mask of zeros counts as none, just like no mask.
  const TCase cases[] = {
      {TZTKColorMode::RGB8, -1, St::None},         {TZTKColorMode::RGB8, 0, St::None},
      {TZTKColorMode::RGB8, 127, St::Invisible},   {TZTKColorMode::RGB8, 128, St::Visible},
      {TZTKColorMode::RGB8, 255, St::Visible},     {TZTKColorMode::RGB16, 16447, St::Invisible},
      {TZTKColorMode::RGB16, 16448, St::Visible},  {TZTKColorMode::RGB16, 0, St::None},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(TSelectionToolWarning::SelectionState(Document(c.Mode, c.Value)), c.State);
  }
}

TEST_F(SelectionToolWarning, EachStateSendsItsMessageAndTheOverridesWin) {
  const auto none = Services.Catch<TSelectionToolNoneSelectedMessage>();
  const auto invisible = Services.Catch<TSelectionToolInvisibleMessage>();
  TSelectionToolWarning warning(Services.Messenger);
  struct TCase {
    const char* Name;
    int Value;
    bool NoneOverride, InvisibleOverride;
    std::size_t None, Invisible;
  };
  const TCase cases[] = {
      {"nothing selected", -1, false, false, 1, 0}, {"faint", 100, false, false, 0, 1},
      {"visible", 200, false, false, 0, 0},         {"none wins over visible", 200, true, false, 1, 0},
      {"invisible asked for", 200, false, true, 0, 1}, {"none over invisible", 100, true, true, 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The catchers outlive the loop, so they are emptied to count this case alone.
    none->clear();
    invisible->clear();
    // The none override is decided first: with both set, only the none message is sent.
    warning.Show(Document(TZTKColorMode::RGB8, c.Value), c.NoneOverride, c.InvisibleOverride);
    EXPECT_EQ(none->size(), c.None);
    EXPECT_EQ(invisible->size(), c.Invisible);
  }
}

}  // namespace
