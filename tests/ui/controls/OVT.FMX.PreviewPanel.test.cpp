// The preview panel: scale info, fitting, panning, row requests, checker compositing, mouse.

#include "ui/controls/OVT.FMX.PreviewPanel.h"

#include "tests/support/OVT.FMX.TestInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A source whose pixel (x, y) has blue x, green y (both modulo 256), red 7 and the given alpha;
// it counts the requests for each row.
struct TRowSource {
  QSize Size;
  // The clip is in source pixels and may reach beyond Size; some tests rely on the panel cutting
  // it.
  QRect Clip;
  uint8_t Alpha;
  std::map<int, int> Requests;

  TRowSource(QSize size, QRect clip, uint8_t alpha = 255) : Size(size), Clip(clip), Alpha(alpha) {}

  void Attach(TOVTPreviewPanel& panel) {
    panel.OnGetSourceSize = [this] { return Size; };
    panel.OnGetSourceClip = [this] { return Clip; };
    panel.OnGetSourceRow = [this](int y, std::span<TOVTPreviewPanelPixel> row) {
      // A whole-row request spans the full source width even when the clip or the zoom needs only
      // part of it.
      EXPECT_EQ(static_cast<int>(row.size()), Size.width());
      EXPECT_TRUE(y >= 0 && y < Size.height()) << y;
      ++Requests[y];
      for (size_t x = 0; x < row.size(); ++x) {
        // The order of the fields is blue, green, red, alpha. Column 870 therefore shows as blue
        // 102, as 870 - 3 * 256 = 102.
        row[x] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, Alpha};
      }
    };
  }
};

struct TPreviewFixture : testing::Test {
  TOVTPreviewPanel Panel;
  TRowSource Source{QSize(1000, 500), QRect(0, 0, 1000, 500)};

  // Members are built in the order they are declared, so Panel and Source both exist when the
  // handlers are attached.
  TPreviewFixture() { Source.Attach(Panel); }
  // This brings the panel from its initial state to a finished back buffer. Tests change Source or
  // the settings before calling it, or call the single steps again afterwards.
  void Show() {
    Panel.InitPreview();
    Panel.ResetPreview(false);
    Panel.DrawPreview();
  }
};

// A source of mixed clear, opaque and translucent pixels answering sampled-row requests; it
// counts them under a lock, as a panel allowed to may ask from several threads at once.
struct TSampledSource {
  QSize Size{1000, 500};
  std::mutex Lock;
  std::map<int, int> Requests;

  static TOVTPreviewPanelPixel Pixel(int x, int y) {
    // Kinds change every three columns and shift with the row. In row 0, columns 0 to 2 are clear,
    // 3 to 5 opaque, and column 6 has alpha 42. The result depends on x and y alone, so the order
    // in which threads ask cannot change the picture.
    const int kind = (x / 3 + y) % 5;
    const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : (x * 7 + y * 3) & 0xFF;
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(alpha)};
  }

  void Attach(TOVTPreviewPanel& panel, bool concurrent) {
    panel.OnGetSourceSize = [this] { return Size; };
    panel.OnGetSourceClip = [this] { return QRect(QPoint(0, 0), Size); };
    panel.OnGetSourceSampledRow = [this](int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row) {
      for (size_t i = 0; i < row.size(); ++i) {
        row[i] = Pixel(columns[i], y);
      }
      // The lock covers the shared map only. Each call fills the row it was given, so the pixels
      // need no lock and workers do not wait for each other while filling.
      const std::lock_guard lock(Lock);
      ++Requests[y];
    };
    panel.SetSampledRowsConcurrent(concurrent);
    // Automatic fitting is turned off so that the zoom each test sets, or the initial one, stays
    // in force.
    panel.SetAutoFit(false);
  }
};

// Two panels over the same source, one asking on the UI thread alone, one from workers.
struct TConcurrentPair {
  TOVTPreviewPanel Serial, Concurrent;
  TSampledSource SerialSource, ConcurrentSource;

