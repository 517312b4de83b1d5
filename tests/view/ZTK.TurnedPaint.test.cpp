#include "view/ZTK.TurnedPaint.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace TurnedPaintTests {

constexpr uint32_t Unpainted = 0x12345678u;

// Opaque, translucent and transparent pixels mixed, so that both roads of the squares run.
uint32_t LevelPixel(int32_t x, int32_t y) {
  const uint32_t hash = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
  const uint32_t alpha = x % 3 == 0 || y % 7 == 0 ? 255u : x % 5 == 0 ? 0u : hash >> 24;
  return (hash & 0x00FFFFFFu) | alpha << 24;
}

// A level of width x height whose rows from writtenRows on were never written.
void MakeLevel(TZTKBitmap& level, int32_t width, int32_t height, int32_t writtenRows) {
  level.SetSize(width, height, TZTKColorFormat::RGBA8);
  std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(writtenRows));
  for (int32_t y = 0; y < writtenRows; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = LevelPixel(x, y);
    }
  }
  TZTKBitmapHelper(level).WriteRect(0, 0, width, writtenRows, pixels.data());
}

// The view's turn: about the level's centre, scaled, then moved by the offsets.
void PrepareTurn(TZTKAffineTransformation& turn, const TZTKBitmap& level, float angle, float scale, float dx, float dy) {
  const float cx = float(level.Width()) / 2, cy = float(level.Height()) / 2;
  turn.SetSrcRect({0, 0, float(level.Width()), float(level.Height())});
  turn.Translate(-cx, -cy);
  turn.Rotate(0, 0, -angle);
  turn.Translate(cx, cy);
  turn.Scale(scale, scale);
  turn.Translate(dx, dy);
  turn.PrepareTransform();
}

void Fill(TZTKBackBuffer& buffer, int32_t width, int32_t height) {
  buffer.SetSize(width, height, TZTKColorFormat::RGBA8);
  for (int32_t y = 0; y < height; ++y) {
    std::fill_n(reinterpret_cast<uint32_t*>(buffer.GetPixelPtr(0, y)), width, Unpainted);
  }
}

struct TTurnCase {
  float Angle, Scale, Dx, Dy;
  TRect Clip;
};

}  // namespace TurnedPaintTests

class ZTKTurnedPaint : public TEngineTest {};

// The turned paint against the transform transfer it replaces, whose fill lays each run's
// squares and blends the run's level pixels over them: every pixel the same, the clip grown
// by one column and row, the clear colour where the bounds reach past the level, untouched
// pixels outside.
TEST_F(ZTKTurnedPaint, PaintsWhatTheTransformTransferPaintsOverSquares) {
  using namespace TurnedPaintTests;
  TZTKBitmap level;
  MakeLevel(level, 230, 170, 120);
  const TZTKCheckerboard board{0xFFCCCCCCu, 0xFFFFFFFFu, 3, 7, -5};
  const TLineCombineEvent blend =
      LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, TZTKBlendMode::Blend)];
  const uint32_t clear = 0xFF808080u;
  const TTurnCase cases[] = {
      {30, 1.0f, 20, 10, {0, 0, 299, 219}},     {90, 1.0f, 40, 0, {0, 0, 299, 219}},
      {-90, 1.0f, 30, 20, {10, 5, 250, 200}},   {17, 0.37f, 60, 50, {0, 0, 299, 219}},
      {200, 2.6f, -150, -90, {0, 0, 299, 219}}, {45, 1.0f, 100, 60, {-40, -30, 400, 300}},
      {359, 1.0f, 0, 0, {120, 80, 190, 150}},
  };
  for (const TTurnCase& c : cases) {
    TZTKAffineTransformation turn;
    PrepareTurn(turn, level, c.Angle, c.Scale, c.Dx, c.Dy);
    TZTKBackBuffer expected, actual;
    Fill(expected, 300, 220);
    Fill(actual, 300, 220);
    TZTKTransformFilledParams reference;
    reference.Transformation = &turn;
    reference.ClippingRect = c.Clip;
    reference.FillCallBack = [&](int32_t x, int32_t y, int32_t count, const void* f, void* b, uint32_t m) {
      auto* pixels = static_cast<uint32_t*>(b);
      for (int32_t i = 0; i < count; ++i) {
        pixels[i] = board.At(int64_t(x) + i, y);
      }
      blend(f, b, uint32_t(count), uint16_t(m), nullptr);
    };
    std::memcpy(&reference.ClearColor, &clear, sizeof clear);
    TransformFilledTiled(expected, level, reference, TZTKParallelMode::MultiThreaded);
    PaintTurned(actual, level, {&turn, c.Clip, clear, board, blend}, TZTKParallelMode::MultiThreaded);
    int64_t painted = 0;
    for (int32_t y = 0; y < 220; ++y) {
      for (int32_t x = 0; x < 300; ++x) {
        const uint32_t want = *reinterpret_cast<const uint32_t*>(expected.GetPixelPtr(x, y));
        ASSERT_EQ(*reinterpret_cast<const uint32_t*>(actual.GetPixelPtr(x, y)), want)
            << "angle " << c.Angle << ", scale " << c.Scale << ", pixel " << x << "," << y;
        painted += want != Unpainted;
      }
    }
    EXPECT_GT(painted, 0) << "angle " << c.Angle;
  }
}

// A level without pixels maps nothing: the turned bounds within the clip get the clear
// colour, as the transform transfer gives them.
TEST_F(ZTKTurnedPaint, ALevelWithoutPixelsClearsTheTurnedBounds) {
  using namespace TurnedPaintTests;
  TZTKBitmap sized;
  MakeLevel(sized, 100, 80, 80);
  TZTKAffineTransformation turn;
  PrepareTurn(turn, sized, 30, 1.0f, 20, 20);
  const TZTKBitmap empty;
  TZTKBackBuffer actual;
  Fill(actual, 160, 140);
  PaintTurned(actual, empty, {&turn, {0, 0, 159, 139}, 0xFF101010u, {}, NoLineCombine},
              TZTKParallelMode::MultiThreaded);
  const TRect bounds = turn.GetTransformedBounds();
  for (int32_t y = 0; y < 140; ++y) {
    for (int32_t x = 0; x < 160; ++x) {
      const bool inside = x >= bounds.Left && x <= bounds.Right && y >= bounds.Top && y <= bounds.Bottom;
      ASSERT_EQ(*reinterpret_cast<const uint32_t*>(actual.GetPixelPtr(x, y)), inside ? 0xFF101010u : Unpainted)
          << x << "," << y;
    }
  }
}
