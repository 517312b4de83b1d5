// The option frames of the editing tools against plain Qt: the text frame filling its font box
// with 2,000 families against a QComboBox given the same families sorted by QCollator; and
// building the paint bucket, perspective grid, shape, gradient, text and transform frames
// against as many plain widget rows of the same controls in QHBoxLayouts. Runs under the
// offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/Velmira.PlainRows.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/GradientToolOptionsFrameUnit.h"
#include "ui/panels/PaintBucketToolOptionsFrameUnit.h"
#include "ui/panels/PerspectiveGridToolOptionsFrameUnit.h"
#include "ui/panels/ShapeToolOptionsFrameUnit.h"
#include "ui/panels/TextToolOptionsFrameUnit.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Layer.h"
#include "ui/panels/TransformToolOptionsFrameUnit.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QComboBox>

#include <algorithm>
#include <memory>

namespace {

using PlainRowsBench::BuildPlainRow;
using PlainRowsBench::TPlainRow;

constexpr int BenchFontCount = 2000;

// Family names in no order, each with every style.
class TManyFonts : public IFontsManager {
public:
  TManyFonts() {
    for (int i = 0; i < BenchFontCount; ++i)
      FFonts.push_back({QStringLiteral("Family %1 %2").arg((i * 7919) % BenchFontCount).arg(i % 3 ? "Sans" : "serif"),
                        {TFontsManagerFontStyle::Regular, TFontsManagerFontStyle::Bold}});
  }
  void Initialize() override {}
  int32_t Count() override { return int32_t(FFonts.size()); }
  TFontsManagerFont GetFont(const QString& faceName) override { return FFonts.at(size_t(std::max(0, IndexOf(faceName)))); }
  TFontsManagerFont GetFont(int32_t index) override { return FFonts.at(size_t(index)); }
  int32_t IndexOf(const QString& faceName) override {
    for (size_t i = 0; i < FFonts.size(); ++i)
      if (FFonts[i].FaceName.compare(faceName, Qt::CaseInsensitive) == 0)
        return int32_t(i);
    return -1;
  }

private:
  std::vector<TFontsManagerFont> FFonts;
};

void BM_TextFrameInitControls(benchmark::State& state) {
  const auto fonts = std::make_shared<TManyFonts>();
  TPaletteServices services([&fonts](TContainer& container) { container.RegisterInstance<IFontsManager>(fonts); });
  TTextToolOptionsFrame frame(services.Container);
  for (auto _ : state)
    frame.InitControls();
}
BENCHMARK(BM_TextFrameInitControls)->Unit(benchmark::kMillisecond);

void BM_QComboBoxCollatedFamilies(benchmark::State& state) {
  TManyFonts fonts;
  QComboBox box;
  for (auto _ : state) {
    box.clear();
    QStringList faces;
    for (int32_t i = 0; i < fonts.Count(); ++i)
      faces.append(fonts.GetFont(i).FaceName);
    QCollator collator;
    std::stable_sort(faces.begin(), faces.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    box.addItems(faces);
    box.setCurrentIndex(0);
  }
}
BENCHMARK(BM_QComboBoxCollatedFamilies)->Unit(benchmark::kMillisecond);

void BM_BuildEditingToolFrames(benchmark::State& state) {
  const auto messenger = std::make_shared<TTestMessenger>();
  TPaletteServices services([&messenger](TContainer& container) {
    container.RegisterInstance<IApplyCancelFrameFactory>(std::make_shared<TApplyCancelFrameFactory>(messenger, nullptr));
  });
  for (auto _ : state) {
    QWidget owner;
    new TPaintBucketToolOptionsFrame(services.Container, &owner);
    new TPerspectiveGridToolOptionsFrame(services.Container, &owner);
    new TShapeToolOptionsFrame(services.Container, &owner);
    new TGradientToolOptionsFrame(services.Container, &owner);
    new TTextToolOptionsFrame(services.Container, &owner);
    new TTransformToolOptionsFrame(services.Container, TTransformToolOptionsFrameLayer::Class(), &owner);
  }
}
BENCHMARK(BM_BuildEditingToolFrames)->Unit(benchmark::kMicrosecond);

void BM_BuildPlainEditingRows(benchmark::State& state) {
  // Paint bucket, perspective grid (the swatches as tool buttons), shape, gradient (with the
  // pair's two buttons), text (its font box empty, as in the frame above) and transform.
  const TPlainRow rows[] = {{3, 0, 0, 3, 1, 1, 0}, {1, 0, 3, 1, 0, 2, 2}, {6, 0, 8, 5, 0, 2, 6},
                            {1, 0, 8, 2, 0, 2, 2}, {3, 0, 7, 1, 2, 1, 13}, {7, 0, 2, 5, 0, 0, 2}};
  for (auto _ : state) {
    QWidget owner;
    for (const TPlainRow& row : rows)
      BuildPlainRow(&owner, row);
  }
}
BENCHMARK(BM_BuildPlainEditingRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