  TConcurrentPair() {
    SerialSource.Attach(Serial, false);
    ConcurrentSource.Attach(Concurrent, true);
  }
  // Both panels get the same steps in the same order, so a difference in the pictures can come
  // only from the way rows are asked for.
  void Each(const std::function<void(TOVTPreviewPanel&)>& step) {
    step(Serial);
    step(Concurrent);
  }
  void ExpectSamePictures() {
    // The stages are compared in the order they are made: the sampled source, the composed
    // preview, its place, then the final picture. The first failure shows where the two part.
    EXPECT_EQ(Concurrent.Buffer(), Serial.Buffer());
    EXPECT_EQ(Concurrent.Preview(), Serial.Preview());
    EXPECT_EQ(Concurrent.BackBufferOffset(), Serial.BackBufferOffset());
    EXPECT_EQ(Concurrent.BackBuffer(), Serial.BackBuffer());
  }
};

void ExpectInfo(const TOVTPreviewPanelScaleInfo& info, QSize src, QPoint offset, QSize dst) {
  EXPECT_EQ(info.SrcSize, src);
  EXPECT_EQ(info.SrcOffset, offset);
  EXPECT_EQ(info.DstSize, dst);
  // The scale info leaves the target at the origin in every case; centring in the panel is worked
  // out separately by PreviewCentreOffset.
  EXPECT_EQ(info.DstOffset, QPoint(0, 0));
}

} // namespace

TEST(PreviewScale, CoversTheCasesOfThePanelAndTheClip) {
  const struct {
    QSize Panel;
    int Zoom;
    QPoint Offset;
    // Src is the part of the clip that fits the panel at this zoom. At 20 percent, 130 pixels show
    // 650 columns, while all 500 rows need only 100 pixels, so the vertical offset 9 falls back to
    // 0. An empty clip still gives a 1 by 1 source, and zoom 0 counts as 1 percent, which makes
    // 1000 by 500 into 10 by 5.
    QSize Clip, Src;
    QPoint SrcOffset;
    QSize Dst;
  } cases[] = {
      {{130, 130}, 13, {0, 0}, {1000, 500}, {1000, 500}, {0, 0}, {130, 65}},
      {{130, 130}, 100, {870, 0}, {1000, 500}, {130, 130}, {870, 0}, {130, 130}},
      {{130, 130}, 100, {0, 0}, {40, 40}, {40, 40}, {0, 0}, {40, 40}},
      // Wide clip, cut horizontally: the width takes the vertical scale.
      {{130, 130}, 20, {300, 9}, {1000, 500}, {650, 500}, {300, 0}, {130, 100}},
      {{0, 0}, 100, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 0}},
      {{130, 130}, 0, {0, 0}, {1000, 500}, {1000, 500}, {0, 0}, {10, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.Zoom << " clip " << c.Clip.width() << "x" << c.Clip.height());
    ExpectInfo(PreviewScaleInfo(c.Panel, c.Zoom, c.Offset, c.Clip), c.Src, c.SrcOffset, c.Dst);
  }
}

TEST(PreviewScale, FitsLimitsAndCentres) {
  // The tighter side decides: 130 / 1000 gives 13 percent, while 130 / 500 would give 26.
  EXPECT_EQ(PreviewFitZoom(QSizeF(130, 130), QSize(1000, 500)), 13);
  // A clip smaller than the panel is not enlarged; 130 / 40 would be 325 percent and is held at
  // 100.
  EXPECT_EQ(PreviewFitZoom(QSizeF(130, 130), QSize(40, 40)), 100);
  // More than 100 times the panel would give zoom 0.
  EXPECT_EQ(PreviewFitZoom(QSizeF(130, 130), QSize(100000, 10)), 1);
  EXPECT_EQ(PreviewFitZoom(QSizeF(0, 0), QSize(10, 10)), 1);
  // The offset is held between 0 and clip minus visible size, so x stops at 1000 - 130 = 870 and
  // -5 rises to 0.
  EXPECT_EQ(PreviewLimitOffset(QPoint(2000, -5), QSize(1000, 500), QSize(130, 130)), QPoint(870, 0));
  // Half of the 65 spare pixels is 32.5, which is cut to 32.
  EXPECT_EQ(PreviewCentreOffset(QSizeF(130, 130), QSize(130, 65)), QPoint(0, 32));
  EXPECT_EQ(PreviewCentreOffset(QSizeF(130, 130), QSize(40, 40)), QPoint(45, 45));
}

