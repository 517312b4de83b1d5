/*
 * Checks the data objects through which a plugin reads and writes layers, undo copies, selections,
 * renderings and scratch bitmaps. Each test asks the block for objects between Begin and End and
 * calls the function pointers in the record, passing the record itself as the first argument. A
 * result of 0 also covers areas that lie wholly outside the bitmap, where nothing is copied, while
 * -2 is a refusal. The first write to a layer records it for undo; Reset, the undo copy and the
 * later undo step all depend on that record.
 */
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.h"

#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <limits>
#include <random>

namespace {

// The extreme coordinates make a plain int32_t subtraction overflow: Max - Min is 4294967295,
// which no int32_t can hold.
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

}  // namespace

using PluginDataAccessBlock = TPixelBlocksTest;

TEST_F(PluginDataAccessBlock, LayerSourcesGiveTheirDataOrNothing) {
  OpenScenarioDocuments();
  Begin(&A());
  pPluginDocumentObject document = Documents().Get(0);
  // Impasto is added to layer 1 alone, so source 2 has something to give there and must still
  // answer null for the background.
  A().Layer().GetLayer(1)->AddImpasto();
  pPluginDataObject background = Data().GetLayerData(Layers().Get(document, 0), 0);
  pPluginDataObject pixel = Data().GetLayerData(Layers().Get(document, 1), 0);
  pPluginDataObject impasto = Data().GetLayerData(Layers().Get(document, 1), 2);
  ASSERT_NE(background, nullptr);
  ASSERT_NE(pixel, nullptr);
  ASSERT_NE(impasto, nullptr);
  EXPECT_EQ(background->GetColorFormat(background), PLUGIN_FORMAT_RGB8);
  EXPECT_EQ(pixel->GetColorFormat(pixel), PLUGIN_FORMAT_RGBA8);
  EXPECT_EQ(impasto->GetColorFormat(impasto), PLUGIN_FORMAT_IMPASTO8);
  EXPECT_EQ(impasto->GetBpp(impasto), 3);
  const TPluginSize size = pixel->GetSize(pixel);
  EXPECT_EQ(size.Width, 200);
  EXPECT_EQ(size.Height, 100);
  EXPECT_EQ(Data().GetLayerData(Layers().Get(document, 1), 4), nullptr);
  EXPECT_EQ(Data().GetLayerData(Layers().Get(document, 1), -1), nullptr);
  EXPECT_EQ(Data().GetLayerData(Layers().Get(document, 0), 2), nullptr) << "no impasto";
  EXPECT_EQ(Data().GetLayerData(Layers().Get(document, 2), 0), nullptr) << "group";
  EXPECT_EQ(Data().GetLayerData(Layers().Get(document, 3), 0), nullptr) << "text without pixels";
  // As its text would be rendered into it.
  A().Layer().GetLayer(3)->Pixel().SetSize(10, 10, TZTKColorFormat::RGBA8);
  // The same layer gave null a moment ago, so the answer depends on whether the text layer has
  // pixels now, not on its kind.
  EXPECT_NE(Data().GetLayerData(Layers().Get(document, 3), 0), nullptr) << "text";
  EXPECT_EQ(Data().GetLayerData(nullptr, 0), nullptr);
  End();
}

TEST_F(PluginDataAccessBlock, FirstWriteRecordsTheLayerOnce) {
  TDocumentData& document = OpenPatterned(100, 80);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const std::vector<uint8_t> before = Bytes(layer->Pixel());
  Begin(&document);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  // Serves as a row of 100 pixels and then as a column of 80: 400 bytes cover the 320 that the
  // column needs.
  std::vector<uint8_t> row(100 * 4, 9);
  ASSERT_EQ(data->SetRow(data, 3, row.data()), 0);
  EXPECT_NE(Recorded(layer), nullptr);
  EXPECT_TRUE(FSession->GetDetails().Contains(TPluginHostApplyDetail::LayerChanged));
  EXPECT_TRUE(FSession->GetDetails().Contains(TPluginHostApplyDetail::UndoChanged));
  // Read after the first write, so that the count already includes its push and a second push by
  // SetCol would show as a difference.
  const uint64_t pushes = FDataHelper->UndoPushes().load();
  ASSERT_EQ(data->SetCol(data, 5, row.data()), 0);
  EXPECT_EQ(FDataHelper->UndoPushes().load(), pushes) << "recorded once";
  EXPECT_EQ(Pixel(layer->Pixel(), 0, 3), std::vector<uint8_t>(4, 9));
  EXPECT_EQ(Pixel(layer->Pixel(), 5, 70), std::vector<uint8_t>(4, 9));
  End();
  // One undo step must take back both the row and the column, since both belong to the single
  // record made by the first write.
  ASSERT_TRUE(UndoOnce(document));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
}

