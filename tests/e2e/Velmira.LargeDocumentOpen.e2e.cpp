// File > Open of a document of ten 8000 x 8000 layers in the real window: every pixel of every
// layer comes back as saved. A copy whose fifth layer block lost its second half opens with
// the damage shown: that layer holds the format's default, every other layer its pixels.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "engine/tiles/ZTK.Tile.h"
#include "files/vmd/Core.VMD.RLE.h"
#include "tests/support/Core.VMD.FileBuilder.h"

#include <map>

namespace LargeDocumentOpenRoad {

constexpr int32_t Side = 8000;
constexpr int32_t LayerCount = 10;
constexpr int32_t DamagedLayer = 4;
constexpr int64_t RowBytes = int64_t(Side) * 4;

// The few rows the layers are made of: transparent, a flat rectangle of the layer's colour,
// and a band of painted rows that differ from pixel to pixel and repeat every eight rows.
class TLayerRows {
public:
  TLayerRows() : FTransparent(size_t(RowBytes), 0) {
    for (int32_t layer = 0; layer < LayerCount; ++layer) {
      std::vector<uint8_t> flat(size_t(RowBytes), 0);
      for (int32_t x = FlatLeft(layer); x < FlatLeft(layer) + 5000; ++x) {
        const uint8_t pixel[4] = {uint8_t(20 + layer * 20), uint8_t(200 - layer * 10), uint8_t(40 + layer * 15), 255};
        std::memcpy(flat.data() + x * 4, pixel, 4);
      }
      FFlat.push_back(std::move(flat));
      for (int32_t phase = 0; phase < 8; ++phase) {
        std::vector<uint8_t> painted(static_cast<size_t>(RowBytes));
        for (int32_t x = 0; x < Side; ++x) {
          uint8_t* pixel = painted.data() + x * 4;
          pixel[0] = uint8_t(x * 3 + phase * 17 + layer);
          pixel[1] = uint8_t(x * 5 + layer * 7);
          pixel[2] = uint8_t((x >> 3) + phase);
          pixel[3] = uint8_t(128 + (x + layer) % 128);
        }
        FPainted.push_back(std::move(painted));
      }
    }
  }

  const std::vector<uint8_t>& Row(int32_t layer, int32_t y) const {
    if (y >= PaintedTop(layer) && y < PaintedTop(layer) + 256)
      return FPainted[size_t(layer * 8 + y % 8)];
    if (y >= FlatTop(layer) && y < FlatTop(layer) + 2000)
      return FFlat[size_t(layer)];
    return FTransparent;
  }

private:
  static int32_t FlatLeft(int32_t layer) { return 300 * layer; }
  static int32_t FlatTop(int32_t layer) { return 1000 + 500 * layer; }
  static int32_t PaintedTop(int32_t layer) { return 100 * layer; }

  std::vector<uint8_t> FTransparent;
  std::vector<std::vector<uint8_t>> FFlat, FPainted;
};

const TLayerRows& Rows() {
  static const TLayerRows rows;
  return rows;
}

// The run-length records of a layer's rows; each kind of row is coded once.
QByteArray LayerRecords(int32_t layer) {
  const TRLEDecoder rle(32);
  std::map<const std::vector<uint8_t>*, QByteArray> coded;
  std::vector<uint8_t> code(size_t(RowBytes) * 2);
  TVMDBytes records;
  for (int32_t y = 0; y < Side; ++y) {
    const std::vector<uint8_t>& row = Rows().Row(layer, y);
    QByteArray& record = coded[&row];
    if (record.isEmpty()) {
      uint32_t size = 0;
      rle.Encode(row.data(), code.data(), uint32_t(Side), size);
      record = TVMDBytes().U32(size).Bytes(QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(size)));
    }
    records.Bytes(record);
  }
  return records.Data();
}

QString LayerName(int32_t layer) { return QStringLiteral("Layer %1").arg(layer + 1); }

// The document, and the copy whose fifth layer block keeps only its first half (its size says
// so); made once for every run of the case.
void MakeFiles(const QString& whole, const QString& damaged) {
  if (QFileInfo::exists(whole) && QFileInfo::exists(damaged))
    return;
  TVMDFileBuilder file(Side, Side);
  file.DocLayerInfo(LayerCount, LayerCount - 1);
  for (int32_t layer = 0; layer < LayerCount; ++layer)
    file.GeneralLayer(1, uint32_t(layer), 0xFFFFFFFF, LayerName(layer)).BitmapLayer(uint32_t(layer), 0, 0, Side, Side, 2);
  TVMDFileBuilder cut = file;
  for (int32_t layer = 0; layer < LayerCount; ++layer) {
    const QByteArray payload =
        TVMDFileBuilder::RunLengthPayload(uint32_t(layer), 2, uint32_t(RowBytes * Side), LayerRecords(layer));
    file.Block(1008, payload);
    cut.Block(1008, layer == DamagedLayer ? payload.left(payload.size() / 2) : payload);
  }
  for (const auto& [path, bytes] : {std::pair{whole, file.Data()}, std::pair{damaged, cut.Data()}}) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
}