TEST(PreviewCompose, BlendsOverTheChecker) {
  const TOVTPreviewPanelPixel white{255, 255, 255, 255};
  const TOVTPreviewPanelPixel halfBlack{0, 0, 0, 128};
  const TOVTPreviewPanelPixel composed = ComposePreviewPixel(halfBlack, white);
  // Over an opaque checker the weight is the source alpha: (255 * 256 - 255 * 128) >> 8 is 127,
  // with the fraction dropped.
  EXPECT_EQ(composed.R, 127);
  EXPECT_EQ(composed.G, 127);
  EXPECT_EQ(composed.B, 127);
  EXPECT_EQ(composed.A, 255);
  const TOVTPreviewPanelPixel red{0, 0, 255, 255};
  EXPECT_EQ(ComposePreviewPixel(red, white).R, 255);
  EXPECT_EQ(ComposePreviewPixel({1, 2, 3, 0}, white).B, 255);
  const TOVTPreviewPanelPixel clear{9, 9, 9, 0};
  // Where the checker has alpha 0 its colour stays, even under an opaque source: red is 9, not
  // 255.
  EXPECT_EQ(ComposePreviewPixel(red, clear).R, 9);
  // A half-transparent checker: the weight and the alpha both grow.
  const TOVTPreviewPanelPixel halfWhite{255, 255, 255, 128};
  const TOVTPreviewPanelPixel mixed = ComposePreviewPixel(halfBlack, halfWhite);
  // The alpha becomes 128 + 64 = 192 and the weight 128 * 256 / 192 = 170, cut from 170.67. Red is
  // then (65280 - 255 * 170) >> 8 = 85. Each division has to be cut in this order to get the same
  // value.
  EXPECT_EQ(mixed.A, 128 + ((128 * 128) >> 8));
  EXPECT_EQ(mixed.R, (255 * 256 + (0 - 255) * (128 * 256 / (128 + ((128 * 128) >> 8)))) >> 8);
}

TEST(PreviewCompose, RowsComposeAsEachPixelDoes) {
  const auto same = [](TOVTPreviewPanelPixel a, TOVTPreviewPanelPixel b) {
    return a.B == b.B && a.G == b.G && a.R == b.R && a.A == b.A;
  };
  // Every alpha with every channel value, over opaque checkers of several shades.
  std::vector<TOVTPreviewPanelPixel> source, checker;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int value = 0; value < 256; ++value) {
      for (const uint8_t shade : {uint8_t{0}, uint8_t{1}, uint8_t{127}, uint8_t{192}, uint8_t{255}}) {
        source.push_back({static_cast<uint8_t>(value), static_cast<uint8_t>(255 - value), static_cast<uint8_t>(value ^ 0x5A),
                          static_cast<uint8_t>(alpha)});
        checker.push_back({shade, static_cast<uint8_t>(255 - shade), static_cast<uint8_t>(shade / 2), 255});
      }
    }
  }
  // Then blocks mixing clear, opaque and translucent pixels.
  uint32_t seed = 12345;
  const auto next = [&seed] {
    // The generator starts from a fixed seed and wraps modulo 2^32, so a failing index names the
    // same pixel on each run. The high byte is taken because the low bits of such a generator
    // repeat after short periods.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<uint8_t>(seed >> 24);
  };
  for (int i = 0; i < 4000; ++i) {
    const uint8_t pick = next();
    // Picks below 80 give clear pixels, 80 to 159 opaque ones, and the rest draw a second number
    // for the alpha, so runs of one kind and mixed blocks both turn up.
    const uint8_t alpha = pick < 80 ? 0 : pick < 160 ? 255 : next();
    source.push_back({next(), next(), next(), alpha});
    checker.push_back({next(), next(), next(), 255});
  }
  // Translucent and clear checker pixels in the middle, and a row length that leaves a tail.
  checker[1001] = {200, 100, 50, 128};
  checker[2002] = {9, 9, 9, 0};
  // Dropping one pixel leaves 331679, an odd count, so a loop taking pixels in even-sized blocks
  // has a remainder to handle.
  source.pop_back();
  checker.pop_back();
  // The whole row, then pieces whose lengths leave every narrower step of the loop its share.
  for (const size_t piece : {source.size(), size_t{12}, size_t{7}}) {
    SCOPED_TRACE(testing::Message() << "pieces of " << piece);
    std::vector<TOVTPreviewPanelPixel> row(source.size());
    for (size_t at = 0; at < row.size(); at += piece) {
      ComposePreviewRow(source.data() + at, checker.data() + at, row.data() + at,
                        static_cast<int>(std::min(piece, row.size() - at)));
    }
    for (size_t i = 0; i < row.size(); ++i) {
      TOVTPreviewPanelPixel expected = ComposePreviewPixel(source[i], checker[i]);
      // The row function writes opaque pixels, while the single-pixel one can return a lower alpha
      // over a translucent checker. Only the colours have to agree there.
      expected.A = 255;
      // Stopping at the first difference keeps one mistake from printing hundreds of thousands of
      // failures.
      ASSERT_TRUE(same(row[i], expected)) << i;
    }
  }
}

