/*
 * Checks how TZTKBuffer sizes, keeps, replaces and gives up its memory, and how TZTKBufferHelper
 * fills it with one pixel value. Buffers either own their memory, taken by SetSize, or view memory
 * handed to the constructor, which they must not free. Most tests fill the bytes with a known
 * pattern, act, and compare through Bytes. The memory limit comes from a replaceable query that is
 * shared by the process, so the test that sets it also resets it.
 */
#include "engine/composite/ZTK.Buffer.h"

#include "engine/base/ZTK.Platform.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// The buffer's bytes.
std::vector<uint8_t> Bytes(const TZTKBuffer& buffer) {
  return {buffer.Bits(), buffer.Bits() + buffer.Size()};
}

// count repetitions of the bytes of value.
template <class T>
std::vector<uint8_t> Repeated(const T& value, std::size_t count) {
  std::vector<uint8_t> result(sizeof(T) * count);
  for (std::size_t i = 0; i < count; ++i) {
    std::memcpy(result.data() + i * sizeof(T), &value, sizeof(T));
  }
  return result;
}

}  // namespace

TEST(Buffer, SetSizeTakesWidthTimesHeightTimesBpp) {
  TZTKBuffer buffer;
  EXPECT_TRUE(buffer.Empty());
  buffer.SetSize(5, 3, TZTKColorFormat::RGB16);
  EXPECT_FALSE(buffer.Empty());
  // 5 * 3 pixels of 6 bytes make 90. Row 2 starts at 2 * 5 * 6 = 60, and pixel 4 in it lies 4 * 6
  // = 24 further, at 84.
  EXPECT_EQ(buffer.Size(), 90u);
  EXPECT_EQ(buffer.GetScanLine(2), buffer.Bits() + 60);
  EXPECT_EQ(buffer.GetPixelPtr(4, 2), buffer.Bits() + 84);
}

// One zero side is enough to empty the whole buffer: the height of 10 and the format are not kept
// either.
TEST(Buffer, ZeroSizeLeavesItEmpty) {
  TZTKBuffer buffer;
  buffer.SetSize(0, 10, TZTKColorFormat::RGBA8);
  EXPECT_TRUE(buffer.Empty());
  EXPECT_EQ(buffer.Bits(), nullptr);
  EXPECT_EQ(buffer.Width(), 0);
  EXPECT_EQ(buffer.Height(), 0);
  EXPECT_EQ(buffer.ColorFormat(), TZTKColorFormat::None);
}

// Sizes that cannot be made are refused before allocating, and the buffer keeps its pixels.
TEST(Buffer, UnallocatableAndNegativeSizesAreRefusedKeepingThePixels) {
  struct TCase {
    int32_t width, height;
    TZTKColorFormat format;
    const char* message;
  };
  // The first size needs 32769 * 32769 * 8 bytes. The second is just 65536 bytes over the limit of
  // 2 GiB set below. The third doesn't fit into 64 bits, so a wrapped product would show up in the
  // message. The last is refused for its sign, before any size is worked out in the text.
  const TCase cases[] = {
      {32769, 32769, TZTKColorFormat::RGBA16,
       "Cannot make a map of 32769 x 32769 pixels: 8590458888 bytes is more than the memory holds"},
      {65536, 32769, TZTKColorFormat::Gray8,
       "Cannot make a map of 65536 x 32769 pixels: 2147549184 bytes is more than the memory holds"},
      {INT32_MAX, INT32_MAX, TZTKColorFormat::RGBA16,
       "Cannot make a map of 2147483647 x 2147483647 pixels: 36893488113059364872 bytes is more than the memory holds"},
      {-5, 10, TZTKColorFormat::RGBA8, "Cannot make a map of -5 x 10 pixels: a side is negative"},
  };
  // Pretends that the machine has 2 GiB, so the outcome doesn't depend on where the test runs.
  ZTKSetPhysicalMemoryQuery([] { return int64_t(2) << 30; });
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    TZTKBuffer buffer;
    buffer.SetSize(3, 2, TZTKColorFormat::RGB8);
    std::memset(buffer.Bits(), 0x5A, buffer.Size());
    const uint8_t* before = buffer.Bits();
    try {
      buffer.SetSize(c.width, c.height, c.format);
      // Records the failure without leaving the test, so the checks of the old pixels below still
      // run.
      ADD_FAILURE() << "no error raised";
    } catch (const EZTKMapSizeError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(buffer.Bits(), before);
    EXPECT_EQ(buffer.BoundsRect(), (TRect{0, 0, 3, 2}));
    // 3 * 2 pixels of 3 bytes: the refused call changed none of the 18.
    EXPECT_EQ(Bytes(buffer), std::vector<uint8_t>(18, 0x5A));
  }
  // Up to the memory's size a buffer is still made.
  TZTKBuffer largest;
  // 4 * 4 * 4 is exactly 64 bytes, so a request equal to the limit has to pass.
  ZTKSetPhysicalMemoryQuery([] { return int64_t(64); });
  EXPECT_TRUE(largest.SetSize(4, 4, TZTKColorFormat::RGBA8));
  EXPECT_EQ(largest.Size(), 64u);
  // An empty query ends the replacement; a limit of 64 bytes left in place would make later tests
  // fail.
  ZTKSetPhysicalMemoryQuery({});
  // The constructor for foreign memory refuses a negative side too.
  EXPECT_THROW(TZTKBuffer(-1, 1, TZTKColorFormat::Gray8, nullptr), EZTKMapSizeError);
}

