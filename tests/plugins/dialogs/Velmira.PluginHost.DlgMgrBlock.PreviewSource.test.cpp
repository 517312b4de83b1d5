#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewSource.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Session.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"

#include <array>
#include <cstring>
#include <vector>

namespace PreviewSourceTests {

// A data record over rows the test fills; GetRow fails when Fail is set.
struct TFakeData : TPluginDataObject {
  int32_t Width = 0, Height = 0, Format = PLUGIN_FORMAT_RGBA8, Bpp = 4;
  bool Fail = false;
  std::vector<uint8_t> Pixels;
  int32_t Reads = 0;
};

TFakeData& Of(pPluginDataObject data) { return *static_cast<TFakeData*>(data); }

TFakeData MakeData(int32_t width, int32_t height, int32_t format, int32_t bpp) {
  TFakeData data;
  data.Width = width;
  data.Height = height;
  data.Format = format;
  data.Bpp = bpp;
  data.Pixels.assign(std::size_t(width) * std::size_t(height) * std::size_t(bpp), 0);
  data.GetSize = [](pPluginDataObject d) { return TPluginSize{Of(d).Width, Of(d).Height}; };
  data.GetColorFormat = [](pPluginDataObject d) { return Of(d).Format; };
  data.GetBpp = [](pPluginDataObject d) { return Of(d).Bpp; };
  data.GetRow = [](pPluginDataObject d, int32_t y, void* out) -> int32_t {
    TFakeData& f = Of(d);
    ++f.Reads;
    if (f.Fail)
      return PLUGIN_INVALID;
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
  static inline TPluginDocumentObject Document{};
  static inline TPluginLayerObject Layer{};
  static inline TFakeData LayerData, ImageData;
  static inline TPluginPoint LayerAt{0, 0};
  static inline bool Selected = false;
  static inline TPluginPoint SelectionAt{0, 0};
  static inline TPluginSize SelectionSize{0, 0};
  static inline int32_t FlattenCode = -1;

  static pPluginDocumentObject ActiveDocument() { return &Document; }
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
    FDlgSession.Initialize(FSession);
  }
  ~PluginPreviewSource() override { FDlgSession.Clear(); }

  TPluginPreviewSourceData Source(uint32_t options, pPluginLayerObject layer = nullptr) {
    return TPluginPreviewSource::GetSourceData(FDlgSession, nullptr, layer, TPluginFlattenMode::NoImpastoRGBA, options);
  }

  TPluginDocumentBlock FDocuments{};
  TPluginLayerBlock FLayers{};
  TPluginDataAccessBlock FAccess{};
  TPluginSelectionBlock FSelection{};
  TPluginDlgMgrSession FDlgSession;
};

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
  EXPECT_EQ(Source(PluginPreviewFlatten | PluginPreviewCropToSelection).Clip, QRect(60, 30, 40, 10));
}

TEST_F(PluginPreviewSource, HandlesTheCallDidNotIssueGiveNoData) {
  auto* garbage = reinterpret_cast<pPluginLayerObject>(uintptr_t(0xDEADBEEF));
  EXPECT_EQ(Source(0, garbage).Data, nullptr);
  EXPECT_EQ(TPluginPreviewSource::GetSourceData(FDlgSession, reinterpret_cast<pPluginDocumentObject>(garbage),
                                                nullptr, TPluginFlattenMode::NoImpastoRGB, PluginPreviewFlatten)
                .Data,
            nullptr);
  FDlgSession.Clear();
  EXPECT_THROW(Source(0), EVelmiraError);
}

TEST_F(PluginPreviewSource, RowsBecomeStraightEightBitRGBA) {
  std::vector<uint8_t> row(4 * 4, 0xAB);
  // 16-bit channels through the table: 32768 255, 16384 128, 128 1, 64 0.
  TFakeData rgb16 = MakeData(4, 1, PLUGIN_FORMAT_RGB16, 6);
  const std::array<uint16_t, 12> channels{32768, 16384, 128, 64, 0, 32768, 1, 2, 3, 32768, 32768, 32768};
  std::memcpy(rgb16.Pixels.data(), channels.data(), sizeof(channels));
  TPluginPreviewSource::GetRowRGBA(&rgb16, 0, row.data());
  EXPECT_EQ(Pixel(row, 0), (std::array<uint8_t, 4>{255, 128, 1, 255}));
  EXPECT_EQ(Pixel(row, 1), (std::array<uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(row, 3), (std::array<uint8_t, 4>{255, 255, 255, 255}));

  TFakeData rgba16 = MakeData(1, 1, PLUGIN_FORMAT_RGBA16, 8);
  const std::array<uint16_t, 4> withAlpha{64, 128, 16384, 16384};
  std::memcpy(rgba16.Pixels.data(), withAlpha.data(), sizeof(withAlpha));
  TPluginPreviewSource::GetRowRGBA(&rgba16, 0, row.data());
  EXPECT_EQ(Pixel(row, 0), (std::array<uint8_t, 4>{0, 1, 128, 128}));

  TFakeData rgb8 = MakeData(2, 1, PLUGIN_FORMAT_RGB8, 3);
  rgb8.Pixels = {1, 2, 3, 4, 5, 6};
  TPluginPreviewSource::GetRowRGBA(&rgb8, 0, row.data());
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
    EXPECT_EQ(Pixel(row, 2)[3], fail ? 0 : 255);
  }
  // A record whose pixel size does not match its format converts nothing.
  TFakeData odd = MakeData(3, 1, PLUGIN_FORMAT_RGB16, 2);
  std::fill(row.begin(), row.end(), uint8_t(0xAB));
  TPluginPreviewSource::GetRowRGBA(&odd, 0, row.data());
  EXPECT_EQ(Pixel(row, 2), (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(odd.Reads, 0);
}
