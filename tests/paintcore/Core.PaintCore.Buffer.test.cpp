/*
 * Checks the pixel buffer and the image stamp built on it, a strip of equally sized images that
 * can be taken out one by one. Both own their memory: copies are deep, while attaching and moving
 * hand the memory over and leave the source empty. Sizes are checked before memory is taken, and a
 * refused request leaves the object as it was. A buffer keeps its memory when it is cleared or
 * made smaller, so an unchanged Data pointer is part of what is tested.
 */
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// Size is width * height * bytes per pixel, here 10 * 5 * 4 = 200. A zero width makes an empty
// buffer rather than an error, and a view of format None counts as empty even with memory behind
// it.
TEST(PaintCoreBuffer, SizesFollowTheFormat) {
  const auto rgba = TPaintCoreBuffer::Create(10, 5, TZTKColorFormat::RGBA8);
  EXPECT_EQ(rgba.Bpp(), 4);
  EXPECT_EQ(rgba.Size(), 200u);
  EXPECT_FALSE(rgba.IsEmpty());
  EXPECT_EQ(TPaintCoreBuffer::Create(10, 5, TZTKColorFormat::Impasto16).Bpp(), 6);
  EXPECT_TRUE(TPaintCoreBuffer::Create(0, 5, TZTKColorFormat::RGBA8).IsEmpty());
  const uint8_t byte = 1;
  EXPECT_TRUE((TPaintCoreBufferView{&byte, 1, 1, 1, TZTKColorFormat::None}.IsEmpty()));
}

TEST(PaintCoreBuffer, OversizedOrNegativeRequestsAreRefusedBeforeAllocating) {
  EXPECT_THROW(TPaintCoreBuffer::Create(-1, 5, TZTKColorFormat::Gray8), EVelmiraError);
  // 65536 x 65536 x 8 bytes wraps to 0 in 32 bits.
  EXPECT_THROW(TPaintCoreBuffer::Create(65536, 65536, TZTKColorFormat::RGBA16), EVelmiraError);
  // This byte count lies just under 2^64, past what a signed 64-bit number can hold.
  EXPECT_THROW(TPaintCoreBuffer::Create(INT32_MAX, INT32_MAX, TZTKColorFormat::RGBA8), EVelmiraError);
}

TEST(PaintCoreBuffer, AssignCopiesAndAttachMoves) {
  const std::array<uint8_t, 6> pixels = {1, 2, 3, 4, 5, 6};
  auto buffer = TPaintCoreBuffer::CreateFromMemory(pixels.data(), 2, 1, TZTKColorFormat::RGB8);
  TPaintCoreBuffer copy = TPaintCoreBuffer::CreateCopy(buffer.View());
  EXPECT_NE(copy.Data(), buffer.Data());
  EXPECT_EQ(std::vector<uint8_t>(copy.Data(), copy.Data() + 6), std::vector<uint8_t>(pixels.begin(), pixels.end()));

  // An empty view or a null pointer as the source changes nothing: the copy keeps its pixels and
  // its width of 2.
  copy.Assign(TPaintCoreBufferView{});
  EXPECT_EQ(copy.Data()[5], 6);
  copy.AssignMemory(nullptr, 4, 4, TZTKColorFormat::RGB8);
  EXPECT_EQ(copy.Width(), 2);

  // Remembered before Attach, to show that the same memory changed hands without a copy.
  const uint8_t* memory = buffer.Data();
  TPaintCoreBuffer owner;
  owner.Attach(std::move(buffer));
  EXPECT_EQ(owner.Data(), memory);
  EXPECT_TRUE(buffer.IsEmpty());
  owner.Release();
  EXPECT_TRUE(owner.IsEmpty());
  EXPECT_EQ(owner.Format(), TZTKColorFormat::None);
}

class ImagestampTest : public ::testing::Test {
protected:
  // Strip pixel (x, y) holds red x, green y, blue 7 and alpha 255, or alpha 0 where x is odd.
  static TPaintCoreImagestamp Strip(int32_t w, int32_t h, int32_t cx, int32_t cy, int32_t count = 0) {
    TPaintCoreImagestamp stamp;
    // A count of 0 lets Create work out how many whole images the strip holds.
    stamp.Create(w, h, cx, cy, count);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        uint8_t* p = stamp.Stamp().Pixel(x, y);
        p[0] = uint8_t(x);
        p[1] = uint8_t(y);
        p[2] = 7;
        p[3] = x % 2 ? 0 : 255;
      }
    return stamp;
  }
};

