/*
 * Checks the gradient's data: conversion of several colour formats to float channels, and the list
 * of segments with its search, splitting, copying and index checks. A segment has a left, middle
 * and right position between two colours. Searching and splitting take a position along the
 * gradient, while insertion and access take an index into the list.
 */
#include "document/gradient/Core.Gradient.h"

#include "core/Core.TypesRegistry.h"

#include <gtest/gtest.h>

namespace {

const TGradientColor SegmentRed{1, 0, 0, 1}, SegmentGreen{0, 1, 0, 1}, SegmentBlue{0, 0, 1, 1};

TEST(GradientColorTest, ConvertsThroughTheSixteenBitScale) {
  // The first byte is blue, so 255 lands in the third channel. 128 goes through 16448 of 32768,
  // which is 0.501953125 and not quite 128 / 255.
  EXPECT_EQ(TGradientColor::FromColorRGB8({255, 128, 0}), (TGradientColor{0.0f, 0.501953125f, 1.0f, 1.0f}));
  EXPECT_EQ(TGradientColor::FromColorRGBA16({32768, 32768, 32768, 32768}), (TGradientColor{1, 1, 1, 1}));
  EXPECT_EQ(TGradientColor::FromColorRGBA8({0, 0, 255, 128}), (TGradientColor{1, 0, 0, 0.501953125f}));
  // The highest byte is the alpha: 0x80 gives 0.501953125, and the 0xFF after it is red.
  EXPECT_EQ(TGradientColor::FromAlphaColor(0x80FF0000u), (TGradientColor{1, 0, 0, 0.501953125f}));
  EXPECT_EQ(TGradientColor::Empty(), (TGradientColor{0, 0, 0, 0}));
}

TEST(GradientDataTest, DefaultIsAnEmptyPlainLinearGradient) {
  const TGradientData g = TGradientData::CreateDefault();
  EXPECT_EQ(g.Typ, TGradientType::Linear);
  EXPECT_EQ(g.Angle, 0);
  EXPECT_EQ(g.BlendMode, TGradientBlendMode::Plain);
  EXPECT_EQ(g.FindSegment(0.5f), -1);
}

TEST(GradientDataTest, FindSegmentClampsAndPrefersTheEarlierSegment) {
  TGradientData g = TGradientData::CreateDefault();
  g.AddSegment(0, 0.2f, 0.4f, SegmentRed, SegmentGreen, TGradientSegmentStyle::Linear);
  g.AddSegment(0.4f, 0.7f, 1, SegmentGreen, SegmentBlue, TGradientSegmentStyle::Linear);
  struct Case {
    float Position;
    int32_t Index;
  };
  // Positions are clamped first, so 1.7 finds the last segment and -3 the first. 0.4 belongs to
  // both segments and the earlier wins; NaN is treated as 0.
  for (const Case c : {Case{1.7f, 1}, {1, 1}, {-3, 0}, {0, 0}, {0.4f, 0}, {0.41f, 1}, {std::nanf(""), 0}})
    EXPECT_EQ(g.FindSegment(c.Position), c.Index) << c.Position;
  TGradientData gap = TGradientData::CreateDefault();
  gap.AddSegment(0, 0.1f, 0.2f, SegmentRed, SegmentGreen, TGradientSegmentStyle::Linear);
  // A position that no segment covers gives -1, not the nearest segment.
  EXPECT_EQ(gap.FindSegment(0.5f), -1);
}

TEST(GradientDataTest, SplitSegmentCutsAtTheMiddle) {
  const TGradientColor c{0.25f, 0.5f, 0.75f, 1};
  TGradientData g = TGradientData::CreateDefault();
  g.AddSegment(0, 0.5f, 1, SegmentRed, SegmentBlue, TGradientSegmentStyle::Sine);
  // 0.9 merely selects the segment; the cut falls at its middle, 0.5. Both halves get new middles,
  // 0.25 and 0.75, and share the given colour at the cut. The left half keeps its style and the
  // right one takes the style passed in.
  g.SplitSegment(0.9f, c, TGradientSegmentStyle::Linear);
  ASSERT_EQ(g.SegmentCount(), 2);
  EXPECT_EQ(g.Segment(0), (TGradientDataSegment{0, 0.25f, 0.5f, SegmentRed, c, TGradientSegmentStyle::Sine}));
  EXPECT_EQ(g.Segment(1), (TGradientDataSegment{0.5f, 0.75f, 1, c, SegmentBlue, TGradientSegmentStyle::Linear}));
  TGradientData gap = TGradientData::CreateDefault();
  gap.AddSegment(0, 0.1f, 0.2f, SegmentRed, SegmentGreen, TGradientSegmentStyle::Linear);
  gap.SplitSegment(0.5f, c, TGradientSegmentStyle::Linear);
  // With no segment at 0.5 the split leaves the list unchanged.
  EXPECT_EQ(gap.SegmentCount(), 1);
}

TEST(GradientDataTest, AssignAndCopiesAreDeep) {
  TGradientData source = TGradientData::Create(TGradientType::Radial, 30, TGradientBlendMode::Custom);
  for (int i = 0; i < 3; ++i)
    source.AddSegment(i / 3.0f, (i + 0.5f) / 3, (i + 1) / 3.0f, SegmentRed, SegmentBlue, TGradientSegmentStyle::Curved);
  TGradientData target = TGradientData::CreateDefault();
  // The target starts with more segments than the source, so Assign has to drop the surplus for
  // the two to be equal.
  for (int i = 0; i < 5; ++i) target.AddSegment(0, 0, 0, SegmentGreen, SegmentGreen, TGradientSegmentStyle::Linear);
  target.Assign(source);
  EXPECT_EQ(target, source);
  target.Segment(0).LeftColor = SegmentGreen;
  EXPECT_EQ(source.Segment(0).LeftColor, SegmentRed);
  TGradientData copy = TGradientData::CreateCopy(source);
  // Releasing the source after the copy shows that the copy holds segments of its own.
  source.Release();
  EXPECT_EQ(copy.SegmentCount(), 3);
  EXPECT_EQ(copy.Typ, TGradientType::Radial);
  EXPECT_EQ(copy.Angle, 30);
}

TEST(GradientDataTest, IndexesOutsideTheListRaise) {
  TGradientData g = TGradientData::CreateDefault();
  const TGradientDataSegment s{0, 0.5f, 1, SegmentRed, SegmentBlue, TGradientSegmentStyle::Linear};
  // An insertion index may run from 0 up to the count; the list is empty here, so 1 is already too
  // high.
  EXPECT_THROW(g.InsertSegmentCopy(1, s), EArgumentOutOfRange);
  EXPECT_THROW(g.InsertSegmentCopy(-1, s), EArgumentOutOfRange);
  EXPECT_THROW(g.Segment(0), EArgumentOutOfRange);
  g.InsertSegmentCopy(0, s);
  // An index equal to the count appends.
  g.InsertSegmentCopy(1, s);
  EXPECT_EQ(g.SegmentCount(), 2);
  g.ClearSegments();
  EXPECT_EQ(g.SegmentCount(), 0);
}

}  // namespace