TEST_F(PluginDataAccessBlock, UndoCopiesAndRenderingsRefuseWrites) {
  TDocumentData& document = OpenPatterned(100, 80);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const std::vector<uint8_t> before = Bytes(layer->Pixel());
  Begin(&document);
  pPluginDataObject copy = Data().GetLayerData(LayerHandle(1), 1);
  pPluginDataObject image = Data().GetImageData(ActiveDocument(), 0);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(image, nullptr);
  // Large enough for the whole 100 by 80 image at four bytes a pixel, so a refusal below cannot be
  // put down to a short buffer.
  std::vector<uint8_t> buffer(100 * 80 * 4, 1);
  // Neither object stands for live layer pixels: one shows the state before the call, the other a
  // rendered picture. All three ways of writing and Reset must answer -2.
  for (pPluginDataObject data : {copy, image}) {
    EXPECT_EQ(data->SetRow(data, 0, buffer.data()), -2);
    EXPECT_EQ(data->SetCol(data, 0, buffer.data()), -2);
    EXPECT_EQ(data->SetArea(data, TPluginRect{0, 0, 10, 10}, buffer.data()), -2);
    EXPECT_EQ(data->Reset(data, ActiveDocument()), -2);
  }
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  End();
}

TEST_F(PluginDataAccessBlock, UndoCopyShowsTheLayerBeforeTheCallsChanges) {
  TDocumentData& document = OpenPatterned(130, 70);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const std::vector<uint8_t> before = Bytes(layer->Pixel());
  Begin(&document);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  std::vector<uint8_t> area(130 * 70 * 4, 200);
  ASSERT_EQ(data->SetArea(data, TPluginRect{0, 0, 130, 70}, area.data()), 0);
  // Asked for after the layer has been overwritten, so it has to come from the undo record:
  // reading the live pixels would give 200 everywhere.
  pPluginDataObject copy = Data().GetLayerData(LayerHandle(1), 1);
  ASSERT_NE(copy, nullptr);
  std::vector<uint8_t> read(area.size());
  ASSERT_EQ(copy->GetArea(copy, TPluginRect{0, 0, 130, 70}, read.data()), 0);
  EXPECT_EQ(read, before);
  // A background whose tiles were never painted reads as its white fill.
  pPluginDataObject backgroundCopy = Data().GetLayerData(LayerHandle(0), 1);
  // The background has no alpha, hence three bytes a pixel, 390 for the row.
  std::vector<uint8_t> white(130 * 3);
  ASSERT_EQ(backgroundCopy->GetRow(backgroundCopy, 69, white.data()), 0);
  EXPECT_EQ(white, std::vector<uint8_t>(130 * 3, 255));
  End();
}

TEST_F(PluginDataAccessBlock, ResetPutsTheLayerBack) {
  TDocumentData& document = OpenPatterned(90, 90);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const std::vector<uint8_t> before = Bytes(layer->Pixel());
  Begin(&document);
  const TPluginRect selected{1, 1, 5, 5};
  // The selection is made first so that there is a mask to ask for. Its data object serves below
  // as one that cannot be reset.
  ASSERT_EQ(Selection().CreateNew(ActiveDocument(), &selected, 255), 0);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  pPluginDataObject mask = Data().GetSelectionData(ActiveDocument());
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->GetColorFormat(mask), PLUGIN_FORMAT_GRAY8);
  // Reset needs the record that the first write makes. Before any write there is nothing to go
  // back to, and the answer is -2 rather than a silent success.
  EXPECT_EQ(data->Reset(data, ActiveDocument()), -2) << "nothing recorded yet";
  std::vector<uint8_t> row(90 * 4, 0);
  ASSERT_EQ(data->SetRow(data, 40, row.data()), 0);
  EXPECT_NE(Bytes(layer->Pixel()), before);
  EXPECT_EQ(data->Reset(data, ActiveDocument()), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  // The layer's own Reset has just succeeded with the same document, so this refusal comes from
  // the mask. The next one comes from the null document.
  EXPECT_EQ(mask->Reset(mask, ActiveDocument()), -2);
  EXPECT_EQ(data->Reset(data, nullptr), -2);
  End();
}

