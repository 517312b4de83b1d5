// The control framework: icons parsed and painted by our path-data parser against Qt's SVG
// renderer drawing the same path data, and a style switch over a tree of about 2,000 widgets
// against Qt's own palette change on the same tree. Runs under the offscreen platform inside
// the event loop, where Qt propagates palette changes.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.Edit.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/controls/OVT.FMX.StyleResource.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <vector>

namespace {

// Runs two comparisons: drawing every icon from its path data with the framework's parser or with
// QSvgRenderer, and recolouring a large widget tree by a style switch or by
// QApplication::setPalette. The icon benchmarks draw the same data into an image of the same size
// and parse it again on every pass. The recolouring benchmarks build equal trees and alternate
// between light and dark, so each pass makes a real change. The count on this line holds only
// while Menu is the last TOVTPathSource value and the values run from 0 without gaps.
constexpr int IconCount = static_cast<int>(TOVTPathSource::Menu) + 1;
constexpr int IconPixels = 32;
constexpr int WidgetsPerKind = 500;

std::vector<QString> IconData() {
  std::vector<QString> data;
  for (int i = 0; i < IconCount; ++i) {
    data.push_back(GetPathData(static_cast<TOVTPathSource>(i)));
  }
  return data;
}

void BM_IconsParseAndPaint(benchmark::State& state) {
  const std::vector<QString> icons = IconData();
  QImage image(IconPixels, IconPixels, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (const QString& data : icons) {
      image.fill(Qt::transparent);
      const QPainterPath path = ParsePathData(data);
      // Lives for one icon only, so painting has ended before the next pass of the loop fills the
      // image.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::black);
      // Maps the path's own bounds to the 32 x 32 image, since the icons' coordinates need not
      // share one range.
      painter.setTransform(FitPathTransform(path.boundingRect(), QRectF(0, 0, IconPixels, IconPixels)));
      painter.drawPath(path);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * IconCount);
}

void BM_IconsQSvgRenderer(benchmark::State& state) {
  std::vector<QByteArray> documents;
  for (const QString& data : IconData()) {
    // The bounds become the viewBox, which does for the SVG what FitPathTransform does for the
    // painter. They are worked out before timing starts, so this extra parse is not charged to Qt.
    const QRectF box = ParsePathData(data).boundingRect();
    documents.push_back(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%1 %2 %3 %4\">"
                                       "<path fill=\"black\" fill-rule=\"evenodd\" d=\"%5\"/></svg>")
                            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(data).toUtf8());
  }
  QImage image(IconPixels, IconPixels, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (const QByteArray& document : documents) {
      image.fill(Qt::transparent);
      // Constructed inside the loop so that parsing the document is timed together with drawing
      // it, as on the other side.
      QSvgRenderer renderer(document);
      QPainter painter(&image);
      renderer.render(&painter, QRectF(0, 0, IconPixels, IconPixels));
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * IconCount);
}

// A shown window holding 2,000 framework controls.
class TWidgetTree {
public:
  TWidgetTree() {
    auto* grid = new QGridLayout(&FWindow);
    for (int i = 0; i < WidgetsPerKind; ++i) {
      // Ten groups of four controls to a row: i = 23 goes to row 2, columns 12 to 15, and the
      // whole grid is 50 rows by 40 columns. The layout makes the controls children of FWindow,
      // which deletes them.
      grid->addWidget(new TOVTLabel(QStringLiteral("Label %1").arg(i)), i / 10, (i % 10) * 4);
      grid->addWidget(new TOVTButton(QStringLiteral("Button")), i / 10, (i % 10) * 4 + 1);
      grid->addWidget(new TOVTEdit(QStringLiteral("Edit")), i / 10, (i % 10) * 4 + 2);
      grid->addWidget(new TOVTCheckBox(QStringLiteral("Check")), i / 10, (i % 10) * 4 + 3);
    }
    FWindow.show();
  }

private:
  QWidget FWindow;
};

void BM_StyleSwitch(benchmark::State& state) {
  // Starting from Light makes the first pass, which switches to Dark, a real change whatever style
  // was set before.
  SetStyleType(TOVTFMXStyleType::Light);
  TWidgetTree tree;
  bool dark = false;
  for (auto _ : state) {
    dark = !dark;
    SetStyleType(dark ? TOVTFMXStyleType::Dark : TOVTFMXStyleType::Light);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_QApplicationSetPalette(benchmark::State& state) {
  SetStyleType(TOVTFMXStyleType::Light);
  std::array<QRgb, 32> lightTheme{}, darkTheme{};
  // The arrays have 32 entries, so ThemeColorCount must not exceed that; entries beyond the count
  // stay zero.
  for (int i = 0; i < ThemeColorCount; ++i) {
    lightTheme[i] = ThemeColor(TOVTFMXStyleType::Light, i);
    darkTheme[i] = ThemeColor(TOVTFMXStyleType::Dark, i);
  }
  // Both palettes are prepared before the loop, so that only applying them to the tree is timed.
  const QPalette light = StylePalette(lightTheme), darkPalette = StylePalette(darkTheme);
  TWidgetTree tree;
  bool dark = false;
  for (auto _ : state) {
    dark = !dark;
    QApplication::setPalette(dark ? darkPalette : light);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_IconsParseAndPaint);
BENCHMARK(BM_IconsQSvgRenderer);
BENCHMARK(BM_StyleSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QApplicationSetPalette)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
