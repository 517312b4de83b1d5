/*
 * Checks the objects through which a plugin reads and writes single pixels of layer data,
 * including reads outside the data, undo recording and handles that are no longer valid. A test
 * opens a patterned document, starts a plugin call with Begin, gets a data object and creates
 * fetchers on it. Data objects and fetchers live until End, and later use of them must be refused
 * with -2. Pixels are compared with the layer's own bitmap, so a stray write shows up even when
 * the call reported success.
 */
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.h"

#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <limits>
#include <random>
#include <set>

namespace {

constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

using TBytes = std::vector<uint8_t>;

}  // namespace

using PluginPixelFetcherBlock = TPixelBlocksTest;

TEST_F(PluginPixelFetcherBlock, EdgeModesAnswerOutsideTheData) {
  TDocumentData& document = OpenPatterned(100, 70);
  TZTKBitmap& pixels = document.Layer().GetLayer(1)->Pixel();
  Begin(&document);
  // The second argument asks for a read-only fetcher, which is enough for the reads below.
  pPluginPixelFetcherObject fetcher = Fetchers().CreateNew(Data().GetLayerData(LayerHandle(1), 0), PLUGIN_TRUE);
  ASSERT_NE(fetcher, nullptr);
  // The filler value shows whether GetPixel wrote anything, since the return value is 0 for reads
  // outside the data too.
  TBytes pixel(4, 0xEE);
  EXPECT_EQ(fetcher->GetPixel(fetcher, -1, 0, pixel.data()), 0);
  EXPECT_EQ(pixel, TBytes(4, 0xEE)) << "Default leaves the pixel";
  EXPECT_EQ(fetcher->SetEdgeMode(fetcher, 1), 0);
  EXPECT_EQ(fetcher->GetPixel(fetcher, -1, 0, pixel.data()), 0);
  EXPECT_EQ(pixel, TBytes(4, 0xEE)) << "1 is Default too";
  struct TCase {
    const char* name;
    int32_t mode, x, y, fromX, fromY;
  };
  // Mode 2 wraps with a result that is never negative: for x = -201 and width 100 the remainder is
  // -1, plus 100 gives 99, and y = 75 with height 70 gives 5. INT_MIN lands on x = 52 and y = 12.
  // Mode 3 clamps to the nearest edge, so INT_MAX becomes 99 and INT_MIN becomes 0.
  const TCase cases[] = {
      {"wrap left", 2, -1, 5, 99, 5},    {"wrap right", 2, 100, 5, 0, 5},    {"wrap far", 2, -201, 75, 99, 5},
      {"wrap INT_MIN", 2, Int32Min, Int32Min, int32_t((int64_t(Int32Min) % 100 + 100) % 100),
       int32_t((int64_t(Int32Min) % 70 + 70) % 70)},
      {"smear", 3, -5, -5, 0, 0},        {"smear far", 3, Int32Max, Int32Min, 99, 0},  {"inside", 3, 50, 60, 50, 60},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(fetcher->SetEdgeMode(fetcher, c.mode), 0);
    ASSERT_EQ(fetcher->GetPixel(fetcher, c.x, c.y, pixel.data()), 0);
    EXPECT_EQ(pixel, Pixel(pixels, c.fromX, c.fromY));
  }
  ASSERT_EQ(fetcher->SetEdgeMode(fetcher, 4), 0);
  ASSERT_EQ(fetcher->GetPixel(fetcher, 100, 0, pixel.data()), 0);
  // All four channels are zero, alpha included.
  EXPECT_EQ(pixel, TBytes(4, 0)) << "Black";
  ASSERT_EQ(fetcher->SetEdgeMode(fetcher, 5), 0);
  ASSERT_EQ(fetcher->SetBGColor(fetcher, TColorRGBA8{10, 20, 30, 255}), 0);
  ASSERT_EQ(fetcher->GetPixel(fetcher, 0, -1, pixel.data()), 0);
  EXPECT_EQ(pixel, TBytes({10, 20, 30, 255}));
  // The values next to the accepted range and the extremes of the type are refused, so a mode
  // can't be used as an unchecked index.
  for (int32_t mode : {-1, 6, Int32Min, Int32Max})
    EXPECT_EQ(fetcher->SetEdgeMode(fetcher, mode), -2) << mode;
  End();
}