TEST_F(PluginDataAccessBlock, RenderingsFollowTheirOptions) {
  struct TCase {
    const char* name;
    int32_t width, height, options, format, resultWidth, resultHeight;
  };
  // The options are bits: 2 adds alpha, 4 gives 16 bits, and 6 is both. 8, 16 and 32 limit the
  // longer side to 64, 128 and 256 and keep the proportions: 300 x 2560 limited to 256 is a tenth,
  // so 30 x 256. A smaller picture is not enlarged. 8192 x 10 limited to 64 would be 0.08 high,
  // which is raised to 1.
  const TCase cases[] = {
      {"plain", 40, 20, 0, PLUGIN_FORMAT_RGB8, 40, 20},
      {"alpha", 40, 20, 2, PLUGIN_FORMAT_RGBA8, 40, 20},
      {"16 bits", 40, 20, 4, PLUGIN_FORMAT_RGB16, 40, 20},
      {"16 bits with alpha", 40, 20, 6, PLUGIN_FORMAT_RGBA16, 40, 20},
      {"64 on the long side", 1000, 500, 8, PLUGIN_FORMAT_RGB8, 64, 32},
      {"small stays", 40, 20, 8, PLUGIN_FORMAT_RGB8, 40, 20},
      {"128", 1000, 500, 16, PLUGIN_FORMAT_RGB8, 128, 64},
      {"256 on a tall one", 300, 2560, 32, PLUGIN_FORMAT_RGB8, 30, 256},
      {"at least one pixel", 8192, 10, 8, PLUGIN_FORMAT_RGB8, 64, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDocumentData& document = Open(30, c.width, c.height);
    Begin(&document);
    pPluginDataObject image = Data().GetImageData(Documents().Get(0), c.options);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColorFormat(image), c.format);
    const TPluginSize size = image->GetSize(image);
    EXPECT_EQ(size.Width, c.resultWidth);
    EXPECT_EQ(size.Height, c.resultHeight);
    // The buffer holds three bytes, which is one RGB8 pixel. The other formats are wider and
    // GetArea would write past its end, so the white fill is checked for this format alone.
    if (c.format == PLUGIN_FORMAT_RGB8) {
      uint8_t pixel[3] = {};
      ASSERT_EQ(image->GetArea(image, TPluginRect{0, 0, 1, 1}, pixel), 0);
      EXPECT_EQ(pixel[0], 255);
      EXPECT_EQ(pixel[2], 255);
    }
    End();
    FDocuments->Close(30);
  }
}

TEST_F(PluginDataAccessBlock, ScratchDataIsFilledPerFormat) {
  Begin(nullptr);
  pPluginDataObject impasto = Data().CreateNewData(10, 10, PLUGIN_FORMAT_IMPASTO8);
  ASSERT_NE(impasto, nullptr);
  uint8_t pixel[3] = {};
  ASSERT_EQ(impasto->GetArea(impasto, TPluginRect{9, 9, 10, 10}, pixel), 0);
  // Scratch impasto starts at the middle value in its first two channels and at zero in the third,
  // not as all zeros.
  EXPECT_EQ(pixel[0], 128);
  EXPECT_EQ(pixel[1], 128);
  EXPECT_EQ(pixel[2], 0);
  pPluginDataObject deep = Data().CreateNewData(3, 3, PLUGIN_FORMAT_IMPASTO16);
  uint16_t deepPixel[3] = {};
  ASSERT_EQ(deep->GetArea(deep, TPluginRect{1, 1, 2, 2}, deepPixel), 0);
  // The same middle value at 16 bits: 128 * 32768 / 255 is 16448.25, rounded to 16448.
  EXPECT_EQ(deepPixel[0], 16448);
  EXPECT_EQ(deepPixel[2], 0);
  EXPECT_EQ(Data().CreateNewData(0, 10, PLUGIN_FORMAT_RGB8), nullptr);
  // -1 and 8 are already refused, so a format has to be checked at both ends before it is used to
  // pick a pixel size.
  for (int32_t format : {-1, 8, 100, Min, Max})
    EXPECT_EQ(Data().CreateNewData(10, 10, format), nullptr) << format;
  // Lowered last, because the bitmaps above have to be created first. A request over the limit is
  // answered with null, as a bad size or format is.
  FCheck->MemoryLimit = 100;
  EXPECT_EQ(Data().CreateNewData(10, 10, PLUGIN_FORMAT_RGBA8), nullptr);
  End();
}