// Every row of the layer named for index equals the saved row, or the default when cleared.
bool LayerAsSaved(const TDocumentData& document, int32_t layer, bool cleared) {
  const TPixelLayer* found = nullptr;
  for (int32_t i = 0; i < document.Layer().Count(); ++i)
    if (document.Layer().GetLayer(i)->Name() == LayerName(layer))
      found = document.Layer().GetLayer(i);
  if (!found || found->Pixel().Width() != Side || found->Pixel().Height() != Side)
    return false;
  const std::vector<uint8_t> transparent(size_t(RowBytes), 0);
  std::vector<uint8_t> band(size_t(RowBytes) * ZTKTileSize);
  for (int32_t top = 0; top < Side; top += ZTKTileSize) {
    const int32_t rows = std::min(ZTKTileSize, Side - top);
    found->Pixel().TileManager()->ReadTileData(0, top, Side - 1, top + rows - 1, band.data(), int32_t(RowBytes));
    for (int32_t r = 0; r < rows; ++r) {
      const std::vector<uint8_t>& expected = cleared ? transparent : Rows().Row(layer, top + r);
      if (std::memcmp(band.data() + r * RowBytes, expected.data(), size_t(RowBytes)) != 0) {
        std::fprintf(stderr, "%s differs in row %d\n", qPrintable(LayerName(layer)), top + r);
        return false;
      }
    }
  }
  return true;
}

// Opens the file; damaged says whether the fifth layer block was cut.
[[noreturn]] void RunOpen(const TRoot& root, const QString& path, bool damaged) {
  root.Apply();
  bool told = !damaged, shown = false;
  std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileOpen(path),
  };
  if (damaged)
    steps.push_back({"the damage is shown", {},
                     [&] {
                       return told = AnswerMessage(QStringLiteral("Damaged layers: %1.").arg(LayerName(DamagedLayer)),
                                                   ModalResult::OK);
                     },
                     {}, 3000, 120000, true});
  steps.push_back({"the opened layers", {},
                   [&] {
                     TDocumentFrame* frame = OnlyFrame();
                     if (!frame || !frame->isVisible() || !Unlocked() || ModalWindow())
                       return false;
                     const TDocumentData& document = *frame->Data();
                     shown = TabTextOf(*frame).contains(QFileInfo(path).fileName()) &&
                             document.Layer().Count() == LayerCount && document.Modified() == damaged;
                     for (int32_t layer = 0; layer < LayerCount && shown; ++layer) {
                       const bool cleared = damaged && layer == DamagedLayer;
                       shown = LayerAsSaved(document, layer, cleared) &&
                               document.Layer().GetLayer(layer)->Options().Contains(TLayerOption::Warning) ==
                                   (damaged && document.Layer().GetLayer(layer)->Name() == LayerName(DamagedLayer));
                     }
                     return true;
                   },
                   {}, 3000, 120000});
  steps.push_back({"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }});
  steps.push_back(FileExit());
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s told %d shown %d\n", code, at, int(told), int(shown));
  std::_Exit(code == 0 && told && shown ? 0 : 3);
}

}  // namespace LargeDocumentOpenRoad

TEST(LargeDocumentOpenRoad, TenLayersOf8000SquareOpenAsSavedAndACutLayerBlockIsShownAsDamage) {
  const TSharedRoot shared("VELMIRA_E2E_LARGE_OPEN_ROOT");
  const TRoot root = shared.Root();
  QDir().mkpath(root.In("tmp"));
  const QString whole = root.In("tmp") + QStringLiteral("/large.vmd");
  const QString damaged = root.In("tmp") + QStringLiteral("/large-damaged.vmd");
  LargeDocumentOpenRoad::MakeFiles(whole, damaged);
  EXPECT_EXIT(LargeDocumentOpenRoad::RunOpen(root, whole, false), ::testing::ExitedWithCode(0),
              "code 0 step Exit told 1 shown 1");
  EXPECT_EXIT(LargeDocumentOpenRoad::RunOpen(root, damaged, true), ::testing::ExitedWithCode(0),
              "code 0 step Exit told 1 shown 1");
}
