// Mirror painting through the engine onto a real layer: every axis puts its copy of the dab,
// flipped where the brush type flips, at the mirrored place, and nothing else changes.
#include "paintcore/Core.PaintCore.Mirror.h"

#include "paintcore/types/Core.PaintCore.BrushType.Captured.h"
#include "paintcore/types/Core.PaintCore.BrushType.Pixel.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int32_t Width = 64, Height = 48;
constexpr TPoint DabAt{14, 10};

// How one copy moves a pixel: mirrored left-right, top-bottom, or both.
struct TCopy {
  bool X, Y;
};

struct TMirrorCase {
  TPaintCoreMirrorMode Mode;
  TPoint Center;    // as the settings give it
  TPoint Axes;      // where the axes lie: (0, 0) stands for the document's centre
  std::vector<TCopy> Copies;  // in the order of the repaint axes 1 ..
};

const TMirrorCase MirrorCases[] = {
    {TPaintCoreMirrorMode::None, {30, 20}, {30, 20}, {{false, false}}},
    {TPaintCoreMirrorMode::Vertical, {30, 20}, {30, 20}, {{false, false}, {true, false}}},
    {TPaintCoreMirrorMode::Horizontal, {30, 20}, {30, 20}, {{false, false}, {false, true}}},
    {TPaintCoreMirrorMode::DualAxis, {30, 20}, {30, 20}, {{false, false}, {true, false}, {true, true}, {false, true}}},
    {TPaintCoreMirrorMode::Vertical, {0, 0}, {Width / 2, Height / 2}, {{false, false}, {true, false}}},
    {TPaintCoreMirrorMode::DualAxis, {0, 0}, {Width / 2, Height / 2},
     {{false, false}, {true, false}, {true, true}, {false, true}}},
};

class PaintCoreMirrorStrokeTest : public TPaintCoreStrokeTest {
protected:
  // A hard ellipse turned by 30 degrees: its mirror images differ from itself.
  TPaintCorePaintSettings Tilted() {
    TPaintCorePaintSettings settings = Brush(0, 0, 11);
    settings.BrushSettings.General_Profile = TPaintCoreBrushProfile::Flat;
    settings.BrushSettings.Shape_Ratio = 40;
    settings.BrushSettings.Angle_Angle = 30;
    return settings;
  }
  // A captured L of 9 x 9 pixels: unlike an ellipse, it tells a flip left-right from one
  // top-bottom.
  TPaintCorePaintSettings Captured() {
    TPaintCorePaintSettings settings = Brush(0, 0, 9);
    settings.BrushSettings.General_BrushType = TPaintCoreBrushTypeCaptured::CapturedTypeID;
    settings.CapturedData = TPaintCorePreset<TPaintCoreBuffer>([] {
      TPaintCoreBuffer shape = TPaintCoreBuffer::Create(9, 9, TZTKColorFormat::Gray8);
      for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 9; ++x) *shape.Pixel(x, y) = x < 3 || y > 5 ? 255 : 0;
      return shape;
    });
    return settings;
  }
  // A hard square of side 7 that the pixel brush never flips.
  TPaintCorePaintSettings Square() {
    TPaintCorePaintSettings settings = Brush(0, 0, 7);
    settings.BrushSettings.General_BrushType = TPaintCoreBrushTypePixel::TypeID;
    return settings;
  }

  // One dab at DabAt on a fresh transparent layer; the repaint areas by axis.
  std::vector<uint8_t> PaintOne(TPaintCorePaintSettings settings, std::map<int, std::vector<TRect>>& repainted) {
    NewDocument(Width, Height);
    TPixelLayer* layer = AddLayer(Width, Height, TZTKColorFormat::RGBA8);
    settings.Document = Doc.get();
    settings.RepaintDocument = [&repainted](TPaintCorePaintSettingsRepaintAxis axis, TRect& area) {
      repainted[axis].push_back(area);
    };
    EXPECT_TRUE(Dabs(settings, {DabAt}));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    return ReadAll(layer->Pixel());
  }

  static TPoint Moved(TPoint p, TCopy copy, TPoint axes) {
    return {copy.X ? 2 * axes.X - p.X : p.X, copy.Y ? 2 * axes.Y - p.Y : p.Y};
  }
  static bool Painted(const std::vector<uint8_t>& pixels, int32_t x, int32_t y) {
    return pixels[(std::size_t(y) * Width + x) * 4 + 3] != 0;
  }
};