// A strip of 300 x 200 holds three images of 100 x 100 in each of two rows, so image 3 starts the
// second row at (0, 100).
TEST_F(ImagestampTest, SegmentsLieRowByRow) {
  const auto stamp = Strip(300, 200, 100, 100);
  EXPECT_EQ(stamp.SegmentCount(), 6);
  EXPECT_EQ(stamp.StripBytesPerPixel(), 4);
  EXPECT_EQ(stamp.GetSegmentOrigin(2), (TPoint{200, 0}));
  EXPECT_EQ(stamp.GetSegmentOrigin(3), (TPoint{0, 100}));
}

// An image of 100 x 50 comes back as a square of 100 x 100, with its 50 rows centred on rows 25 to
// 74 and the rest transparent.
TEST_F(ImagestampTest, GetSegmentCentresAndSwapsRedAndBlue) {
  const auto stamp = Strip(200, 50, 100, 50);
  const TPaintCoreBuffer segment = stamp.GetSegment(1);
  ASSERT_EQ(segment.Width(), 100);
  ASSERT_EQ(segment.Height(), 100);
  EXPECT_EQ(segment.Format(), TZTKColorFormat::RGBA8);
  // Column 10 of image 1 is strip column 110, and row 45 is strip row 20. The strip's red 110,
  // green 20, blue 7 come back as 7, 20, 110.
  const uint8_t* p = segment.Pixel(10, 25 + 20);
  EXPECT_EQ((std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]}), (std::array<uint8_t, 4>{7, 20, 110, 255}));
  // Strip column 111 is odd and so has alpha 0; its colour is cleared as well.
  const uint8_t* transparent = segment.Pixel(11, 25 + 20);
  EXPECT_EQ((std::array<uint8_t, 4>{transparent[0], transparent[1], transparent[2], transparent[3]}),
            (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(segment.Pixel(10, 24)[3], 0);
  EXPECT_EQ(segment.Pixel(10, 74)[3], 255);
  EXPECT_EQ(segment.Pixel(10, 75)[3], 0);
  // An index outside the strip gives an empty buffer, not an error.
  EXPECT_TRUE(stamp.GetSegment(-1).IsEmpty());
  EXPECT_TRUE(stamp.GetSegment(stamp.SegmentCount()).IsEmpty());
}

// The strip has room for three images, so a count of four is refused, as are a zero or negative
// image size and a negative count. After these refusals the stamp is still empty.
TEST_F(ImagestampTest, CreateRefusesLayoutsThatReadPastTheStrip) {
  TPaintCoreImagestamp stamp;
  EXPECT_THROW(stamp.Create(300, 100, 100, 100, 4), EVelmiraError);
  EXPECT_THROW(stamp.Create(300, 100, 0, 100, 1), EVelmiraError);
  EXPECT_THROW(stamp.Create(300, 100, 100, -1, 1), EVelmiraError);
  EXPECT_THROW(stamp.Create(300, 100, 100, 100, -1), EVelmiraError);
  EXPECT_TRUE(stamp.IsEmpty());
  // A partial image at the right edge is not one of the strip's images.
  stamp.Create(250, 100, 100, 100, 0);
  EXPECT_EQ(stamp.SegmentCount(), 2);
  // The origin follows from the index alone: with two whole images to a row, index 2 falls on the
  // next row, though the count is 2.
  EXPECT_EQ(stamp.GetSegmentOrigin(2), (TPoint{0, 100}));
  const auto gray = TPaintCoreBuffer::Create(10, 10, TZTKColorFormat::Gray8);
  EXPECT_THROW(stamp.CreateFromStrip(gray.View(), 5, 5, 1), EVelmiraError);
}

// Byte 1 of a pixel is green, which the fixture sets to the row, so (4, 3) holds 3. Release resets
// the layout along with the pixels.
TEST_F(ImagestampTest, AssignCopiesDeeplyAndReleaseEmpties) {
  auto source = Strip(200, 100, 100, 100);
  TPaintCoreImagestamp copy;
  copy.Assign(source);
  EXPECT_NE(copy.Stamp().Data(), source.Stamp().Data());
  EXPECT_EQ(copy.SegmentCount(), 2);
  EXPECT_EQ(copy.Stamp().Pixel(4, 3)[1], 3);
  source.ClearPixels();
  EXPECT_EQ(source.Stamp().Pixel(4, 3)[1], 0);
  copy.Release();
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_EQ(copy.SegmentCount(), 0);
  EXPECT_EQ(copy.SegmentSize(), (TSize{0, 0}));
}

}  // namespace

