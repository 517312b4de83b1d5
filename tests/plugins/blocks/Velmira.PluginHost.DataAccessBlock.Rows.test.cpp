#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Rows.h"

#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <thread>

namespace {

// Row y of bytes, a bitmap's bytes row by row.
std::vector<uint8_t> RowOf(const std::vector<uint8_t>& bytes, std::size_t rowBytes, int32_t y) {
  const auto at = bytes.begin() + std::ptrdiff_t(rowBytes) * y;
  return {at, at + std::ptrdiff_t(rowBytes)};
}

// A pattern of its own for row y, unlike the layer's.
std::vector<uint8_t> NewRow(std::size_t rowBytes, int32_t y, uint8_t salt) {
  std::vector<uint8_t> row(rowBytes);
  for (std::size_t i = 0; i < rowBytes; ++i)
    row[i] = uint8_t(i * 3 + std::size_t(y) * 11 + salt);
  return row;
}

}  // namespace

using PluginDataAccessRows = TPixelBlocksTest;

// Rows cross tile borders, end in partial tiles on the right and at the bottom, and are taken
// in an order that leaves and re-enters bands; 8 and 16 bits, with and without alpha.
TEST_F(PluginDataAccessRows, RowsReadAndWriteEveryPixelOfEveryBand) {
  struct TCase {
    const char* name;
    int32_t width, height;
    TZTKColorMode mode;
    int32_t layer;
  };
  const TCase cases[] = {
      {"RGBA8 with partial tiles", 200, 130, TZTKColorMode::RGB8, 1},
      {"RGBA16", 130, 70, TZTKColorMode::RGB16, 1},
      {"RGB8 background", 70, 129, TZTKColorMode::RGB8, 0},
      {"RGB16 background", 150, 65, TZTKColorMode::RGB16, 0},
      {"narrower than a tile", 5, 66, TZTKColorMode::RGB8, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDocumentData& document = OpenPatterned(c.width, c.height, c.mode);
    TZTKBitmap& pixels = document.Layer().GetLayer(c.layer)->Pixel();
    const std::vector<uint8_t> before = Bytes(pixels);
    const std::size_t rowBytes = std::size_t(c.width) * pixels.Bpp();
    Begin(&document);
    pPluginDataObject data = Data().GetLayerData(LayerHandle(c.layer), 0);
    ASSERT_NE(data, nullptr);
    std::vector<int32_t> order;
    // From both ends towards the middle: every row once, bands left and entered again.
    for (int32_t i = 0; i < c.height; ++i)
      order.push_back(i % 2 ? c.height - 1 - i / 2 : i / 2);
    std::vector<uint8_t> expected = before;
    for (int32_t y : order) {
      std::vector<uint8_t> row(rowBytes, 0xEE);
      ASSERT_EQ(data->GetRow(data, y, row.data()), 0);
      ASSERT_EQ(row, RowOf(expected, rowBytes, y)) << "row " << y;
      row = NewRow(rowBytes, y, uint8_t(c.width));
      ASSERT_EQ(data->SetRow(data, y, row.data()), 0);
      std::copy(row.begin(), row.end(), expected.begin() + std::ptrdiff_t(rowBytes) * y);
    }
    EXPECT_EQ(Bytes(pixels), expected);
    // The undo copy still shows every row as it was.
    pPluginDataObject copy = Data().GetLayerData(LayerHandle(c.layer), 1);
    ASSERT_NE(copy, nullptr);
    for (int32_t y = 0; y < c.height; ++y) {
      std::vector<uint8_t> row(rowBytes);
      ASSERT_EQ(copy->GetRow(copy, y, row.data()), 0);
      ASSERT_EQ(row, RowOf(before, rowBytes, y)) << "row " << y;
    }
    End();
    EXPECT_EQ(TDataAccessRows::KeptBands(), 0) << "the call's end gives every tile back";
    ASSERT_TRUE(UndoOnce(document));
    EXPECT_EQ(Bytes(pixels), before);
    FDocuments->Close(21);
  }
}

// Kept tiles never hide what happened to the layer through other ways between two calls.
TEST_F(PluginDataAccessRows, KeptTilesFollowChangesMadeElsewhere) {
  TDocumentData& document = OpenPatterned(150, 100);
  TZTKBitmap& pixels = document.Layer().GetLayer(1)->Pixel();
  const std::vector<uint8_t> before = Bytes(pixels);
  const std::size_t rowBytes = 150 * 4;
  Begin(&document);
  pPluginDataObject reader = Data().GetLayerData(LayerHandle(1), 0);
  pPluginDataObject writer = Data().GetLayerData(LayerHandle(1), 0);
  std::vector<uint8_t> row(rowBytes);
  ASSERT_EQ(reader->GetRow(reader, 10, row.data()), 0);
  // The first write records the layer and copies the band's tiles away from the record.
  const std::vector<uint8_t> written = NewRow(rowBytes, 11, 1);
  ASSERT_EQ(writer->SetRow(writer, 11, written.data()), 0);
  ASSERT_EQ(reader->GetRow(reader, 11, row.data()), 0);
  EXPECT_EQ(row, written);
  // An area written elsewhere into the band the writer keeps.
  const std::vector<uint8_t> area(rowBytes * 2, 0x5A);
  ASSERT_EQ(reader->SetArea(reader, TPluginRect{0, 12, 150, 14}, area.data()), 0);
  ASSERT_EQ(writer->GetRow(writer, 13, row.data()), 0);
  EXPECT_EQ(row, std::vector<uint8_t>(rowBytes, 0x5A));
  // Reset puts the recorded tiles back: both see the layer as it was, and writing again
  // leaves the record alone.
  ASSERT_EQ(writer->Reset(writer, ActiveDocument()), 0);
  for (pPluginDataObject data : {reader, writer}) {
    ASSERT_EQ(data->GetRow(data, 11, row.data()), 0);
    EXPECT_EQ(row, RowOf(before, rowBytes, 11));
  }
  ASSERT_EQ(writer->SetRow(writer, 12, written.data()), 0);
  ASSERT_EQ(reader->GetRow(reader, 12, row.data()), 0);
  EXPECT_EQ(row, written);
  pPluginDataObject copy = Data().GetLayerData(LayerHandle(1), 1);
  ASSERT_EQ(copy->GetRow(copy, 12, row.data()), 0);
  EXPECT_EQ(row, RowOf(before, rowBytes, 12));
  End();
  ASSERT_TRUE(UndoOnce(document));
  EXPECT_EQ(Bytes(pixels), before);
}

// Threads writing rows of one data object at once, and more data objects than bands that may
// be kept, still copy every row.
TEST_F(PluginDataAccessRows, ThreadsAndManyDataObjectsCopyEveryRow) {
  const int32_t width = 100, height = 64 * 8;
  TDocumentData& document = OpenPatterned(width, height);
  TZTKBitmap& pixels = document.Layer().GetLayer(1)->Pixel();
  const std::size_t rowBytes = std::size_t(width) * 4;
  Begin(&document);
  pPluginDataObject shared = Data().GetLayerData(LayerHandle(1), 0);
  std::vector<std::thread> threads;
  for (int32_t t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int32_t y = t; y < height; y += 8) {
        const std::vector<uint8_t> row = NewRow(rowBytes, y, 3);
        shared->SetRow(shared, y, row.data());
      }
    });
  for (std::thread& thread : threads)
    thread.join();
  std::vector<uint8_t> expected;
  for (int32_t y = 0; y < height; ++y) {
    const std::vector<uint8_t> row = NewRow(rowBytes, y, 3);
    expected.insert(expected.end(), row.begin(), row.end());
  }
  EXPECT_EQ(Bytes(pixels), expected);
  std::vector<pPluginDataObject> many;
  for (int32_t i = 0; i < TDataAccessRows::MaxKeptBands + 6; ++i)
    many.push_back(Data().GetLayerData(LayerHandle(1), 0));
  for (std::size_t i = 0; i < many.size(); ++i) {
    const int32_t y = int32_t(i * 7) % height;
    const std::vector<uint8_t> row = NewRow(rowBytes, y, 2);
    ASSERT_EQ(many[i]->SetRow(many[i], y, row.data()), 0);
    std::vector<uint8_t> read(rowBytes);
    ASSERT_EQ(many[i]->GetRow(many[i], y, read.data()), 0);
    EXPECT_EQ(read, row) << "data object " << i;
  }
  EXPECT_EQ(TDataAccessRows::KeptBands(), TDataAccessRows::MaxKeptBands);
  End();
  EXPECT_EQ(TDataAccessRows::KeptBands(), 0);
}