// RGB8 and Impasto8 both take 3 bytes a pixel, so the 48 bytes stay where they are and only the
// format changes.
TEST(Buffer, SamePixelSizeKeepsMemoryAndBytes) {
  TZTKBuffer buffer;
  buffer.SetSize(4, 4, TZTKColorFormat::RGB8);
  std::memset(buffer.Bits(), 0x5A, buffer.Size());
  const uint8_t* before = buffer.Bits();
  EXPECT_TRUE(buffer.SetSize(4, 4, TZTKColorFormat::Impasto8));
  EXPECT_EQ(buffer.Bits(), before);
  EXPECT_EQ(buffer.ColorFormat(), TZTKColorFormat::Impasto8);
  EXPECT_EQ(Bytes(buffer), std::vector<uint8_t>(48, 0x5A));
}

TEST(Buffer, LargerPixelSizeTakesNewMemory) {
  TZTKBuffer buffer;
  buffer.SetSize(4, 4, TZTKColorFormat::Gray8);
  std::memset(buffer.Bits(), 1, buffer.Size());
  buffer.SetSize(4, 4, TZTKColorFormat::RGBA8);
  EXPECT_EQ(buffer.Size(), 64u);
  std::memset(buffer.Bits(), 2, buffer.Size());  // ASan checks the new block's extent
}

TEST(Buffer, ForeignMemoryIsNotFreed) {
  std::array<uint8_t, 24> memory{};
  {
    TZTKBuffer view(3, 2, TZTKColorFormat::RGBA8, memory.data());
    EXPECT_EQ(view.Bits(), memory.data());
    EXPECT_EQ(view.Bpp(), 4);
    // Pixel (2, 1) starts at (1 * 3 + 2) * 4 = 20, the byte read back after the view is gone.
    view.GetPixelPtr(2, 1)[0] = 7;
  }
  EXPECT_EQ(memory[20], 7);
}

// Nine pixels don't fit into the four bytes behind the view, so SetSize has to leave the foreign
// memory and allocate.
TEST(Buffer, ResizingAViewTakesOwnMemory) {
  std::array<uint8_t, 4> memory{};
  TZTKBuffer view(2, 2, TZTKColorFormat::Gray8, memory.data());
  view.SetSize(3, 3, TZTKColorFormat::Gray8);
  EXPECT_NE(view.Bits(), memory.data());
  std::memset(view.Bits(), 0, view.Size());
}