TEST_F(PaintCoreMirrorStrokeTest, EveryAxisPaintsItsMirroredDabAndNothingElse) {
  const struct {
    const char* Name;
    TPaintCorePaintSettings Settings;
    bool Flips;
  } brushes[] = {{"tilted ellipse", Tilted(), true}, {"captured L", Captured(), true}, {"pixel square", Square(), false}};
  for (const auto& brush : brushes) {
    std::map<int, std::vector<TRect>> unused;
    const std::vector<uint8_t> single = PaintOne(brush.Settings, unused);
    // The unmirrored dab, and its bounds.
    std::vector<TPoint> dab;
    TRect bounds{Width, Height, -1, -1};
    for (int32_t y = 0; y < Height; ++y)
      for (int32_t x = 0; x < Width; ++x)
        if (Painted(single, x, y)) {
          dab.push_back({x, y});
          bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                    std::max(bounds.Bottom, y + 1)};
        }
    ASSERT_GT(dab.size(), 10u) << brush.Name;
    if (brush.Flips) {
      bool symmetric = true;
      for (const TPoint& p : dab)
        symmetric = symmetric && Painted(single, bounds.Left + bounds.Right - 1 - p.X, p.Y);
      ASSERT_FALSE(symmetric) << "a tip that looks the same mirrored proves nothing";
    }

    for (const TMirrorCase& c : MirrorCases) {
      SCOPED_TRACE(testing::Message() << brush.Name << ", mode " << int(c.Mode) << ", centre " << c.Center.X << ","
                                      << c.Center.Y);
      TPaintCorePaintSettings settings = brush.Settings;
      settings.MirrorMode = c.Mode;
      settings.MirrorCenter = c.Center;
      std::map<int, std::vector<TRect>> repainted;
      const std::vector<uint8_t> painted = PaintOne(settings, repainted);

      // Each copy is the dab's pixels moved to the mirrored place: mirrored about the dab's
      // own centre as well for a brush that flips, else the same square moved over.
      std::vector<uint8_t> expected(painted.size(), 0);
      for (std::size_t axis = 0; axis < c.Copies.size(); ++axis) {
        const TCopy copy = c.Copies[axis];
        const TCopy placed = brush.Flips ? copy : TCopy{false, false};
        const TPoint centre = Moved(DabAt, copy, c.Axes);
        TRect area{Width, Height, -1, -1};
        for (const TPoint& p : dab) {
          // The pixel's place relative to the dab, mirrored with the copy when it flips.
          const TPoint offset{placed.X ? DabAt.X - p.X : p.X - DabAt.X, placed.Y ? DabAt.Y - p.Y : p.Y - DabAt.Y};
          const TPoint to{centre.X + offset.X, centre.Y + offset.Y};
          ASSERT_TRUE(to.X >= 0 && to.Y >= 0 && to.X < Width && to.Y < Height);
          const std::size_t from = (std::size_t(p.Y) * Width + p.X) * 4;
          std::copy_n(single.begin() + std::ptrdiff_t(from), 4,
                      expected.begin() + std::ptrdiff_t((std::size_t(to.Y) * Width + to.X) * 4));
          area = {std::min(area.Left, to.X), std::min(area.Top, to.Y), std::max(area.Right, to.X + 1),
                  std::max(area.Bottom, to.Y + 1)};
        }
        // The copy's repaint axis reports an area holding it.
        const auto reported = repainted.find(int(axis) + 1);
        ASSERT_NE(reported, repainted.end()) << "axis " << axis + 1;
        TRect all = reported->second.front();
        for (const TRect& r : reported->second)
          all = {std::min(all.Left, r.Left), std::min(all.Top, r.Top), std::max(all.Right, r.Right),
                 std::max(all.Bottom, r.Bottom)};
        EXPECT_TRUE(all.Left <= area.Left && all.Top <= area.Top && all.Right >= area.Right &&
                    all.Bottom >= area.Bottom)
            << "axis " << axis + 1;
      }
      EXPECT_EQ(repainted.size(), c.Copies.size()) << "one repaint axis per copy";
      int32_t wrong = 0;
      for (int32_t y = 0; y < Height; ++y)
        for (int32_t x = 0; x < Width; ++x) {
          const std::size_t i = (std::size_t(y) * Width + x) * 4;
          if (!std::equal(painted.begin() + std::ptrdiff_t(i), painted.begin() + std::ptrdiff_t(i + 4),
                          expected.begin() + std::ptrdiff_t(i)) &&
              ++wrong <= 5)
            ADD_FAILURE() << "pixel " << x << "," << y << (Painted(expected, x, y) ? " should hold the copy"
                                                                                    : " should be untouched");
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

TEST_F(PaintCoreMirrorStrokeTest, AnUnknownModeCancelsTheStrokeWithItsMessage) {
  NewDocument(Width, Height);
  TPixelLayer* layer = AddLayer(Width, Height, TZTKColorFormat::RGBA8);
  const std::vector<uint8_t> before = ReadAll(layer->Pixel());
  TPaintCorePaintSettings settings = Tilted();
  settings.MirrorMode = static_cast<TPaintCoreMirrorMode>(4);
  EXPECT_FALSE(Engine->StartPainting(settings, At(DabAt.X, DabAt.Y)));
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Mirror axes for 4 not supported")});
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
}

}  // namespace