TEST(PreviewCompose, CheckerHasColour2AtTheTopLeft) {
  const QRgb grey = 0xFFC0C0C0, white = 0xFFFFFFFF;
  EXPECT_EQ(PreviewCheckerColor(0, 0, grey, white, 2), white);
  // Size 2 gives squares of 4 pixels, so (3, 3) is still in the first square and (4, 0) is in the
  // next.
  EXPECT_EQ(PreviewCheckerColor(3, 3, grey, white, 2), white);
  EXPECT_EQ(PreviewCheckerColor(4, 0, grey, white, 2), grey);
  EXPECT_EQ(PreviewCheckerColor(0, 4, grey, white, 2), grey);
  EXPECT_EQ(PreviewCheckerColor(4, 4, grey, white, 2), white);
  // An oversized value must still give a colour; column 4 then lies within the first square.
  EXPECT_EQ(PreviewCheckerColor(4, 0, grey, white, 99), white);
}

TEST_F(TPreviewFixture, AutoFitShowsTheWholeClipCentred) {
  Show();
  EXPECT_EQ(Panel.Zoom(), 13);
  ExpectInfo(Panel.ScaleInfo(), QSize(1000, 500), QPoint(0, 0), QSize(130, 65));
  EXPECT_EQ(Panel.Buffer().size(), QSize(130, 65));
  EXPECT_EQ(Panel.BackBufferOffset(), QPoint(0, 32));
  // Row j of the buffer shows source row trunc(j * 500 / 65), column i column trunc(i * 1000 / 130).
  EXPECT_EQ(Panel.Buffer().pixel(6, 6), qRgba(7, 46, 46, 255));
  // Above the preview the background, inside it the source.
  EXPECT_EQ(Panel.BackBuffer().pixel(5, 5), 0xFFFFFFFFu);
  // The back buffer is the whole panel, so the preview's row 6 sits 32 lines lower, while the
  // column needs no shift.
  EXPECT_EQ(Panel.BackBuffer().pixel(6, 32 + 6), qRgb(7, 46, 46));
}

TEST_F(TPreviewFixture, ZoomAndPanStayInsideTheClip) {
  Show();
  Panel.SetZoom(100);
  // Choosing a zoom by hand ends automatic fitting; otherwise the next fit would undo it.
  EXPECT_FALSE(Panel.AutoFit());
  ExpectInfo(Panel.ScaleInfo(), QSize(130, 130), QPoint(0, 0), QSize(130, 130));
  Panel.SetZoomOffset(QPoint(2000, -5));
  EXPECT_EQ(Panel.ZoomOffset(), QPoint(870, 0));
  EXPECT_EQ(Panel.Buffer().pixel(0, 0), qRgba(7, 0, 870 % 256, 255));
  Panel.ZoomCentered(50);
  // At 50 percent the panel shows 260 source pixels each way, so the centred offset is (370, 120).
  EXPECT_EQ(Panel.ZoomOffset(), QPoint((1000 - 260) / 2, (500 - 260) / 2));
  Panel.SetZoom(0);
  EXPECT_EQ(Panel.Zoom(), 1);
  Panel.SetAutoFit(true);
  // Turning automatic fitting on again refits at once, without a separate reset.
  EXPECT_EQ(Panel.Zoom(), 13);
}

