// The feather against the steps it stands for: the selection's mask widened by the margin,
// blurred by TBitmapBlur::Blur and trimmed. Mask, location and progress must agree exactly.

#include "document/Core.Selection.Feather.h"

#include "core/bitmap/Core.Bitmap.Blur.h"
#include "engine/ZTK.Selection.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct TFeatherCase {
  const char* Name;
  TZTKColorMode Mode;
  int32_t Width, Height;
  TFloatRect Location;  // right and bottom follow from the size
  int32_t Radius;
  bool Faint;  // values so small that the blur leaves nothing
  int32_t EmptyColumns = 0;  // on the left, beyond the blur's reach
};

// Uneven values with an empty corner and a full block, so that trim and blur both have work.
uint16_t PatternValue(int32_t x, int32_t y, bool faint, uint16_t full) {
  if (faint) return (x + y) % 7 == 0 ? 1 : 0;
  if (x < 9 && y < 6) return 0;
  if (x > 20 && x < 60 && y > 10 && y < 40) return full;
  return uint16_t((uint32_t(x) * 37u + uint32_t(y) * 91u) % (uint32_t(full) + 1));
}

// The feather spelled out with the selection's own mask operations.
TFloatRect ReferenceFeather(TZTKBitmap& mask, TFloatRect location, int32_t radius, std::vector<uint8_t>& percents) {
  const float m = float(TSelectionFeather::Margin(radius));
  location = ResizeMaskBitmap(mask, location,
                              {location.Left - m, location.Top - m, location.Right + m, location.Bottom + m}, false);
  TBitmapBlur::Blur(mask, float(radius), [&](uint8_t percent) { percents.push_back(percent); });
  location = TrimMaskBitmap(mask, location);
  location.Right = location.Left + float(mask.Width());
  location.Bottom = location.Top + float(mask.Height());
  return location;
}

template <class P>
void ExpectSamePixels(const TZTKBitmap& actual, const TZTKBitmap& expected) {
  const std::vector<P> a = ReadPixels<P>(actual), e = ReadPixels<P>(expected);
  ASSERT_EQ(a.size(), e.size());
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); ++i) differing += a[i] != e[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
}

class SelectionFeatherTest : public TDocumentTest {
protected:
  // The selection of the case, written into the document's selection and into a bitmap of
  // its own for the reference.
  void Select(const TFeatherCase& c, TZTKBitmap& reference) {
    NewDocument(300, 200, c.Mode);
    Doc->Selection().CreateMask({0, 0, c.Width, c.Height}, 32768);
    TZTKSelection& selection = Doc->Data().Selection();
    reference.SetSize(c.Width, c.Height, selection.Mask().ColorFormat());
    for (TZTKBitmap* mask : {&selection.Mask(), &reference}) {
      if (mask->ColorFormat() == TZTKColorFormat::Gray8)
        WritePixels<uint8_t>(*mask, [&](int32_t x, int32_t y) {
          return uint8_t(x < c.EmptyColumns ? 0 : PatternValue(x, y, c.Faint, 255));
        });
      else
        WritePixels<uint16_t>(*mask, [&](int32_t x, int32_t y) {
          return uint16_t(x < c.EmptyColumns ? 0 : PatternValue(x, y, c.Faint, 32768));
        });
    }
    selection.SetLocation({c.Location.Left, c.Location.Top, c.Location.Left + float(c.Width),
                           c.Location.Top + float(c.Height)});
  }

