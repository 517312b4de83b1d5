/*
 * Pins down the value types the engine builds on: rectangle sizes and intersection, shared
 * corners, matrix layout, rounding order and the identity coordinate transform. The cases favour
 * edges, such as empty, inverted and full-range rectangles.
 */
#include "engine/ZTK.CoordXForm.h"
#include "engine/base/ZTK.Types.h"

#include <gtest/gtest.h>

TEST(ZTKTypes, RectWidthHeightAndEmptiness) {
  const TRect r{2, 3, 10, 7};
  EXPECT_EQ(r.Width(), 8);
  EXPECT_EQ(r.Height(), 4);
  EXPECT_FALSE(r.IsEmpty());
  EXPECT_TRUE((TRect{5, 5, 5, 9}.IsEmpty()));
  // A far side before the near one also counts as empty, not only a side of length zero.
  EXPECT_TRUE((TRect{5, 5, 9, 4}.IsEmpty()));
}

TEST(ZTKTypes, RectSpansBeyondTheThirtyTwoBitRange) {
  const TRect full{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  // INT32_MAX - INT32_MIN is 2^32 - 1, which needs a 64-bit result; an inverted rectangle gives
  // the same amount negative.
  EXPECT_EQ(full.Width(), 4294967295);
  EXPECT_EQ(full.Height(), 4294967295);
  EXPECT_EQ((TRect{-1, 0, INT32_MAX, 1}.Width()), int64_t(1) << 31);
  EXPECT_EQ((TRect{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}.Height()), -4294967295);
}

// Rectangles with a gap between them give all zeros, while those sharing an edge keep their
// position with a width of 0. Both results are empty, but only the second says where they met.
TEST(ZTKTypes, IntersectRect) {
  struct TCase {
    const char* name;
    TRect a, b, expected;
  };
  const TCase cases[] = {
      {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}},
      {"contained", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
      {"apart horizontally", {0, 0, 10, 10}, {11, 0, 20, 10}, {0, 0, 0, 0}},
      {"apart vertically", {0, 0, 10, 10}, {0, 12, 10, 20}, {0, 0, 0, 0}},
      {"touching edge kept as is", {0, 0, 10, 10}, {10, 2, 20, 8}, {10, 2, 10, 8}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IntersectRect(c.a, c.b), c.expected);
  }
}

TEST(ZTKTypes, FloatRectCornersShareTheEdges) {
  TFloatRect r{1, 2, 3, 4};
  EXPECT_EQ(r.TopLeft(), (TFloatPoint{1, 2}));
  EXPECT_EQ(r.BottomRight(), (TFloatPoint{3, 4}));
  r.SetTopLeft({5, 6});
  r.SetBottomRight({7, 8});
  EXPECT_EQ(r, (TFloatRect{5, 6, 7, 8}));
}

TEST(ZTKTypes, MatrixElementIJIsAtThreeIPlusJ) {
  TFloatMatrix m;
  m(1, 2) = 7;
  m(2, 0) = 9;
  // Row 1, column 2 is at 3 * 1 + 2 = 5, and row 2, column 0 is at 6.
  EXPECT_EQ(m.E[5], 7);
  EXPECT_EQ(m.E[6], 9);
  // No padding is allowed, so these types can be handled as plain runs of floats.
  EXPECT_EQ(sizeof(TFloatMatrix), 9 * sizeof(float));
  EXPECT_EQ(sizeof(TVector3), 3 * sizeof(float));
}

TEST(ZTKTypes, RectRoundingOrder) {
  EXPECT_EQ(static_cast<int>(TRectRounding::Closest), 0);
  EXPECT_EQ(static_cast<int>(TRectRounding::Outside), 1);
  EXPECT_EQ(static_cast<int>(TRectRounding::Inside), 2);
}

TEST(ZTKCoordXForm, IdentityIsUnitScaleWithoutShift) {
  // Every field starts with a value other than the expected one, so a field left unwritten shows
  // up.
  TZTKCoordXForm xform{3, 4, 5, 6, 7, 8};
  IdentityXForm(xform);
  EXPECT_EQ(xform.ScaleX, 65536);
  EXPECT_EQ(xform.ScaleY, 65536);
  EXPECT_EQ(xform.ShiftX, 0);
  EXPECT_EQ(xform.ShiftY, 0);
  EXPECT_EQ(xform.RevScaleX, 65536);
  EXPECT_EQ(xform.RevScaleY, 65536);
}