namespace {

// The first shape takes 8 * 4 * 4 = 128 bytes. Clear empties the buffer but keeps them, so the
// later shapes of 32 and 12 bytes fit without new memory.
TEST(PaintCoreBuffer, ReshapeKeepsItsMemoryWhileItIsLargeEnough) {
  TPaintCoreBuffer buffer;
  buffer.Reshape(8, 4, TZTKColorFormat::RGBA8);
  ASSERT_FALSE(buffer.IsEmpty());
  uint8_t* memory = buffer.Data();
  buffer.Clear();
  EXPECT_TRUE(buffer.IsEmpty());
  EXPECT_EQ(buffer.Size(), 0u);
  buffer.Reshape(4, 4, TZTKColorFormat::Gray16);
  EXPECT_EQ(buffer.Data(), memory);
  EXPECT_EQ(buffer.Bpp(), 2);
  EXPECT_EQ(buffer.Size(), 32u);
  // A copy into it takes the source's shape, in the same memory.
  const uint16_t pixels[] = {1, 2, 3, 4, 5, 6};
  buffer.Assign({reinterpret_cast<const uint8_t*>(pixels), 3, 2, 2, TZTKColorFormat::Gray16});
  EXPECT_EQ(buffer.Data(), memory);
  EXPECT_EQ(buffer.Width(), 3);
  EXPECT_EQ(std::memcmp(buffer.Data(), pixels, sizeof(pixels)), 0);
  // Larger than the memory: new memory, the whole size.
  buffer.Reshape(16, 16, TZTKColorFormat::RGBA16);
  // 2048 bytes no longer fit in the first 128.
  EXPECT_EQ(buffer.Size(), 16u * 16 * 8);
  buffer.Fill(0xAB);
  // A refused shape must leave the present one intact.
  EXPECT_THROW(buffer.Reshape(-1, 2, TZTKColorFormat::Gray8), EVelmiraError);
  EXPECT_EQ(buffer.Size(), 16u * 16 * 8);
  // Moving hands the memory on.
  TPaintCoreBuffer moved = std::move(buffer);
  EXPECT_EQ(moved.Data()[0], 0xAB);
  // The emptied buffer can be used again, but must take new memory, since the old now belongs to
  // moved.
  buffer.Reshape(1, 1, TZTKColorFormat::Gray8);
  EXPECT_NE(buffer.Data(), moved.Data());
}

// Vector routines may run a span on past a buffer's last pixel into its slack: the memory
// holds it after any shape, also a smaller one in the same memory (AddressSanitizer checks the
// writes past the end), and new memory holds it zero.
TEST(PaintCoreBuffer, MemoryRunsOnPastThePixelsByTheSlack) {
  struct TShape {
    int32_t Width, Height;
    TZTKColorFormat Format;
    bool NewMemory;
  };
  // The sizes are 1, 36, 80 and 8 bytes: the first three each outgrow the one before, and the last
  // fits in the 80.
  const TShape shapes[] = {{1, 1, TZTKColorFormat::Gray8, true},
                           {3, 3, TZTKColorFormat::RGBA8, true},
                           {5, 2, TZTKColorFormat::RGBA16, true},
                           {2, 1, TZTKColorFormat::RGBA8, false}};
  TPaintCoreBuffer buffer;
  for (const TShape& shape : shapes) {
    SCOPED_TRACE(testing::Message() << shape.Width << " x " << shape.Height << ", format " << int(shape.Format));
    const uint8_t* before = buffer.Data();
    buffer.Reshape(shape.Width, shape.Height, shape.Format);
    EXPECT_EQ(buffer.Data() != before, shape.NewMemory);
    uint8_t* past = buffer.Data() + buffer.Size();
    // Reused memory is left out, because its slack lies where the pixels of the larger shape were
    // and still holds their bytes.
    if (shape.NewMemory) {
      for (std::size_t i = 0; i < TPaintCoreBuffer::Slack; ++i) EXPECT_EQ(past[i], 0) << i;
    }
    buffer.Fill(0x5A);
    past[TPaintCoreBuffer::Slack - 1] = 0x5A;
  }
}

}  // namespace