  // Feathers the case's selection and checks it against the reference steps.
  void ExpectLikeTheReference(const TFeatherCase& c) {
    SCOPED_TRACE(c.Name);
    TZTKBitmap expected;
    Select(c, expected);
    TZTKSelection& selection = Doc->Data().Selection();
    std::vector<uint8_t> expectedPercents, percents;
    const TFloatRect location = ReferenceFeather(expected, selection.Location(), c.Radius, expectedPercents);

    TSelectionFeather feather(*Doc);
    feather.OnProgress() = [&](uint8_t percent) { percents.push_back(percent); };
    ASSERT_TRUE(feather.Feather(c.Radius));

    EXPECT_EQ(selection.Location(), location);
    EXPECT_EQ(percents, expectedPercents);
    ASSERT_EQ(selection.Mask().Width(), expected.Width());
    ASSERT_EQ(selection.Mask().Height(), expected.Height());
    ASSERT_EQ(selection.Mask().ColorFormat(), expected.ColorFormat());
    EXPECT_EQ(selection.Valid(), !c.Faint);
    if (expected.ColorFormat() == TZTKColorFormat::Gray8)
      ExpectSamePixels<uint8_t>(selection.Mask(), expected);
    else
      ExpectSamePixels<uint16_t>(selection.Mask(), expected);
  }
};

TEST_F(SelectionFeatherTest, MatchesWideningBlurringAndTrimmingTheMask) {
  using M = TZTKColorMode;
  const TFeatherCase cases[] = {
      {"Gray8 radius 4", M::RGB8, 150, 90, {30, 20, 0, 0}, 4, false},
      {"Gray16 radius 4", M::RGB16, 150, 90, {30, 20, 0, 0}, 4, false},
      {"Gray16 radius 1", M::RGB16, 150, 90, {30, 20, 0, 0}, 1, false},
      {"Gray8 radius 10 at a negative place", M::RGB8, 130, 70, {-7, -3, 0, 0}, 10, false},
      {"Gray16 between pixels", M::RGB16, 150, 90, {10.5f, 4.25f, 0, 0}, 6, false},
      {"Gray8 between pixels", M::RGB8, 77, 65, {3.5f, 2.5f, 0, 0}, 3, false},
      {"Gray16 radius beyond the mask", M::RGB16, 40, 30, {5, 5, 0, 0}, 60, false},
      {"Gray8 small mask", M::RGB8, 12, 8, {100, 100, 0, 0}, 2, false},
      {"Gray16 radius 0", M::RGB16, 150, 90, {30, 20, 0, 0}, 0, false},
      {"Gray8 negative radius", M::RGB8, 150, 90, {30, 20, 0, 0}, -3, false},
      {"Gray8 blurred away", M::RGB8, 100, 80, {0, 0, 0, 0}, 5, true},
      // Large enough for bands along the edges to find the bounds before the blur.
      {"Gray16 large", M::RGB16, 600, 420, {30, 20, 0, 0}, 2, false},
      {"Gray8 large at a negative place", M::RGB8, 910, 700, {-40, -7, 0, 0}, 3, false},
      {"Gray16 large radius 1", M::RGB16, 600, 420, {0, 0, 0, 0}, 1, false},
      {"Gray8 large between pixels", M::RGB8, 600, 420, {10.5f, 4.5f, 0, 0}, 2, false},
      {"Gray16 large blurred away", M::RGB16, 600, 420, {0, 0, 0, 0}, 2, true},
      {"Gray16 large with an empty edge", M::RGB16, 600, 420, {30, 20, 0, 0}, 2, false, 40},
  };
  for (const TFeatherCase& c : cases) ExpectLikeTheReference(c);
}

// The rows are blurred in runs on several threads: large masks, kept whole or written
// straight into the new mask's tiles.
class SelectionFeatherThreads : public SelectionFeatherTest {};

TEST_F(SelectionFeatherThreads, RunsOfRowsMatchTheReference) {
  using M = TZTKColorMode;
  const TFeatherCase cases[] = {
      {"Gray16 written straight into the mask", M::RGB16, 900, 700, {30, 20, 0, 0}, 3, false},
      {"Gray8 kept whole", M::RGB8, 640, 600, {-5, 9, 0, 0}, 2, false, 40},
  };
  for (const TFeatherCase& c : cases) ExpectLikeTheReference(c);
}

}  // namespace