TEST(Buffer, OffsetsAndSizesBeyondTwoGiB) {
  // A view over 11.2 GB: the arithmetic alone is checked, nothing is touched.
  auto* base = reinterpret_cast<uint8_t*>(uintptr_t(1) << 40);
  // The address is made up, so even the destructor may not touch it. The last row starts at 39999
  // * 280000 bytes and its last pixel 279996 further on; a 32-bit step anywhere in the sums would
  // cut these results.
  TZTKBuffer view(70000, 40000, TZTKColorFormat::RGBA8, base);
  EXPECT_EQ(view.Size(), 11'200'000'000u);
  EXPECT_EQ(view.GetScanLine(39999) - base, 11'199'720'000);
  EXPECT_EQ(view.GetPixelPtr(69999, 39999) - base, 11'199'999'996);
}

TEST(Buffer, DeleteEmptiesWithoutEvents) {
  TZTKBuffer buffer;
  buffer.SetSize(2, 2, TZTKColorFormat::Gray16);
  int events = 0;
  // Attached after SetSize, so that only Delete could raise the count.
  buffer.OnChange = [&events](TZTKCustomMap&) { ++events; };
  buffer.OnResize = [&events](TZTKCustomMap&) { ++events; };
  buffer.Delete();
  EXPECT_TRUE(buffer.Empty());
  EXPECT_EQ(buffer.ColorFormat(), TZTKColorFormat::None);
  EXPECT_EQ(events, 0);
}

TEST(BufferHelper, ClearWritesEveryPixelOfItsFormat) {
  const TColorRGB8 rgb8{1, 2, 3};
  const TColorImp8 imp8{4, 5, 6};
  const TColorRGBA8 rgba8{7, 8, 9, 10};
  const TColorGray16 gray16 = 32768;
  const TColorRGB16 rgb16{11, 12, 13};
  const TColorImp16 imp16{14, 15, 16};
  const TColorRGBA16 rgba16{17, 18, 19, 32768};
  struct TCase {
    const char* name;
    TZTKColorFormat format;
    // A plain function pointer: the lambdas can't capture, so they spell out the pixel values
    // again.
    void (*clear)(TZTKBufferHelper&);
    std::vector<uint8_t> pixel;
  };
  const TCase cases[] = {
      {"zero", TZTKColorFormat::RGB16, [](TZTKBufferHelper& h) { h.Clear(); }, {0, 0, 0, 0, 0, 0}},
      {"gray8", TZTKColorFormat::Gray8, [](TZTKBufferHelper& h) { h.Clear(TColorGray8(200)); }, {200}},
      {"rgb8", TZTKColorFormat::RGB8, [](TZTKBufferHelper& h) { h.Clear(TColorRGB8{1, 2, 3}); },
       Repeated(rgb8, 1)},
      {"imp8", TZTKColorFormat::Impasto8, [](TZTKBufferHelper& h) { h.Clear(TColorImp8{4, 5, 6}); },
       Repeated(imp8, 1)},
      {"rgba8", TZTKColorFormat::RGBA8,
       [](TZTKBufferHelper& h) { h.Clear(TColorRGBA8{7, 8, 9, 10}); }, Repeated(rgba8, 1)},
      {"rgba8 word", TZTKColorFormat::RGBA8,
       [](TZTKBufferHelper& h) { h.Clear(uint32_t(0x0A090807)); }, Repeated(rgba8, 1)},
      {"gray16", TZTKColorFormat::Gray16, [](TZTKBufferHelper& h) { h.Clear(TColorGray16(32768)); },
       Repeated(gray16, 1)},
      {"rgb16", TZTKColorFormat::RGB16,
       [](TZTKBufferHelper& h) { h.Clear(TColorRGB16{11, 12, 13}); }, Repeated(rgb16, 1)},
      {"imp16", TZTKColorFormat::Impasto16,
       [](TZTKBufferHelper& h) { h.Clear(TColorImp16{14, 15, 16}); }, Repeated(imp16, 1)},
      {"rgba16", TZTKColorFormat::RGBA16,
       [](TZTKBufferHelper& h) { h.Clear(TColorRGBA16{17, 18, 19, 32768}); }, Repeated(rgba16, 1)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKBuffer buffer;
    buffer.SetSize(7, 5, c.format);
    // Filled with a value that no case writes, so a pixel left out by Clear is noticed.
    std::memset(buffer.Bits(), 0xEE, buffer.Size());
    TZTKBufferHelper helper(buffer);
    c.clear(helper);
    std::vector<uint8_t> expected;
    // The 7 * 5 pixels, one after the other without gaps between rows.
    for (int i = 0; i < 35; ++i) {
      expected.insert(expected.end(), c.pixel.begin(), c.pixel.end());
    }
    EXPECT_EQ(Bytes(buffer), expected);
  }
}

// A value of 8, 3 or 4 bytes doesn't match the 1 byte of Gray8; Clear must leave the pixels alone
// rather than write past them or fill them partly.
TEST(BufferHelper, ClearWithAnotherPixelSizeOrEmptyDoesNothing) {
  TZTKBuffer buffer;
  buffer.SetSize(3, 3, TZTKColorFormat::Gray8);
  std::memset(buffer.Bits(), 0xEE, buffer.Size());
  TZTKBufferHelper helper(buffer);
  helper.Clear(TColorRGBA16{1, 2, 3, 4});
  helper.Clear(TColorRGB8{1, 2, 3});
  helper.Clear(uint32_t(5));
  EXPECT_EQ(Bytes(buffer), std::vector<uint8_t>(9, 0xEE));

  // A buffer that never had a size has no memory, so both forms of Clear must return without
  // writing.
  TZTKBuffer empty;
  TZTKBufferHelper emptyHelper(empty);
  emptyHelper.Clear();
  emptyHelper.Clear(TColorGray8(1));
  EXPECT_TRUE(empty.Empty());
}
