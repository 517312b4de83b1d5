#pragma once
// A started engine over the test's document, and helpers to paint strokes through it.

#include "document/Core.DocumentData.LayerAccess.h"
#include "paintcore/Core.PaintCore.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <QStringList>

#include <memory>
#include <vector>

class TPaintCoreStrokeTest : public TPaintCoreTest {
protected:
  void SetUp() override {
    TPaintCoreTest::SetUp();
    Engine = std::make_unique<TPaintCore>(7);
    Engine->Initialize();
    Engine->OnError = [this](const QString& message) { Errors.push_back(message); };
  }
  void TearDown() override {
    Engine.reset();
    TPaintCoreTest::TearDown();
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
    return Engine->StopPainting() && ok;
  }
  TPixelLayer* AddLayer(int32_t width, int32_t height, TZTKColorFormat format) {
    Layers().NewPixel(QStringLiteral("Layer"), width, height, format, {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend, false,
                      -1);
    return Layers().Active();
  }

  std::unique_ptr<TPaintCore> Engine;
  QStringList Errors;
};