TEST_F(PluginPixelFetcherBlock, BackgroundOfSixteenBitDataIsWidened) {
  TDocumentData& document = OpenPatterned(20, 20, TZTKColorMode::RGB16);
  Begin(&document);
  pPluginPixelFetcherObject fetcher = Fetchers().CreateNew(Data().GetLayerData(LayerHandle(1), 0), PLUGIN_FALSE);
  ASSERT_EQ(fetcher->SetEdgeMode(fetcher, 5), 0);
  ASSERT_EQ(fetcher->SetBGColor(fetcher, TColorRGBA8{10, 20, 30, 255}), 0);
  uint16_t pixel[4] = {};
  ASSERT_EQ(fetcher->GetPixel(fetcher, 20, 20, pixel), 0);
  // The 16-bit scale ends at 32768, not 65535. A channel becomes value * 32768 / 255, rounded: 10
  // gives 1285.02 and so 1285, and 255 gives exactly 32768.
  EXPECT_EQ(pixel[0], 1285);
  EXPECT_EQ(pixel[1], 2570);
  EXPECT_EQ(pixel[2], 3855);
  EXPECT_EQ(pixel[3], 32768);
  // A gray mask takes the first channel only.
  pPluginPixelFetcherObject gray = Fetchers().CreateNew(Data().CreateNewData(4, 4, PLUGIN_FORMAT_GRAY8), PLUGIN_FALSE);
  ASSERT_EQ(gray->SetEdgeMode(gray, 5), 0);
  ASSERT_EQ(gray->SetBGColor(gray, TColorRGBA8{10, 20, 30, 255}), 0);
  // One byte more than a gray pixel needs, so that a write past the first channel is noticed.
  uint8_t value[2] = {0xEE, 0xEE};
  ASSERT_EQ(gray->GetPixel(gray, -1, -1, value), 0);
  EXPECT_EQ(value[0], 10);
  EXPECT_EQ(value[1], 0xEE);
  End();
}

