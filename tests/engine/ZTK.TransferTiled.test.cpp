#include "engine/ZTK.TransferTiled.h"

#include "engine/ZTK.Transfer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TransferTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TransferTiled : public TEngineTest {};

std::vector<uint8_t> Bytes(const TZTKBuffer& buffer) {
  return {buffer.Bits(), buffer.Bits() + buffer.Size()};
}

}  // namespace

TEST(StretchClipSize, ReductionsGetSmallerSquares) {
  struct TCase {
    const char* name;
    TRect src, dst;
    TSize expected;
  };
  const TCase cases[] = {
      {"enlarge", {0, 0, 100, 100}, {0, 0, 250, 250}, {128, 128}},
      {"equal", {5, 0, 105, 10}, {0, 0, 100, 3}, {128, 128}},
      {"half", {0, 0, 1000, 10}, {0, 0, 500, 10}, {64, 64}},
      {"tenth rounds 12.8 up", {0, 0, 1000, 1000}, {0, 0, 100, 100}, {13, 13}},
      {"height ignored", {0, 0, 1000, 1}, {0, 0, 100, 5000}, {13, 13}},
      {"at least one", {0, 0, 100000, 10}, {0, 0, 1, 10}, {1, 1}},
      {"empty source", {0, 0, 0, 0}, {0, 0, 10, 10}, {128, 128}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetStretchClipSize(c.src, c.dst), c.expected);
  }
}

TEST_F(TransferTiled, PiecesGiveTheSameResultAsOneTransfer) {
  TZTKBitmap src;
  MakeTagged(src, 300, 200);
  struct TCase {
    const char* name;
    TRect dstRect, clip;
    bool truncate;
  };
  const TCase cases[] = {
      {"reduced", {3, 2, 114, 76}, {0, 0, 400, 300}, false},
      {"enlarged", {-50, -20, 730, 500}, {10, 20, 390, 290}, true},
      {"one to one", {40, 30, 340, 230}, {0, 0, 400, 300}, true},
  };
  for (const TCase& c : cases) {
    for (TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      SCOPED_TRACE(c.name);
      TZTKStretchTransferParams params{c.dstRect, c.clip, {0, 0, 300, 200}, CopyLine4, c.truncate};
      TZTKBackBuffer whole, pieces;
      MakeUntouched(whole, 400, 300);
      MakeUntouched(pieces, 400, 300);
      TZTKStretchTransferParams once = params;
      ::Transfer(whole, src, once);
      StretchTransferTiled(pieces, src, params, mode);
      EXPECT_EQ(params.DstClip, c.clip);  // the caller's record is left alone
      EXPECT_EQ(Bytes(pieces), Bytes(whole));
    }
  }
}

TEST_F(TransferTiled, IntoABitmapInParallel) {
  TZTKBitmap src;
  MakeTagged(src, 200, 200);
  TZTKBitmap dst;
  dst.SetSize(300, 300, TZTKColorFormat::RGBA8);
  TZTKStretchTransferParams params{{0, 0, 300, 300}, {0, 0, 300, 300}, {0, 0, 200, 200}, CopyLine4};
  StretchTransferTiled(dst, src, params, TZTKParallelMode::MultiThreaded);
  for (int32_t y = 0; y < 300; y += 7) {
    for (int32_t x = 0; x < 300; x += 11) {
      const double factor = float(200.0 / 300.0);
      const int32_t sx = int32_t(x * factor), sy = int32_t(y * factor);
      ASSERT_EQ(At(dst, x, y), Tag(sx, sy)) << x << "," << y;
    }
  }
}