TEST_F(TPreviewFixture, AtZoom200EachRowIsAskedForOnce) {
  Show();
  Panel.SetZoom(200);
  // The steps before this may have asked for rows too, so the log is emptied to count a single
  // reset.
  Source.Requests.clear();
  Panel.ResetPreview(true);
  // At 200 percent, 130 lines show 65 source rows. Each one fills two lines, which is why the
  // buffer is compared in pairs below.
  EXPECT_EQ(Source.Requests.size(), 65u);
  for (const auto& [row, count] : Source.Requests) {
    EXPECT_EQ(count, 1) << row;
  }
  const QImage& buffer = Panel.Buffer();
  for (int y = 0; y + 1 < buffer.height(); y += 2) {
    EXPECT_EQ(buffer.pixel(5, y), buffer.pixel(5, y + 1));
  }
}

TEST_F(TPreviewFixture, SampledRowsFillTheBufferAsWholeRowsDo) {
  TOVTPreviewPanel sampled;
  Source.Attach(sampled);
  // The whole-row handler that Attach set is removed, so the sampled one is the panel's only
  // source of pixels.
  sampled.OnGetSourceRow = nullptr;
  std::map<int, int> requests;
  sampled.OnGetSourceSampledRow = [&](int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row) {
    // A fatal assertion inside a lambda leaves the lambda alone. The test goes on, and the row
    // stays unfilled.
    ASSERT_EQ(columns.size(), row.size());
    ++requests[y];
    std::vector<TOVTPreviewPanelPixel> whole(static_cast<size_t>(Source.Size.width()));
    for (size_t x = 0; x < whole.size(); ++x) {
      whole[x] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, Source.Alpha};
    }
    for (size_t i = 0; i < columns.size(); ++i) {
      ASSERT_TRUE(columns[i] >= 0 && columns[i] < Source.Size.width()) << columns[i];
      // Columns may repeat when enlarging but must not go back, so an owner can walk its row once
      // from left to right.
      ASSERT_TRUE(i == 0 || columns[i] >= columns[i - 1]);
    }
    PreviewSampleRow(whole.data(), columns, row);
  };
  const struct {
    int Zoom;
    QPoint Offset;
  } cases[] = {{13, {0, 0}}, {100, {300, 200}}, {100, {0, 0}}, {37, {11, 5}}, {200, {500, 100}}, {400, {990, 490}}};
  // Both panels go through identical steps. The offset (990, 490) at 400 percent lies past the
  // last window that fits, so the limiting is compared as well.
  for (const auto& c : cases) {
    for (TOVTPreviewPanel* panel : {&Panel, &sampled}) {
      panel->SetAutoFit(false);
      panel->InitPreview();
      panel->SetZoom(c.Zoom);
      panel->SetZoomOffset(c.Offset);
      panel->ResetPreview(true);
    }
    EXPECT_EQ(sampled.Buffer(), Panel.Buffer()) << c.Zoom;
  }
  // Rows repeated by an enlargement are still asked for once.
  requests.clear();
  sampled.ResetPreview(true);
  for (const auto& [row, count] : requests) {
    EXPECT_EQ(count, 1) << row;
  }
}