TEST_F(PluginPixelFetcherBlock, ReadOnlyFetchersWriteNothingButRecordUndo) {
  TDocumentData& document = OpenPatterned(50, 50);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  pPluginPixelFetcherObject fetcher = Fetchers().CreateNew(data, PLUGIN_TRUE);
  const TBytes white(4, 255);
  // Success is reported although the pixel is dropped, so a plugin can't learn from the result
  // that its fetcher is read-only.
  EXPECT_EQ(fetcher->SetPixel(fetcher, 3, 3, white.data()), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  // The layer was recorded for undo even though no pixel changed.
  EXPECT_NE(Recorded(layer), nullptr);
  // A fetcher on the undo copy is read-only whatever it asks.
  pPluginPixelFetcherObject copy = Fetchers().CreateNew(Data().GetLayerData(LayerHandle(1), 1), PLUGIN_FALSE);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->SetPixel(copy, 4, 4, white.data()), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  // Writes outside are ignored.
  pPluginPixelFetcherObject writer = Fetchers().CreateNew(data, PLUGIN_FALSE);
  // Each value serves as both x and y; -1 and 50 are the first positions outside a 50 by 50 layer.
  for (int32_t at : {-1, 50, Int32Min, Int32Max})
    EXPECT_EQ(writer->SetPixel(writer, at, at, white.data()), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  // A missing buffer is an error even at a valid position, unlike a position outside the data.
  EXPECT_EQ(writer->SetPixel(writer, 0, 0, nullptr), -2);
  EXPECT_EQ(Fetchers().CreateNew(nullptr, PLUGIN_FALSE), nullptr);
  End();
}

// A fetcher that took its tile for writing before the layer's first recording must not write
// into the tile the recording now shares.
TEST_F(PluginPixelFetcherBlock, ReadWriteAndUndoThroughOneFetcherRestoresEveryPixel) {
  TDocumentData& document = OpenPatterned(130, 70);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  pPluginPixelFetcherObject fetcher = Fetchers().CreateNew(Data().GetLayerData(LayerHandle(1), 0), PLUGIN_FALSE);
  TBytes pixel(4);
  for (int32_t y = 0; y < 70; ++y)
    for (int32_t x = 0; x < 130; ++x) {
      // Reading and writing alternate on one fetcher, so whatever it holds on to from a read must
      // still be right for the write that follows, also after the first write has caused the
      // recording.
      ASSERT_EQ(fetcher->GetPixel(fetcher, x, y, pixel.data()), 0);
      for (uint8_t& channel : pixel)
        channel = uint8_t(255 - channel);
      ASSERT_EQ(fetcher->SetPixel(fetcher, x, y, pixel.data()), 0);
    }
  TBytes inverted = before;
  for (uint8_t& channel : inverted)
    channel = uint8_t(255 - channel);
  EXPECT_EQ(Bytes(layer->Pixel()), inverted);
  // The last argument 1 asks for the undo copy. It has to be read before End, while its data
  // object is alive, and must hold the old pixels although the layer is already inverted.
  pPluginDataObject copy = Data().GetLayerData(LayerHandle(1), 1);
  TBytes recorded(before.size());
  ASSERT_EQ(copy->GetArea(copy, TPluginRect{0, 0, 130, 70}, recorded.data()), 0);
  EXPECT_EQ(recorded, before);
  End();
  ASSERT_TRUE(UndoOnce(document));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
}

TEST_F(PluginPixelFetcherBlock, TenThousandFetchersLiveUntilTheCallEnds) {
  TDocumentData& document = OpenPatterned(64, 64);
  Begin(&document);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  std::vector<pPluginPixelFetcherObject> fetchers;
  for (int i = 0; i < 10000; ++i) {
    // Read-only and writing fetchers alternate on the same data object.
    fetchers.push_back(Fetchers().CreateNew(data, i % 2 ? PLUGIN_TRUE : PLUGIN_FALSE));
    ASSERT_NE(fetchers.back(), nullptr);
  }
  TBytes pixel(4);
  // A step of 97 samples 104 of the fetchers, early and late ones, and i % 64 keeps x inside the
  // layer.
  for (std::size_t i = 0; i < fetchers.size(); i += 97)
    EXPECT_EQ(fetchers[i]->GetPixel(fetchers[i], int32_t(i % 64), 3, pixel.data()), 0);
  EXPECT_EQ(FFetcherHelper->FetcherCount(), 10000u);
  End();
  EXPECT_EQ(FFetcherHelper->FetcherCount(), 0u);
}

TEST_F(PluginPixelFetcherBlock, GarbageFetchersAreRefused) {
  TDocumentData& document = OpenPatterned(64, 64);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  pPluginPixelFetcherObject stale = Fetchers().CreateNew(Data().GetLayerData(LayerHandle(1), 0), PLUGIN_FALSE);
  TBytes pixel(8, 0xEE);
  // The handle is used successfully once before it goes stale, so that a remembered validation
  // would be caught if it still let the handle through after End.
  ASSERT_EQ(stale->GetPixel(stale, 0, 0, pixel.data()), 0) << "validated on this thread";
  End();
  Begin(&document);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  pPluginPixelFetcherObject valid = Fetchers().CreateNew(data, PLUGIN_FALSE);
  // An exact copy of a valid record at another address: the right contents alone must not be
  // enough.
  std::vector<uint8_t> copy(sizeof(TPluginPixelFetcherObject));
  std::memcpy(copy.data(), valid, copy.size());
  pPluginPixelFetcherObject zeroed = Fetchers().CreateNew(data, PLUGIN_FALSE);
  zeroed->ID = 0;
  pPluginPixelFetcherObject retargeted = Fetchers().CreateNew(data, PLUGIN_FALSE);
  // A real record that carries the ID of another one, so the address and the ID are each known but
  // don't belong together.
  retargeted->ID = valid->ID;
  // The fixed seed repeats the same garbage in each run.
  std::mt19937_64 random(56);
  std::vector<uint8_t> pluginMemory(4096);
  for (uint8_t& byte : pluginMemory)
    byte = uint8_t(random());
  std::vector<void*> garbage{nullptr, stale, copy.data(), zeroed, retargeted, data, LayerHandle(1)};
  // Arbitrary addresses that may not be mapped, so a handle has to be checked before anything is
  // read through it.
  for (int i = 0; i < 16; ++i)
    garbage.push_back(reinterpret_cast<void*>(uintptr_t(random())));
  for (std::size_t offset : {0, 8, 1000, 4000})
    garbage.push_back(pluginMemory.data() + offset);
  pixel.assign(8, 0xEE);
  for (void* handle : garbage) {
    SCOPED_TRACE(handle);
    auto* fetcher = static_cast<pPluginPixelFetcherObject>(handle);
    // The functions are taken from the valid fetcher, because reading them from a garbage handle
    // would crash the test itself.
    EXPECT_EQ(valid->GetPixel(fetcher, 0, 0, pixel.data()), -2);
    EXPECT_EQ(valid->SetPixel(fetcher, 1, 1, pixel.data()), -2);
    EXPECT_EQ(valid->SetEdgeMode(fetcher, 2), -2);
    EXPECT_EQ(valid->SetBGColor(fetcher, TColorRGBA8{1, 2, 3, 4}), -2);
    // Data is a wrong handle for a fetcher but a correct one for CreateNew, so it is left out
    // here.
    if (handle != data) {
      EXPECT_EQ(Fetchers().CreateNew(static_cast<pPluginDataObject>(handle), PLUGIN_FALSE), nullptr);
    }
  }
  // None of the refused reads touched the buffer.
  EXPECT_EQ(pixel, TBytes(8, 0xEE));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  End();
}

TEST_F(PluginPixelFetcherBlock, DataAndFetchersKeptFromEveryEarlierCallAreRefusedInEachLaterOne) {
  TDocumentData& document = OpenPatterned(16, 16);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  std::vector<pPluginDataObject> keptData;
  std::vector<pPluginPixelFetcherObject> keptFetchers;
  // Holds the address of each record from all calls: 40 calls with 4 data objects and 4 fetchers
  // make 320 different ones.
  std::set<const void*> issued;
  // A full row of 16 pixels with 4 bytes each, as SetRow would read if it wrongly accepted a
  // handle.
  const TBytes white(64, 0xFF);
  // Each call frees the records of the one before and first issues as many of the same
  // sizes, which a general allocator would place at the freed addresses.
  for (int call = 0; call < 40; ++call) {
    Begin(&document);
    std::vector<pPluginDataObject> data;
    std::vector<pPluginPixelFetcherObject> fetchers;
    for (int i = 0; i < 4; ++i) {
      data.push_back(Data().GetLayerData(LayerHandle(1), 0));
      fetchers.push_back(Fetchers().CreateNew(data.back(), PLUGIN_FALSE));
      ASSERT_NE(fetchers.back(), nullptr);
      EXPECT_TRUE(issued.insert(data.back()).second) << "an address given again in call " << call;
      EXPECT_TRUE(issued.insert(fetchers.back()).second) << "an address given again in call " << call;
    }
    // The functions come from live records of this call; the kept pointers are passed as arguments
    // and never dereferenced here.
    const TPluginDataObject& d = *data.front();
    const TPluginPixelFetcherObject& f = *fetchers.front();
    TBytes pixel(4, 0xEE);
    for (pPluginDataObject kept : keptData)
      EXPECT_TRUE(d.GetBpp(kept) == -2 && d.SetRow(kept, 0, white.data()) == -2) << "call " << call;
    for (pPluginPixelFetcherObject kept : keptFetchers)
      EXPECT_TRUE(f.GetPixel(kept, 1, 1, pixel.data()) == -2 && f.SetPixel(kept, 1, 1, white.data()) == -2)
          << "call " << call;
    EXPECT_EQ(pixel, TBytes(4, 0xEE));
    // Refusing old handles must not disturb the current ones, so these are used right afterwards.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(d.GetBpp(data[std::size_t(i)]), 4);
      ASSERT_EQ(f.GetPixel(fetchers[std::size_t(i)], 1, 1, pixel.data()), 0);
      EXPECT_EQ(pixel, Pixel(layer->Pixel(), 1, 1));
    }
    // Added after the checks, so keptData and keptFetchers hold handles of finished calls only
    // when they are tested. In the last call that makes 156 of each.
    keptData.insert(keptData.end(), data.begin(), data.end());
    keptFetchers.insert(keptFetchers.end(), fetchers.begin(), fetchers.end());
    End();
  }
  EXPECT_EQ(Bytes(layer->Pixel()), before);
}
