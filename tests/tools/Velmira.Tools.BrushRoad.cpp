/*
 * Opens and closes the brush kit around an engine test and reads painted pixels back.
 */
#include "tests/tools/Velmira.Tools.BrushRoad.h"

std::vector<uint8_t> ActiveLayerPixels(const TDocumentData& document) {
  const TZTKBitmap& bitmap = document.Layer().Active()->Pixel();
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  // The corners are inclusive, so the last column and row are the size less one. Rows are packed
  // without padding.
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

void TBrushRoadTest::SetUp() {
  TEngineTest::SetUp();
  Open(FSetup);
}

void TBrushRoadTest::TearDown() {
  Close();
  TEngineTest::TearDown();
}

TPoint TBrushRoadTest::DocumentPos(QPoint at) {
  return FFrame->Viewer().ControlToBitmap({at.x(), at.y()}, TRectRounding::Inside);
}