// Below the blocks: rows of masks, whose pixels are one and two bytes wide, go to and from the
// tiles whole and in the partial tiles at the right.
TEST_F(PluginDataAccessRows, GrayRowsRoundTrip) {
  for (const TZTKColorFormat format : {TZTKColorFormat::Gray8, TZTKColorFormat::Gray16}) {
    SCOPED_TRACE(int(format));
    const int32_t width = 150, height = 70;
    TZTKBitmap bitmap;
    bitmap.SetSize(width, height, format);
    const std::size_t rowBytes = std::size_t(width) * bitmap.Bpp();
    {
      TDataAccessRows rows(bitmap);
      for (int32_t y = 0; y < height; ++y)
        rows.Write(y, NewRow(rowBytes, y, 9).data());
      for (int32_t y = height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(rowBytes);
        rows.Read(y, row.data());
        ASSERT_EQ(row, NewRow(rowBytes, y, 9)) << "row " << y;
      }
    }
    std::vector<uint8_t> row(rowBytes);
    TZTKBitmapHelper(bitmap).ReadHorzLine(0, 33, width, row.data());
    EXPECT_EQ(row, NewRow(rowBytes, 33, 9));
  }
}

// Below the blocks: a kept tile that was copied away, shared, or lost its pixels is taken anew.
TEST_F(PluginDataAccessRows, KeptTilesAreTakenAnewWhenTheSlotChanges) {
  const int32_t width = 100, height = 70;
  const std::size_t rowBytes = std::size_t(width) * 4;
  TZTKBitmap bitmap;
  bitmap.SetSize(width, height, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(bitmap).Clear(TColorRGBA8{1, 2, 3, 4});
  auto rowOf = [&](TZTKBitmap& from, int32_t y) {
    std::vector<uint8_t> row(rowBytes);
    TZTKBitmapHelper(from).ReadHorzLine(0, y, width, row.data());
    return row;
  };
  auto sharing = [&] {
    auto other = std::make_unique<TZTKBitmap>();
    other->SetSize(width, height, TZTKColorFormat::RGBA8);
    other->TileManager()->MapTiles(*bitmap.TileManager(), 0, 0, width, height, false);
    return other;
  };
  {
    TDataAccessRows rows(bitmap);
    std::vector<uint8_t> row(rowBytes);
    rows.Read(5, row.data());
    // Shared, then written elsewhere: the engine gives the slot a copy.
    const std::unique_ptr<TZTKBitmap> reader = sharing();
    const std::vector<uint8_t> written = NewRow(rowBytes, 6, 4);
    TZTKBitmapHelper(bitmap).WriteHorzLine(0, 6, width, written.data());
    rows.Read(6, row.data());
    EXPECT_EQ(row, written);
    // Kept for writing, then shared: the next write must not reach the sharer.
    rows.Write(7, written.data());
    const std::vector<uint8_t> shared = rowOf(bitmap, 8);
    const std::unique_ptr<TZTKBitmap> writer = sharing();
    const std::vector<uint8_t> later = NewRow(rowBytes, 8, 5);
    rows.Write(8, later.data());
    EXPECT_EQ(rowOf(bitmap, 8), later);
    EXPECT_EQ(rowOf(*writer, 8), shared);
    // Pixels thrown away are filled again before they are read.
    bitmap.TileManager()->InvalidateTile(0);
    rows.Read(9, row.data());
    EXPECT_EQ(row, rowOf(bitmap, 9));
    // Kept for writing, then copied whole: the copy joins the slot table, and no tile's own
    // count shows it; the next write must still not reach the copy.
    rows.Write(10, written.data());
    const std::vector<uint8_t> unwritten = rowOf(bitmap, 11);
    TZTKBitmap copy;
    copy.Assign(&bitmap);
    const std::vector<uint8_t> latest = NewRow(rowBytes, 11, 6);
    rows.Write(11, latest.data());
    EXPECT_EQ(rowOf(bitmap, 11), latest);
    EXPECT_EQ(rowOf(copy, 11), unwritten);
    EXPECT_EQ(TDataAccessRows::KeptBands(), 1);
  }
  EXPECT_EQ(TDataAccessRows::KeptBands(), 0);
}