TEST_F(PluginDataAccessBlock, AreasCopyWhatLiesInsideToItsPlace) {
  TDocumentData& document = OpenPatterned(70, 70);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  Begin(&document);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  // Four columns left of the bitmap and two inside: the first sixteen bytes of each row stay.
  std::vector<uint8_t> buffer(6 * 2 * 4, 0xEE);
  // The buffer is laid out for the whole requested area, six columns of four bytes, so its rows
  // are 24 bytes apart. Columns -4 to -1 own bytes 0 to 15 and are left alone; column 0 of the
  // bitmap lands at byte 16. Packing the visible pixels at the start of the row would break a
  // plugin's own indexing.
  ASSERT_EQ(data->GetArea(data, TPluginRect{-4, 10, 2, 12}, buffer.data()), 0);
  for (int32_t y = 0; y < 2; ++y) {
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + y * 24, buffer.begin() + y * 24 + 16),
              std::vector<uint8_t>(16, 0xEE));
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + y * 24 + 16, buffer.begin() + y * 24 + 20),
              Pixel(layer->Pixel(), 0, 10 + y));
  }
  // Rows and columns outside copy nothing.
  std::vector<uint8_t> untouched(70 * 4, 0xEE);
  // -1 and 70 are the nearest positions outside a 70 pixel side. They answer 0 and leave the
  // buffer as it was; they are not errors.
  for (int32_t at : {-1, 70, Min, Max}) {
    EXPECT_EQ(data->GetRow(data, at, untouched.data()), 0);
    EXPECT_EQ(data->GetCol(data, at, untouched.data()), 0);
  }
  EXPECT_EQ(untouched, std::vector<uint8_t>(70 * 4, 0xEE));
  End();
}

TEST_F(PluginDataAccessBlock, InvertedAndHugeAreasAreRefusedBeforeAnyCopy) {
  TDocumentData& document = OpenPatterned(70, 70);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const std::vector<uint8_t> before = Bytes(layer->Pixel());
  Begin(&document);
  pPluginDataObject data = Data().GetLayerData(LayerHandle(1), 0);
  std::vector<uint8_t> buffer(64, 0xEE);
  // The first two are inverted in one direction each. {Max, 0, Min, 1} is inverted too, but Max -
  // Min turned round wraps to 1 in 32 bits and could pass for a small width. The last three are in
  // order, yet their width, height or both exceed int32_t.
  const TPluginRect refused[] = {{10, 10, 5, 20},     {10, 10, 20, 5},   {Max, 0, Min, 1},
                                 {Min, Min, Max, Max}, {Min, 0, Max, 1}, {0, Min, 1, Max}};
  for (const TPluginRect& r : refused) {
    SCOPED_TRACE(testing::Message() << r.X1 << "," << r.Y1 << "," << r.X2 << "," << r.Y2);
    EXPECT_EQ(data->GetArea(data, r, buffer.data()), -2);
    EXPECT_EQ(data->SetArea(data, r, buffer.data()), -2);
  }
  EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0xEE));
  EXPECT_EQ(Recorded(layer), nullptr) << "a refused write records nothing";
  // Empty and far-away areas copy nothing.
  for (const TPluginRect& r : {TPluginRect{5, 5, 5, 9}, TPluginRect{Min, Min, Min + 3, Min + 3},
                               TPluginRect{Max - 3, Max - 3, Max, Max}}) {
    EXPECT_EQ(data->GetArea(data, r, buffer.data()), 0);
    EXPECT_EQ(data->SetArea(data, r, buffer.data()), 0);
  }
  EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0xEE));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  // The area itself is good, so the refusal is for the null buffer.
  EXPECT_EQ(data->GetArea(data, TPluginRect{0, 0, 1, 1}, nullptr), -2);
  End();
}