TEST(PreviewSampleRow, CopiesNeighboursAsABlockAndGathersTheRest) {
  std::vector<TOVTPreviewPanelPixel> source(10);
  for (size_t x = 0; x < source.size(); ++x) {
    source[x] = {static_cast<uint8_t>(x), 0, 0, 255};
  }
  const auto sample = [&](std::vector<int> columns) {
    std::vector<TOVTPreviewPanelPixel> row(columns.size());
    PreviewSampleRow(source.data(), columns, row);
    std::vector<int> blues;
    for (const TOVTPreviewPanelPixel& pixel : row) {
      // Blue holds the source column, so the returned numbers are the columns that were really
      // read.
      blues.push_back(pixel.B);
    }
    return blues;
  };
  // The four requests cover unbroken neighbours, a repeat with a gap, a single pixel, and none at
  // all. The last must not touch the source or the row.
  EXPECT_EQ(sample({3, 4, 5, 6}), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(sample({0, 0, 1, 3}), (std::vector<int>{0, 0, 1, 3}));
  EXPECT_EQ(sample({9}), (std::vector<int>{9}));
  EXPECT_TRUE(sample({}).empty());
}

TEST_F(TPreviewFixture, AClipBeyondTheSourceIsCut) {
  Source.Clip = QRect(900, 400, 500, 500);
  Panel.SetAutoFit(false);
  Show();
  // Columns 900 to 999 and rows 400 to 499 are all that lies in the source, so the clip shrinks
  // from 500 to 100 pixels each way.
  ExpectInfo(Panel.ScaleInfo(), QSize(100, 100), QPoint(0, 0), QSize(100, 100));
  EXPECT_EQ(Panel.Buffer().pixel(99, 99), qRgba(7, 499 % 256, 999 % 256, 255));
  // A scroll position kept from a larger window reads no column beyond the row.
  Source.Clip = QRect(-50, -50, 20, 20);
  Show();
  // This clip ends at -31 and misses the source altogether. The result is a null buffer, and the
  // full sequence still has to run through.
  EXPECT_TRUE(Panel.Buffer().isNull());
}

TEST_F(TPreviewFixture, TransparentSourceShowsTheChecker) {
  Source.Alpha = 0;
  Source.Clip = QRect(0, 0, 40, 40);
  Show();
  const QImage& back = Panel.BackBuffer();
  EXPECT_EQ(back.pixel(45, 45), 0xFFFFFFFFu);
  // The 40-pixel preview starts at 45, and the checker counts from that corner rather than from
  // the panel's, so the colour changes at 49.
  EXPECT_EQ(back.pixel(45 + 4, 45), 0xFFC0C0C0u);
  EXPECT_EQ(back.pixel(45 + 4, 45 + 4), 0xFFFFFFFFu);
}

TEST_F(TPreviewFixture, OwnerLinesRunAcrossThePreview) {
  Source.Clip = QRect(0, 0, 40, 40);
  // The rectangle gives four lines that run the full length of the preview, at columns and rows 10
  // and 19, since 10 + 10 - 1 = 19. Its inside is not filled.
  Panel.OnDrawPreview = [](TOVTPreviewPanel* panel) { panel->DrawRect(QRect(10, 10, 10, 10), 0xFFFF0000); };
  Show();
  const QImage& preview = Panel.Preview();
  for (const QPoint at : {QPoint(10, 0), QPoint(19, 39), QPoint(0, 10), QPoint(39, 19)}) {
    EXPECT_EQ(preview.pixel(at), 0xFFFF0000u) << at.x() << "," << at.y();
  }
  EXPECT_NE(preview.pixel(11, 11), 0xFFFF0000u);
  Panel.ResetPreview(false);
  // A reset composes the picture afresh without the owner's lines, so they do not pile up from one
  // drawing to the next.
  EXPECT_NE(Panel.Preview().pixel(10, 0), 0xFFFF0000u);
}

TEST_F(TPreviewFixture, MouseReportsPreviewPixels) {
  Source.Clip = QRect(0, 0, 40, 40);
  Show();
  std::vector<QPoint> points;
  Panel.OnMouseDown = [&](TOVTPreviewPanel*, Qt::MouseButton, QPoint at) { points.push_back(at); };
  // The copied handler refers to the same vector, so press and release are collected in the order
  // they arrive.
  Panel.OnMouseUp = Panel.OnMouseDown;
  SendDrag(&Panel, QPointF(10, 60), QPointF(120, 50));
  // The preview covers 45 to 84, so the press at (10, 60) maps to (-35, 15) and the release at
  // (120, 50) to (75, 5). Both are then held within 0 to 39.
  EXPECT_EQ(points, (std::vector<QPoint>{QPoint(0, 15), QPoint(39, 5)}));
}

TEST_F(TPreviewFixture, AThrowingOwnerLeavesThePanelUsable) {
  Show();
  Panel.OnGetSourceRow = [](int, std::span<TOVTPreviewPanelPixel>) { throw std::runtime_error("no rows"); };
  EXPECT_THROW(Panel.ResetPreview(true), std::runtime_error);
  // Attaching again replaces the throwing handler; the same panel must then fill a buffer of full
  // size.
  Source.Attach(Panel);
  Panel.ResetPreview(true);
  Panel.DrawPreview();
  EXPECT_EQ(Panel.Buffer().size(), QSize(130, 65));
}

TEST(PreviewPanel, PaintsAtEverySize) {
  // An empty panel and one of a single pixel leave no room for a normal picture, yet each step has
  // to run and the grab must keep the panel's size.
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(130, 130)}) {
    TOVTPreviewPanel panel;
    TRowSource source{QSize(3, 3), QRect(0, 0, 3, 3), 0};
    source.Attach(panel);
    panel.resize(size);
    panel.InitPreview();
    panel.ResetPreview(false);
    panel.DrawPreview();
    EXPECT_EQ(Grab(panel).size(), size);
  }
}

