/*
 * Covers how a preview gets its pixels: choosing the source data of a call, cropping it to the
 * selection and turning rows into 8-bit RGBA. THost plays the host with plain functions over
 * static state, and the base fixture publishes them as blocks before it initializes the dialog
 * session that GetSourceData works from. The row tests call GetRowRGBA directly on records from
 * MakeData. The panel tests go through the preview sub-blocks, where PreviewInit joins both steps
 * and fills a buffer surface and a preview surface.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewSource.h"

#include "engine/composite/ZTK.ColorConversion.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Session.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"

#include <array>
#include <cstring>
#include <vector>

namespace PreviewSourceTests {

// A data record over rows the test fills; GetRow fails when Fail is set.
struct TFakeData : TPluginDataObject {
  // Format and Bpp are set independently, so a test can describe a record whose pixel size
  // contradicts its format.
  int32_t Width = 0, Height = 0, Format = PLUGIN_FORMAT_RGBA8, Bpp = 4;
  bool Fail = false;
  std::vector<uint8_t> Pixels;
  // Counts the GetRow calls, failed ones included, which lets a test prove that a record was
  // turned down without being read.
  int32_t Reads = 0;
};

// The callbacks receive the base record. The cast back holds because MakeData installs them in
// TFakeData records.
TFakeData& Of(pPluginDataObject data) { return *static_cast<TFakeData*>(data); }

// The callbacks capture nothing and find their state through the record they are given. The result
// can therefore be copied, as into THost::LayerData, and its callbacks then read the copy.
TFakeData MakeData(int32_t width, int32_t height, int32_t format, int32_t bpp) {
  TFakeData data;
  data.Width = width;
  data.Height = height;
  data.Format = format;
  data.Bpp = bpp;
  // Rows follow each other without padding: 300 by 200 pixels of 4 bytes take 240000 bytes, and
  // GetRow finds row y at y times the row's bytes.
  data.Pixels.assign(std::size_t(width) * std::size_t(height) * std::size_t(bpp), 0);
  data.GetSize = [](pPluginDataObject d) { return TPluginSize{Of(d).Width, Of(d).Height}; };
  data.GetColorFormat = [](pPluginDataObject d) { return Of(d).Format; };
  data.GetBpp = [](pPluginDataObject d) { return Of(d).Bpp; };
  data.GetRow = [](pPluginDataObject d, int32_t y, void* out) -> int32_t {
    TFakeData& f = Of(d);
    ++f.Reads;
    if (f.Fail)
      return PLUGIN_INVALID;
    // Reports success but leaves out untouched, so the transparent black a test expects for such a
    // row has to come from the reader.
    if (y < 0 || y >= f.Height)
      return PLUGIN_OK;
    const std::size_t bytes = std::size_t(f.Width) * std::size_t(f.Bpp);
    std::memcpy(out, f.Pixels.data() + bytes * std::size_t(y), bytes);
    return PLUGIN_OK;
  };
  return data;
}

// The host's side of one call: a document with one layer at LayerAt and an optional selection.
struct THost {
  // The state is static because the block entries are plain function pointers and have no other
  // way to reach it. It outlives a test, so the fixture's constructor sets the data, the layer's
  // position and the selection flag again.
  static inline TPluginDocumentObject Document{};
  static inline TPluginLayerObject Layer{};
  static inline TFakeData LayerData, ImageData;
  static inline TPluginPoint LayerAt{0, 0};
  static inline bool Selected = false;
  static inline TPluginPoint SelectionAt{0, 0};
  static inline TPluginSize SelectionSize{0, 0};
  // The options of the latest GetImageData call; -1 stands for no call so far.
  static inline int32_t FlattenCode = -1;

  static pPluginDocumentObject ActiveDocument() { return &Document; }
  // Answers for this host's own document and gives null for another, so a mixed-up handle shows in
  // the result.
  static pPluginLayerObject ActiveLayer(pPluginDocumentObject d) { return d == &Document ? &Layer : nullptr; }
  static pPluginDataObject GetLayerData(pPluginLayerObject l, int32_t) { return l == &Layer ? &LayerData : nullptr; }
  static pPluginDataObject GetImageData(pPluginDocumentObject d, int32_t options) {
    FlattenCode = options;
    return d == &Document ? &ImageData : nullptr;
  }
  static TPluginBool IsPresent(pPluginDocumentObject d) { return d == &Document && Selected ? -1 : 0; }
  static TPluginSize SelectionExtent(pPluginDocumentObject) { return SelectionSize; }
  static TPluginPoint SelectionPosition(pPluginDocumentObject) { return SelectionAt; }
};

class PluginPreviewSource : public TUIBlocksTest {
protected:
  PluginPreviewSource() {
    THost::Layer.GetPosition = [](pPluginLayerObject) { return THost::LayerAt; };
    // Layer and flattened image differ in size and format, so the size alone tells which source
    // was taken.
    THost::LayerData = MakeData(300, 200, PLUGIN_FORMAT_RGBA8, 4);
    THost::ImageData = MakeData(640, 480, PLUGIN_FORMAT_RGB8, 3);
    THost::LayerAt = {0, 0};
    THost::Selected = false;
    FDocuments.GetActive = &THost::ActiveDocument;
    FLayers.GetActive = &THost::ActiveLayer;
    FAccess.GetLayerData = &THost::GetLayerData;
    FAccess.GetImageData = &THost::GetImageData;
    FSelection.IsPresent = &THost::IsPresent;
    FSelection.GetSize = &THost::SelectionExtent;
    FSelection.GetPosition = &THost::SelectionPosition;
    FInterface.Blocks().Add(PLUGIN_BLOCK_DOCUMENT, &FDocuments);
    FInterface.Blocks().Add(PLUGIN_BLOCK_LAYER, &FLayers);
    FInterface.Blocks().Add(PLUGIN_BLOCK_DATA_ACCESS, &FAccess);
    FInterface.Blocks().Add(PLUGIN_BLOCK_SELECTION, &FSelection);
    // Follows the Add calls, so the blocks are in place whenever the session looks them up.
    FDlgSession.Initialize(FSession);
  }
  ~PluginPreviewSource() override { FDlgSession.Clear(); }

  // A null document or layer means the active one, so most tests vary just the options.
  TPluginPreviewSourceData Source(uint32_t options, pPluginLayerObject layer = nullptr) {
    return TPluginPreviewSource::GetSourceData(FDlgSession, nullptr, layer, TPluginFlattenMode::NoImpastoRGBA, options);
  }

  TPluginDocumentBlock FDocuments{};
  TPluginLayerBlock FLayers{};
  TPluginDataAccessBlock FAccess{};
  TPluginSelectionBlock FSelection{};
  TPluginDlgMgrSession FDlgSession;
};

// The preview sub-blocks over fake panels, in a call whose host blocks are THost's.
class PluginDlgMgrPreviewPanel : public PluginPreviewSource {
protected:
  // The base constructor has run by now, so THost's blocks are already published when FBlock is
  // initialized.
  PluginDlgMgrPreviewPanel() {
    FBlock.Initialize(FSession);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Blur"), -1);
  }
  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrPreviewPanelBlock& Preview() { return *Block().PreviewPanelBlock; }
  TPluginDlgMgrZoomablePreviewPanelBlock& Zoomable() { return *Block().ZoomablePreviewPanelBlock; }

  std::shared_ptr<DlgMgrFakes::TFakeFormFactory> FForms = std::make_shared<DlgMgrFakes::TFakeFormFactory>();
  TPluginDlgMgrBlockFactory FBlock{FDialogs, FStrings, {FForms}};
  void* FForm = nullptr;
};

int PreviewChanges = 0;
void CountPreviewChange() { ++PreviewChanges; }

// The index is not checked: row must hold at least 4 * x + 4 bytes.
std::array<uint8_t, 4> Pixel(const std::vector<uint8_t>& row, int x) {
  return {row[std::size_t(4 * x)], row[std::size_t(4 * x + 1)], row[std::size_t(4 * x + 2)], row[std::size_t(4 * x + 3)]};
}

}  // namespace PreviewSourceTests

using namespace PreviewSourceTests;

TEST_F(PluginPreviewSource, ALayerOrTheFlattenedDocumentCroppedToTheSelection) {
  TPluginPreviewSourceData layer = Source(0);
  EXPECT_EQ(layer.Data, &THost::LayerData);
  EXPECT_EQ(layer.Size, QSize(300, 200));
  EXPECT_EQ(layer.Clip, QRect(0, 0, 300, 200));
  // Without a selection the crop shows the whole source.
  EXPECT_EQ(Source(PluginPreviewCropToSelection).Clip, QRect(0, 0, 300, 200));

  TPluginPreviewSourceData image = Source(PluginPreviewFlatten);
  EXPECT_EQ(image.Data, &THost::ImageData);
  // Source passes NoImpastoRGBA, which reaches the host as code 2.
  EXPECT_EQ(THost::FlattenCode, 2);
  EXPECT_EQ(image.Size, QSize(640, 480));

  // The selection in document pixels, the layer at (50, 20).
  THost::LayerAt = {50, 20};
  THost::Selected = true;
  struct TCase {
    TPluginPoint At;
    TPluginSize Size;
    QRect Clip;
  };
  // The clip is the selection moved by the layer's position and cut to the layer. 60, 30 less 50,
  // 20 gives 10, 10. At 40, 20 the left edge falls to -10, so ten of the thirty columns are lost
  // and 20 remain. A selection beside the layer or without width gives the whole layer, not an
  // empty clip.
  for (const TCase& c : std::vector<TCase>{{{60, 30}, {40, 10}, QRect(10, 10, 40, 10)},
                                           {{40, 20}, {30, 30}, QRect(0, 0, 20, 30)},
                                           {{1000, 1000}, {5, 5}, QRect(0, 0, 300, 200)},
                                           {{60, 30}, {0, 10}, QRect(0, 0, 300, 200)}}) {
    THost::SelectionAt = c.At;
    THost::SelectionSize = c.Size;
    EXPECT_EQ(Source(PluginPreviewCropToSelection).Clip, c.Clip) << c.At.X << "," << c.At.Y;
  }
  // The flattened document has its origin at the document's corner.
  THost::SelectionAt = {60, 30};
  THost::SelectionSize = {40, 10};
  // Nothing is subtracted here, although the layer still sits at 50, 20.
  EXPECT_EQ(Source(PluginPreviewFlatten | PluginPreviewCropToSelection).Clip, QRect(60, 30, 40, 10));
}

TEST_F(PluginPreviewSource, HandlesTheCallDidNotIssueGiveNoData) {
  // No object lives at this address, so it has to be turned down before anything reads through it.
  auto* garbage = reinterpret_cast<pPluginLayerObject>(uintptr_t(0xDEADBEEF));
  EXPECT_EQ(Source(0, garbage).Data, nullptr);
  EXPECT_EQ(TPluginPreviewSource::GetSourceData(FDlgSession, reinterpret_cast<pPluginDocumentObject>(garbage),
                                                nullptr, TPluginFlattenMode::NoImpastoRGB, PluginPreviewFlatten)
                .Data,
            nullptr);
  // A cleared session is an error and throws, unlike a bad handle, which just gives null data.
  FDlgSession.Clear();
  EXPECT_THROW(Source(0), EVelmiraError);
}

TEST_F(PluginPreviewSource, RowsBecomeStraightEightBitRGBA) {
  // The 0xAB filling keeps a byte the conversion skipped from passing as a written zero.
  std::vector<uint8_t> row(4 * 4, 0xAB);
  // 16-bit channels through the table: 32768 255, 16384 128, 128 1, 64 0.
  TFakeData rgb16 = MakeData(4, 1, PLUGIN_FORMAT_RGB16, 6);
  // Three channels for each of four pixels. Pixel 0 takes 32768, 16384 and 128 and becomes 255,
  // 128, 1; its alpha, which the source lacks, is filled with 255.
  const std::array<uint16_t, 12> channels{32768, 16384, 128, 64, 0, 32768, 1, 2, 3, 32768, 32768, 32768};
  std::memcpy(rgb16.Pixels.data(), channels.data(), sizeof(channels));
  TPluginPreviewSource::GetRowRGBA(&rgb16, 0, row.data());
  EXPECT_EQ(Pixel(row, 0), (std::array<uint8_t, 4>{255, 128, 1, 255}));
  EXPECT_EQ(Pixel(row, 1), (std::array<uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(row, 3), (std::array<uint8_t, 4>{255, 255, 255, 255}));

  TFakeData rgba16 = MakeData(1, 1, PLUGIN_FORMAT_RGBA16, 8);
  // Alpha goes through the same table as the colours, 16384 to 128, and the colours are not
  // multiplied by it: 16384 in blue still gives 128.
  const std::array<uint16_t, 4> withAlpha{64, 128, 16384, 16384};
  std::memcpy(rgba16.Pixels.data(), withAlpha.data(), sizeof(withAlpha));
  TPluginPreviewSource::GetRowRGBA(&rgba16, 0, row.data());
  EXPECT_EQ(Pixel(row, 0), (std::array<uint8_t, 4>{0, 1, 128, 128}));

  TFakeData rgb8 = MakeData(2, 1, PLUGIN_FORMAT_RGB8, 3);
  rgb8.Pixels = {1, 2, 3, 4, 5, 6};
  TPluginPreviewSource::GetRowRGBA(&rgb8, 0, row.data());
  // Pixel 1 shows the different steps: it starts at byte 3 of the source and at byte 4 of the
  // result.
  EXPECT_EQ(Pixel(row, 1), (std::array<uint8_t, 4>{4, 5, 6, 255}));

  // Grey becomes grey RGB, impasto opaque black.
  TFakeData grey8 = MakeData(2, 1, PLUGIN_FORMAT_GRAY8, 1);
  grey8.Pixels = {7, 200};
  TPluginPreviewSource::GetRowRGBA(&grey8, 0, row.data());
  EXPECT_EQ(Pixel(row, 1), (std::array<uint8_t, 4>{200, 200, 200, 255}));
  TFakeData grey16 = MakeData(1, 1, PLUGIN_FORMAT_GRAY16, 2);
  const uint16_t half = 16384;
  std::memcpy(grey16.Pixels.data(), &half, 2);
  TPluginPreviewSource::GetRowRGBA(&grey16, 0, row.data());
  EXPECT_EQ(Pixel(row, 0), (std::array<uint8_t, 4>{128, 128, 128, 255}));
  for (const auto& [format, bpp] : std::vector<std::pair<int32_t, int32_t>>{{PLUGIN_FORMAT_IMPASTO8, 8},
                                                                            {PLUGIN_FORMAT_IMPASTO16, 16}}) {
    TFakeData impasto = MakeData(2, 1, format, bpp);
    // Neither the 90 of the source nor the 0xAB of the row occurs in the expected pixel, so black
    // must have been written on purpose.
    std::fill(impasto.Pixels.begin(), impasto.Pixels.end(), uint8_t(90));
    std::fill(row.begin(), row.end(), uint8_t(0xAB));
    TPluginPreviewSource::GetRowRGBA(&impasto, 0, row.data());
    EXPECT_EQ(Pixel(row, 1), (std::array<uint8_t, 4>{0, 0, 0, 255})) << format;
  }
}

TEST_F(PluginPreviewSource, ARowTheSourceCannotGiveStaysTransparentBlack) {
  std::vector<uint8_t> row(4 * 3, 0xAB);
  TFakeData rgba = MakeData(3, 2, PLUGIN_FORMAT_RGBA8, 4);
  std::fill(rgba.Pixels.begin(), rgba.Pixels.end(), uint8_t(77));
  TPluginPreviewSource::GetRowRGBA(&rgba, 1, row.data());
  // With an alpha of 77 the colours still arrive as 77, neither multiplied nor divided by it.
  EXPECT_EQ(Pixel(row, 2), (std::array<uint8_t, 4>{77, 77, 77, 77}));
  for (TFakeData* data : {&rgba}) {
    std::fill(row.begin(), row.end(), uint8_t(0xAB));
    TPluginPreviewSource::GetRowRGBA(data, 5, row.data());
    EXPECT_EQ(Pixel(row, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
  }
  TFakeData rgb16 = MakeData(3, 1, PLUGIN_FORMAT_RGB16, 6);
  std::fill(rgb16.Pixels.begin(), rgb16.Pixels.end(), uint8_t(1));
  for (bool fail : {true, false}) {
    rgba.Fail = rgb16.Fail = fail;
    std::fill(row.begin(), row.end(), uint8_t(0xAB));
    TPluginPreviewSource::GetRowRGBA(&rgba, 0, row.data());
    EXPECT_EQ(Pixel(row, 1), fail ? (std::array<uint8_t, 4>{0, 0, 0, 0}) : (std::array<uint8_t, 4>{77, 77, 77, 77}));
    TPluginPreviewSource::GetRowRGBA(&rgb16, 0, row.data());
    // Alpha tells the two cases apart. Converting after a failed read would fill it with 255 and
    // show opaque black where transparent black is due.
    EXPECT_EQ(Pixel(row, 2)[3], fail ? 0 : 255);
  }
  // A record whose pixel size does not match its format converts nothing.
  TFakeData odd = MakeData(3, 1, PLUGIN_FORMAT_RGB16, 2);
  std::fill(row.begin(), row.end(), uint8_t(0xAB));
  TPluginPreviewSource::GetRowRGBA(&odd, 0, row.data());
  EXPECT_EQ(Pixel(row, 2), (std::array<uint8_t, 4>{0, 0, 0, 0}));
  // The mismatch must be found before GetRow is called, since the row it writes would not have the
  // length the format implies.
  EXPECT_EQ(odd.Reads, 0);
}

TEST_F(PluginDlgMgrPreviewPanel, InitFillsBothSurfacesFromTheActiveLayer) {
  // Again 4 + 8 * entries: 25 entries for the plain panel and 27 for the zoomable one.
  EXPECT_EQ(sizeof(TPluginDlgMgrPreviewPanelBlock), 204u);
  EXPECT_EQ(sizeof(TPluginDlgMgrZoomablePreviewPanelBlock), 220u);
  // The pattern repeats after 256 bytes, but a row has 1200, so each row starts 208 further on
  // than the one before, modulo 256. A row taken from a neighbour would not compare equal.
  for (std::size_t i = 0; i < THost::LayerData.Pixels.size(); ++i)
    THost::LayerData.Pixels[i] = uint8_t(i * 7);
  void* panel = nullptr;
  ASSERT_EQ(Preview().New(&panel, FForm), -1);
  ASSERT_EQ(FForms->PreviewPanels.size(), 1u);
  DlgMgrFakes::TFakePreviewPanel& fake = *FForms->PreviewPanels[0];
  EXPECT_FALSE(fake.Zoomable);
  // Before PreviewInit a valid panel has width 0; -1 is the answer for a handle that does not
  // resolve.
  EXPECT_EQ(Preview().GetPreviewWidth(panel), 0);

  ASSERT_EQ(Preview().PreviewInit(panel, 0, nullptr, nullptr), -1);
  EXPECT_EQ(fake.SourceSize, QSize(300, 200));
  EXPECT_EQ(Preview().GetPreviewWidth(panel), 300);
  EXPECT_EQ(Preview().GetPreviewHeight(panel), 200);
  for (int32_t y : {0, 101, 199}) {
    const auto* row = static_cast<const uint8_t*>(Preview().GetBufferScanLine(panel, y));
    ASSERT_NE(row, nullptr);
    // Row y starts at byte 300 * 4 * y, so row 101 is compared from byte 121200.
    EXPECT_EQ(std::memcmp(row, THost::LayerData.Pixels.data() + 300 * 4 * y, 300 * 4), 0) << y;
    EXPECT_EQ(std::memcmp(row, Preview().GetPreviewScanLine(panel, y), 300 * 4), 0) << y;
  }
  // Writes through the returned pointer, as a plug-in drawing its effect would. PreviewReset must
  // then bring the preview back in step with the buffer.
  std::memset(Preview().GetPreviewScanLine(panel, 3), 0, 300 * 4);
  EXPECT_EQ(Preview().PreviewReset(panel), -1);
  EXPECT_EQ(std::memcmp(Preview().GetBufferScanLine(panel, 3), Preview().GetPreviewScanLine(panel, 3), 300 * 4), 0);

  PreviewChanges = 0;
  EXPECT_EQ(Preview().SetChangedHandler(panel, &CountPreviewChange), -1);
  EXPECT_EQ(Preview().PreviewUpdate(panel), -1);
  EXPECT_EQ(PreviewChanges, 1);

  // Rows outside the surface, and any row of an unknown handle: null and one line each.
  EXPECT_EQ(Preview().GetPreviewScanLine(panel, 200), nullptr);
  EXPECT_EQ(Errors("{TPluginDlgMgrPreviewPanelBlockFactory} GetPreviewScanLine [200]: "), 1);
  EXPECT_EQ(Preview().GetBufferScanLine(reinterpret_cast<void*>(4444), 5), nullptr);
  EXPECT_EQ(Errors("{TPluginDlgMgrPreviewPanelBlockFactory} GetBufferScanLine [5]: "), 1);
  EXPECT_EQ(Preview().GetPreviewWidth(nullptr), -1);
  EXPECT_EQ(Preview().GetZoom(nullptr), -1);
  EXPECT_EQ(Preview().GetHandle(panel), 0u);
  EXPECT_EQ(Errors("{TPluginDlgMgrPreviewPanelBlockFactory} GetHandle (Deprecated)"), 1);

  // A handle the call did not issue gives no data and no line.
  const int before = int(FLog.Lines().size());
  EXPECT_EQ(Preview().PreviewInit(panel, 0, nullptr, reinterpret_cast<pPluginLayerObject>(uintptr_t(0x1234))), 0);
  // Comparing the total number of lines catches a new line whatever its text.
  EXPECT_EQ(int(FLog.Lines().size()), before);
  EXPECT_EQ(Preview().Free(&panel), -1);
  EXPECT_EQ(fake.Releases(), 1);
}

TEST_F(PluginDlgMgrPreviewPanel, FlattenModesOptionsAndTheZoomablePanel) {
  void* panel = nullptr;
  ASSERT_EQ(Preview().New(&panel, FForm), -1);
  DlgMgrFakes::TFakePreviewPanel& fake = *FForms->PreviewPanels[0];
  // The unknown code 9 becomes NoImpastoRGB. Code 2 has to stay last, because it leaves
  // NoImpastoRGBA set for the PreviewInit below, which expects the host to see code 2.
  for (const auto& [code, mode] : std::vector<std::pair<int32_t, TPluginFlattenMode>>{
           {1, TPluginFlattenMode::ImpastoRGB}, {3, TPluginFlattenMode::ImpastoRGBA}, {9, TPluginFlattenMode::NoImpastoRGB},
           {2, TPluginFlattenMode::NoImpastoRGBA}}) {
    EXPECT_EQ(Preview().SetFlattenMode(panel, code), -1);
    EXPECT_EQ(fake.Mode, mode) << code;
  }
  // The -1 asks for the flattened document, hence 640 by 480 and not the layer's 300 by 200.
  ASSERT_EQ(Preview().PreviewInit(panel, -1, nullptr, nullptr), -1);
  EXPECT_EQ(THost::FlattenCode, 2);
  EXPECT_EQ(fake.SourceSize, QSize(640, 480));
  // PreviewInit never crops; PreviewInitEx with option 2 does.
  THost::Selected = true;
  THost::SelectionAt = {10, 20};
  THost::SelectionSize = {30, 40};
  ASSERT_EQ(Preview().PreviewInit(panel, 0, nullptr, nullptr), -1);
  EXPECT_EQ(fake.Clip, QRect(0, 0, 300, 200));
  ASSERT_EQ(Preview().PreviewInitEx(panel, PluginPreviewCropToSelection, nullptr, nullptr), -1);
  // The layer is at 0, 0 in this test, so the selection's position enters the clip unchanged. The
  // preview's width then follows the clip, 30, and not the source.
  EXPECT_EQ(fake.Clip, QRect(10, 20, 30, 40));
  EXPECT_EQ(Preview().GetPreviewWidth(panel), 30);
  EXPECT_EQ(Preview().SetColor(panel, TDMColor{1, 2, 3}), -1);
  EXPECT_EQ(fake.Color, 0xFF010203u);
  EXPECT_EQ(Preview().SetCursor(panel, 6), -1);
  EXPECT_EQ(fake.Cursor, TPluginCursor::Cross);

  void* zoomable = nullptr;
  ASSERT_EQ(Zoomable().New(&zoomable, FForm), -1);
  // Both sub-blocks make their panels through the same factory, so the zoomable one is second in
  // the list.
  DlgMgrFakes::TFakePreviewPanel& zoomFake = *FForms->PreviewPanels[1];
  EXPECT_TRUE(zoomFake.Zoomable);
  EXPECT_EQ(zoomFake.Cursor, TPluginCursor::HandDrag);
  // A zoom that is too large is capped and not refused: 1000 succeeds and reads back as 500.
  EXPECT_EQ(Zoomable().SetZoom(zoomable, 1000), -1);
  EXPECT_EQ(Zoomable().GetZoom(zoomable), 500);
  // Codes 1 and 2 choose the right and the middle button; the unknown code 7 falls back to the
  // left one.
  for (const auto& [code, button] : std::vector<std::pair<int32_t, Qt::MouseButton>>{
           {1, Qt::RightButton}, {2, Qt::MiddleButton}, {7, Qt::LeftButton}}) {
    EXPECT_EQ(Zoomable().SetDragMouseBtn(zoomable, code), -1);
    EXPECT_EQ(zoomFake.DragButton, button) << code;
  }
  // This handle came from the plain sub-block, yet the zoomable one accepts it and reads 100.
  EXPECT_EQ(Zoomable().GetZoom(panel), 100);
  EXPECT_EQ(Zoomable().GetPreviewHandle(zoomable), 0u);
  EXPECT_EQ(Errors("{TPluginDlgMgrZoomablePreviewPanelBlockFactory} GetPreviewHandle (Deprecated)"), 1);
  // Outside a plug-in call there are no host blocks: 0 and a line.
  FBlock.Clear();
  void* late = nullptr;
  // A form and a panel can still be made after Clear. What fails below is PreviewInit, which needs
  // the host blocks for its source.
  ASSERT_EQ(Block().FormBlock->New(&FForm, u"Again"), -1);
  ASSERT_EQ(Preview().New(&late, FForm), -1);
  FBlock.Initialize(nullptr);
  EXPECT_EQ(Preview().PreviewInit(late, 0, nullptr, nullptr), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrPreviewPanelBlockFactory} PreviewInit: "), 1);
}

// Every 16-bit value, damaged ones above 32768 included, narrows as the engine's table says,
// in every channel of the grey, RGB and RGBA rows; a width that is no multiple of eight
// takes the last pixels one by one.
TEST_F(PluginPreviewSource, SixteenBitChannelsNarrowAsTheEnginesTable) {
  for (const auto& [format, channels] : std::vector<std::pair<int32_t, int>>{
           {PLUGIN_FORMAT_GRAY16, 1}, {PLUGIN_FORMAT_RGB16, 3}, {PLUGIN_FORMAT_RGBA16, 4}}) {
    // Channel c of pixel x holds value x + 4099·c, so every value meets every channel.
    constexpr int32_t width = 65536 + 5;
    // Two bytes a channel make pixels of 2, 6 or 8 bytes. The 65541 pixels leave five over after
    // the last whole group of eight.
    TFakeData data = MakeData(width, 1, format, 2 * channels);
    // The sum wraps at 65536: channel 1 of pixel 65535 holds 65535 + 4099 - 65536 = 4098.
    auto value = [](int32_t x, int c) { return uint16_t((x + 4099 * c) & 0xFFFF); };
    for (int32_t x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        const uint16_t v = value(x, c);
        // Copied as bytes, since Pixels holds no uint16_t objects. Channel c of pixel x starts at
        // byte 2 * (x * channels + c).
        std::memcpy(data.Pixels.data() + 2 * (std::size_t(x) * channels + c), &v, 2);
      }
    std::vector<uint8_t> row(4 * std::size_t(width));
    TPluginPreviewSource::GetRowRGBA(&data, 0, row.data());
    // Mismatches are counted and checked once, so a wrong table gives one failure for a format and
    // not one for each of its bytes.
    int wrong = 0;
    for (int32_t x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c) {
        // Grey repeats its single channel in red, green and blue. Grey and RGB get an alpha of
        // 255, while RGBA has its alpha narrowed through the table like the colours.
        const uint8_t expected = channels == 1 ? (c == 3 ? 255 : Channel16To8[value(x, 0)])
                                 : c < channels ? Channel16To8[value(x, c)]
                                                : 255;
        wrong += row[4 * std::size_t(x) + c] != expected;
      }
    EXPECT_EQ(wrong, 0) << format;
  }
}
