// Handing the program's data to the system clipboard: the size limit, the flattening onto
// white and the text.

#include "app/clipboard/Velmira.Clipboard.Exporter.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/app/clipboard/FakeSystemClipboard.h"
#include "tests/app/services/LogLines.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.Commands.TestKit.h"

#include <gtest/gtest.h>

namespace {

// Exports into a fake clipboard that keeps the last text and image and counts writes. Each Export
// call makes a new exporter, so only System and Check carry state from one call to the next.
class ClipboardExporter : public TEngineTest {
protected:
  void Export(const std::shared_ptr<IClipboardData>& data) {
    TClipboardExporter(System, nullptr, Check).SetDataToOSClipboard(data);
  }
  // Sets the size and format only; tests that look at pixels fill them afterwards.
  static std::shared_ptr<TClipboardBitmapData> Bitmap(int32_t width, int32_t height, TZTKColorFormat format) {
    auto data = std::make_shared<TClipboardBitmapData>();
    data->Pixel->SetSize(width, height, format);
    return data;
  }

  TFakeSystemClipboard System;
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
};

TEST_F(ClipboardExporter, ExportsImagesUpTo20MiB) {
  struct TCase {
    const char* Name;
    int32_t Width, Height;
    bool Exported;
  };
  // At 4 bytes a pixel, 2048 x 2560 gives 20,971,520 bytes, exactly 20 x 1024 x 1024. One more row
  // adds 8,192 bytes and must be refused, so the limit itself is still allowed.
  const TCase cases[] = {
      {"exactly 20 MiB", 2048, 2560, true},
      {"one row more", 2048, 2561, false},
      // 2^32 bytes: 0 in 32-bit arithmetic.
      {"a product that wraps in 32 bits", 32768, 32768, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLogLines log;
    System.Writes = 0;
    Export(Bitmap(c.Width, c.Height, TZTKColorFormat::RGBA8));
    EXPECT_EQ(System.Writes, c.Exported ? 1 : 0);
    EXPECT_EQ(log.Contains(QStringLiteral("{TClipboardExporter} Max clipboard image size exceeded")), !c.Exported);
    if (c.Exported) {
      EXPECT_EQ(System.Image.size(), QSize(c.Width, c.Height));
    }
  }
  // 100 x 100 pixels take 40,000 bytes: far below 20 MiB but above this memory limit, so only the
  // memory check can refuse them.
  Check->MemoryLimit = 1000;
  System.Writes = 0;
  Export(Bitmap(100, 100, TZTKColorFormat::RGBA8));
  EXPECT_EQ(System.Writes, 0);
}

TEST_F(ClipboardExporter, FlattensPixelsOntoOpaqueWhite) {
  struct TCase {
    const char* Name;
    TZTKColorFormat Format;
  };
  // Both depths must give the same picture, although full scale is 255 in one and 32768 in the
  // other.
  for (const TCase& c : {TCase{"8 bits", TZTKColorFormat::RGBA8}, TCase{"16 bits", TZTKColorFormat::RGBA16}}) {
    SCOPED_TRACE(c.Name);
    auto data = Bitmap(2, 1, c.Format);
    TZTKBitmapHelper helper(*data->Pixel);
    // Red at half opacity, then opaque blue.
    if (c.Format == TZTKColorFormat::RGBA8) {
      // The colour's fields run blue, green, red, alpha, so 255 in third place is red.
      helper.FillRect(0, 0, 1, 1, TColorRGBA8{0, 0, 255, 128});
      helper.FillRect(1, 0, 2, 1, TColorRGBA8{255, 0, 0, 255});
    } else {
      helper.FillRect(0, 0, 1, 1, TColorRGBA16{0, 0, 32768, 16384});
      helper.FillRect(1, 0, 2, 1, TColorRGBA16{32768, 0, 0, 32768});
    }
    Export(data);
    ASSERT_EQ(System.Image.format(), QImage::Format_ARGB32);
    const QRgb half = System.Image.pixel(0, 0);
    EXPECT_EQ(qAlpha(half), 255);
    EXPECT_EQ(qRed(half), 255);
    // White shows through by the missing half: 255 - 128 = 127 at 8 bits and 127.5 at 16 bits,
    // hence the tolerance of 1.
    EXPECT_NEAR(qGreen(half), 127, 1);
    EXPECT_NEAR(qBlue(half), 127, 1);
    EXPECT_EQ(System.Image.pixel(1, 0), qRgba(0, 0, 255, 255));
    // The content itself is left as it was.
    TColorRGBA8 kept{};
    if (c.Format == TZTKColorFormat::RGBA8) {
      helper.GetPixel(0, 0, &kept);
      EXPECT_EQ(kept.A, 128);
    }
  }
}

TEST_F(ClipboardExporter, ExportsTextAsLinesAndNothingForEmptyContent) {
  auto text = std::make_shared<TClipboardTextData>();
  text->Lines = {QStringLiteral("one"), QStringLiteral("two")};
  Export(text);
  EXPECT_EQ(System.Text, QStringLiteral("one\ntwo"));
  System.Writes = 0;
  // Bitmap data that was never given a size counts as empty, just like a null pointer.
  Export(std::make_shared<TClipboardBitmapData>());
  Export(nullptr);
  EXPECT_EQ(System.Writes, 0);
}

} // namespace