TEST(PreviewPanelThreads, ConcurrentRowsShowWhatTheUIThreadShows) {
  const struct {
    QSize Panel;
    int Zoom;
    QPoint Offset;
    int SquaresSize;
  } cases[] = {
      {{200, 150}, 13, {0, 0}, 2},     {{200, 150}, 100, {30, 20}, 2}, {{200, 150}, 37, {11, 5}, 0},
      {{200, 150}, 400, {990, 490}, 3}, {{300, 700}, 25, {0, 0}, 2},   {{64, 64}, 200, {500, 100}, 1},
      {{1, 1}, 100, {0, 0}, 2},
  };
  // One pair serves all the cases, so anything left over from a former size or zoom would show up
  // as a difference.
  TConcurrentPair pair;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.Zoom << " panel " << c.Panel.width() << "x" << c.Panel.height());
    pair.Each([&](TOVTPreviewPanel& panel) {
      panel.resize(c.Panel);
      panel.SetSquaresSize(c.SquaresSize);
      panel.InitPreview();
      panel.SetZoom(c.Zoom);
      panel.SetZoomOffset(c.Offset);
    });
    // Setting the zoom and offset may already ask for rows. Only the requests of the reset and the
    // drawing below are to be counted.
    pair.ConcurrentSource.Requests.clear();
    pair.Each([](TOVTPreviewPanel& panel) {
      panel.ResetPreview(true);
      panel.DrawPreview();
    });
    pair.ExpectSamePictures();
    // Rows repeated by an enlargement are still asked for once.
    EXPECT_FALSE(pair.ConcurrentSource.Requests.empty());
    // The map is read without the lock, so all requests must have ended by the time DrawPreview
    // returns.
    for (const auto& [row, count] : pair.ConcurrentSource.Requests) {
      EXPECT_EQ(count, 1) << row;
    }
  }
}