TEST_F(PluginDataAccessBlock, GarbageDataObjectsAreRefused) {
  TDocumentData& document = OpenPatterned(70, 70);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const std::vector<uint8_t> before = Bytes(layer->Pixel());
  Begin(&document);
  // Handed out in a call that has ended by the time it is used: a record is good just for the call
  // that gave it.
  pPluginDataObject stale = Data().CreateNewData(4, 4, PLUGIN_FORMAT_RGB8);
  End();
  Begin(&document);
  pPluginDataObject valid = Data().GetLayerData(LayerHandle(1), 0);
  // Same bytes as a good record at another address: matching contents must not be enough to be
  // accepted.
  std::vector<uint8_t> copy(sizeof(TPluginDataObject));
  std::memcpy(copy.data(), valid, copy.size());
  pPluginDataObject retargeted = Data().GetLayerData(LayerHandle(1), 0);
  // A genuine record that now carries another record's ID. The address and the ID have to belong
  // together, or writes could be steered to a different bitmap.
  retargeted->ID = valid->ID;
  pPluginDataObject zeroed = Data().GetLayerData(LayerHandle(1), 0);
  zeroed->ID = 0;
  // A fixed seed keeps the random bytes and pointer values the same from run to run, so a failure
  // can be repeated.
  std::mt19937_64 random(55);
  std::vector<uint8_t> pluginMemory(4096);
  for (uint8_t& byte : pluginMemory)
    byte = uint8_t(random());
  std::vector<void*> garbage{nullptr, stale, copy.data(), retargeted, zeroed};
  // These addresses mostly point at no mapped memory, so the host has to look a handle up by its
  // value before reading through it.
  for (int i = 0; i < 16; ++i)
    garbage.push_back(reinterpret_cast<void*>(uintptr_t(random())));
  for (std::size_t offset : {0, 8, 1000, 4000})
    garbage.push_back(pluginMemory.data() + offset);
  // Handles of other kinds are no data objects either.
  pPluginLayerObject layerHandle = LayerHandle(1);
  pPluginDocumentObject documentHandle = ActiveDocument();
  garbage.push_back(layerHandle);
  garbage.push_back(documentHandle);
  std::vector<uint8_t> buffer(64, 0xEE);
  for (void* handle : garbage) {
    auto* data = static_cast<pPluginDataObject>(handle);
    SCOPED_TRACE(handle);
    // The entries are the host's own, reached through the valid record.
    const TPluginSize size = valid->GetSize(data);
    EXPECT_EQ(size.Width, 0);
    EXPECT_EQ(valid->GetColorFormat(data), -2);
    EXPECT_EQ(valid->GetBpp(data), -2);
    EXPECT_EQ(valid->GetRow(data, 0, buffer.data()), -2);
    EXPECT_EQ(valid->SetRow(data, 0, buffer.data()), -2);
    // On a good object a column outside the bitmap answers 0, so -2 here shows that the handle is
    // checked before the coordinates.
    EXPECT_EQ(valid->GetCol(data, Min, buffer.data()), -2);
    EXPECT_EQ(valid->SetCol(data, Max, buffer.data()), -2);
    EXPECT_EQ(valid->GetArea(data, TPluginRect{0, 0, 1, 1}, buffer.data()), -2);
    EXPECT_EQ(valid->SetArea(data, TPluginRect{Min, Min, Max, Max}, buffer.data()), -2);
    EXPECT_EQ(valid->Reset(data, ActiveDocument()), -2);
    // These two are good handles for the calls below that take a layer or a document, so null
    // could not be expected of them.
    if (handle == layerHandle || handle == documentHandle)
      continue;
    EXPECT_EQ(Data().GetLayerData(static_cast<pPluginLayerObject>(handle), 0), nullptr);
    EXPECT_EQ(Data().GetSelectionData(static_cast<pPluginDocumentObject>(handle)), nullptr);
    EXPECT_EQ(Data().GetImageData(static_cast<pPluginDocumentObject>(handle), -1), nullptr);
    EXPECT_EQ(Data().GetSelectionChannelData(static_cast<pPluginSelectionChannelObject>(handle)), nullptr);
  }
  // With Max for both sides, the byte count at three bytes a pixel exceeds even a signed 64-bit
  // integer, so the sides must be limited before they are multiplied.
  for (int32_t size : {Min, -1, 0, Max})
    EXPECT_EQ(Data().CreateNewData(size, size, PLUGIN_FORMAT_RGB8), nullptr) << size;
  EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0xEE));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  End();
}
