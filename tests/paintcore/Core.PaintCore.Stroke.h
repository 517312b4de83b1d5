#pragma once
// A started engine over the test's document, and helpers to paint strokes through it.

#include "core/base/Core.Exception.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "paintcore/Core.PaintCore.RowBands.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class TPaintCoreStrokeTest : public TPaintCoreTest {
protected:
  void SetUp() override {
    TPaintCoreTest::SetUp();
    // The tests' dabs are kept small enough to stay quick under the sanitizers: every dab
    // large enough for the pool is painted in bands, so that the band passes are tested at
    // these sizes too.
    PaintCoreDabWalk::PassBandPixels = PaintCoreDabWalk::ParallelPixels;
    Engine = std::make_unique<TPaintCore>(7);
    Engine->Initialize();
    Engine->OnError = [this](TPaintCore& sender, const std::exception* error) {
      EXPECT_EQ(&sender, Engine.get());
      Errors.push_back(ErrorMessage(error));
    };
  }
  void TearDown() override {
    Engine.reset();
    PaintCoreDabWalk::PassBandPixels = 0;
    TPaintCoreTest::TearDown();
  }

  // The engine's exceptions carry the program's messages.
  static QString ErrorMessage(const std::exception* error) {
    if (const auto* velmira = dynamic_cast<const EVelmiraError*>(error)) return velmira->Message();
    return error != nullptr ? QString::fromUtf8(error->what()) : QStringLiteral("(no exception)");
  }
  // A pen point at whole pixels with full pressure.
  static TPaintCorePaintInput At(double x, double y, double pressure = 1.0) {
    return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, FloatToFixed(float(x)), FloatToFixed(float(y)),
                                        FloatToFixed(float(pressure)), 0, 0);
  }
  // Circular, the method and category, size 20, 100 %, black, with undo.
  TPaintCorePaintSettings Brush(TPaintCoreMethod method = 0, TPaintCoreCategory category = 0, uint16_t size = 20) {
    TPaintCorePaintSettings settings = Settings();
    settings.BrushSettings.General_BrushType = 0;
    settings.BrushSettings.General_BrushMethod = method;
    settings.BrushSettings.General_BrushCategory = category;
    settings.BrushSettings.Size_Size = size;
    settings.BrushSettings.Opacity_Opacity = 100;
    return settings;
  }
  // Starts, walks through every point and stops; answers whether every call succeeded.
  bool Stroke(const TPaintCorePaintSettings& settings, const std::vector<TPaintCorePaintInput>& points) {
    if (!Engine->StartPainting(settings, points.front())) return false;
    bool ok = true;
    for (std::size_t i = 1; i < points.size(); ++i) ok = Engine->PaintTo(points[i]) && ok;
    return Engine->StopPainting(points.back()) && ok;
  }
  // One stroke of dabs exactly at the points, nothing in between.
  bool Dabs(const TPaintCorePaintSettings& settings, const std::vector<TPoint>& points) {
    std::vector<TPaintCorePaintInput> inputs;
    for (const TPoint& p : points) {
      TPaintCorePaintInput input = At(p.X, p.Y);
      input.Spacing = TPaintCorePaintSpacing::Ignore;
      inputs.push_back(input);
    }
    inputs.insert(inputs.begin(), inputs.front());
    return Stroke(settings, inputs);
  }
  // A brush whose mask is fully covered inside its disc, so one dab's arithmetic is exact.
  TPaintCorePaintSettings FlatBrush(TPaintCoreMethod method, TPaintCoreCategory category, uint8_t opacity = 100) {
    TPaintCorePaintSettings settings = Brush(method, category, 9);
    settings.BrushSettings.General_Profile = TPaintCoreBrushProfile::Flat;
    settings.BrushSettings.Opacity_Opacity = opacity;
    return settings;
  }
  // A paper of one grey value.
  static TPaintCorePreset<TPaintCoreBuffer> Paper(uint8_t value) {
    return TPaintCorePreset<TPaintCoreBuffer>([value] {
      TPaintCoreBuffer paper = TPaintCoreBuffer::Create(8, 8, TZTKColorFormat::Gray8);
      paper.Fill(value);
      return paper;
    });
  }
  // A document of the mode with one layer of the format filled with bytes.
  TPixelLayer* FilledLayer(TZTKColorFormat format, const std::vector<uint8_t>& pixel, int32_t size = 32) {
    NewDocument(size, size, ColorModeOf(format));
    TPixelLayer* layer = AddLayer(size, size, format);
    std::vector<uint8_t> data;
    for (int32_t i = 0; i < size * size; ++i) data.insert(data.end(), pixel.begin(), pixel.end());
    layer->Pixel().TileManager()->WriteTileData(0, 0, size - 1, size - 1, data.data(), size * int32_t(pixel.size()));
    return layer;
  }
  TPixelLayer* AddLayer(int32_t width, int32_t height, TZTKColorFormat format) {
    Layers().NewPixel(QStringLiteral("Layer"), width, height, format, {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend, false,
                      -1);
    return Layers().Active();
  }

  std::vector<uint8_t> Pixel(TPixelLayer* layer, int32_t x, int32_t y) {
    return Read(layer->Pixel(), {x, y, x + 1, y + 1});
  }
  const TPixelDataItem* Pushed(int32_t entry, TPixelLayer* layer) {
    THistoryEntry* e = Doc->History().Entries(entry);
    if (e == nullptr || e->HistoryItem() == nullptr) return nullptr;
    return e->HistoryItem()->PixelLayerData().Item(layer->ID(), TPixelDataItemContent::Pixel);
  }
  void ExpectUndoRedo(TPixelLayer* layer, const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(Doc->History().StepBack(options));
    EXPECT_EQ(ReadAll(layer->Pixel()), before);
    ASSERT_TRUE(Doc->History().StepForward(options));
    EXPECT_EQ(ReadAll(layer->Pixel()), after);
  }

  std::unique_ptr<TPaintCore> Engine;
  QStringList Errors;
};