TEST(PreviewPanelThreads, APictureComposedAheadGivesWayToChanges) {
  const struct {
    const char* Name;
    // The change is made after the reset and before the drawing, when a picture may already have
    // been prepared from the old settings. The case named "nothing" checks the path on which it
    // can be used.
    std::function<void(TOVTPreviewPanel&)> Change;
  } cases[] = {
      {"nothing", [](TOVTPreviewPanel&) {}},
      {"checker colour", [](TOVTPreviewPanel& panel) { panel.SetSquaresColor1(0xFF102030); }},
      {"second checker colour", [](TOVTPreviewPanel& panel) { panel.SetSquaresColor2(0xFF405060); }},
      {"background", [](TOVTPreviewPanel& panel) { panel.SetColor(0xFF00FF00); }},
      {"square size", [](TOVTPreviewPanel& panel) { panel.SetSquaresSize(4); }},
      {"panel size", [](TOVTPreviewPanel& panel) { panel.resize(180, 300); }},
      {"owner pixel", [](TOVTPreviewPanel& panel) { panel.Preview().setPixel(3, 4, 0xFFFF0000); }},
      {"owner picture", [](TOVTPreviewPanel& panel) { panel.Preview() = panel.Preview().copy(0, 0, 50, 40); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case gets a new pair, so one change cannot hide the effect of the next.
    TConcurrentPair pair;
    pair.Each([&](TOVTPreviewPanel& panel) {
      panel.resize(200, 150);
      panel.InitPreview();
      panel.SetZoom(50);
      panel.ResetPreview(true);
      c.Change(panel);
      panel.DrawPreview();
    });
    pair.ExpectSamePictures();
  }
  // An owner that draws over each picture gets its lines shown.
  TConcurrentPair pair;
  pair.Each([](TOVTPreviewPanel& panel) {
    panel.OnDrawPreview = [](TOVTPreviewPanel* sender) { sender->DrawRect(QRect(10, 10, 30, 20), 0xFF0000FF); };
    panel.resize(200, 150);
    panel.InitPreview();
    panel.ResetPreview(false);
    panel.DrawPreview();
  });
  pair.ExpectSamePictures();
  // Equal pictures would also result if both panels left the lines out, so one pixel of the line
  // is checked by itself.
  EXPECT_EQ(pair.Concurrent.BackBuffer().pixel(10, 10), 0xFF0000FFu);
}

TEST(PreviewPanelThreads, AThrowingConcurrentOwnerLeavesThePanelUsable) {
  TConcurrentPair pair;
  pair.Each([](TOVTPreviewPanel& panel) {
    // A complete picture is drawn first, so the failure below strikes a panel whose buffers are
    // already in use.
    panel.resize(200, 150);
    panel.InitPreview();
    panel.ResetPreview(false);
    panel.DrawPreview();
  });
  // The handler is copied before it is replaced, so the same source can be put back after the
  // failure.
  const auto rows = pair.Concurrent.OnGetSourceSampledRow;
  pair.Concurrent.OnGetSourceSampledRow = [](int y, std::span<const int>, std::span<TOVTPreviewPanelPixel>) {
    // At the initial zoom the panel shows rows 0 to 149, so row 77 fails while others are being
    // filled.
    if (y == 77) {
      throw std::runtime_error("no row");
    }
  };
  // An exception that leaves a thread's function ends the program, so one raised on a worker has
  // to be carried back and thrown to the caller of ResetPreview.
  EXPECT_THROW(pair.Concurrent.ResetPreview(true), std::runtime_error);
  pair.Concurrent.OnGetSourceSampledRow = rows;
  pair.Each([](TOVTPreviewPanel& panel) {
    panel.ResetPreview(true);
    panel.DrawPreview();
  });
  pair.ExpectSamePictures();
}

TEST_F(TPreviewFixture, OwnersAreAskedOnTheUIThreadUnlessTheyAllowOtherwise) {
  const std::thread::id ui = std::this_thread::get_id();
  bool elsewhere = false;
  // Whole rows are always asked for on the UI thread, whatever the setting says.
  Panel.SetSampledRowsConcurrent(true);
  // The wrapper replaces the handler it calls, so it needs this copy; calling through the panel
  // would make it call itself.
  const auto rows = Panel.OnGetSourceRow;
  Panel.OnGetSourceRow = [&](int y, std::span<TOVTPreviewPanelPixel> row) {
    // The flag keeps any hit from an earlier row, since a later call on the UI thread does not
    // reset it.
    elsewhere |= std::this_thread::get_id() != ui;
    rows(y, row);
  };
  Show();
  EXPECT_FALSE(elsewhere);
  TOVTPreviewPanel sampled;
  TSampledSource source;
  source.Attach(sampled, false);
  EXPECT_FALSE(sampled.SampledRowsConcurrent());
  const auto sampledRows = sampled.OnGetSourceSampledRow;
  sampled.OnGetSourceSampledRow = [&](int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row) {
    elsewhere |= std::this_thread::get_id() != ui;
    sampledRows(y, columns, row);
  };
  sampled.resize(200, 150);
  sampled.InitPreview();
  sampled.SetZoom(100);
  EXPECT_FALSE(elsewhere);
}
