#pragma once
// A stroke through the brush engine for benchmarks: a square document with one pixel layer of
// the format, the engine, paint settings with undo and a black foreground, and the stroke's
// pen points. The caller sets the brush record and the repaint callback, then runs Stroke.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.Composite.h"
#include "paintcore/facade/Core.PaintCore.h"

#include <cmath>
#include <memory>
#include <vector>

struct TBenchStroke {
  std::shared_ptr<TDocumentData> Document;
  std::unique_ptr<TPaintCore> Engine;
  TPaintCorePaintSettings Settings = TPaintCorePaintSettings::Default();
  std::vector<TPaintCorePaintInput> Points;

  TBenchStroke(int32_t side, TZTKColorFormat format) {
    InitCompositeTables();
    Document = std::make_shared<TDocumentData>(QString(), side, side, 72, ColorModeOf(format), false,
                                               QStringLiteral("Velmira 1.0"));
    Document->Layer().NewPixel(QStringLiteral("Layer"), side, side, format, {0, 0, 0, 0}, 100, {},
                               TZTKBlendMode::Blend, false, -1);
    Engine = std::make_unique<TPaintCore>(1);
    Engine->Initialize();
    Settings.Document = Document.get();
    Settings.Options = {TPaintCorePaintSettingsOption::Undo};
    Settings.ForegroundColor = {0, 0, 0};
    Settings.BackgroundColor = {255, 255, 255};
  }
  ~TBenchStroke() {
    Engine.reset();
    Document.reset();
  }
  TBenchStroke(const TBenchStroke&) = delete;
  TBenchStroke& operator=(const TBenchStroke&) = delete;

  // Full-pressure points from (x, y) to (x + dx, y + dy), with a sine of two periods and the
  // amplitude added across.
  void AddPoints(int32_t count, double x, double y, double dx, double dy, double amplitude) {
    for (int32_t i = 0; i < count; ++i) {
      const double t = double(i) / (count - 1);
      const double wave = amplitude * std::sin(t * 4 * M_PI);
      Points.push_back(TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, 0, 0, 1.0f, 0.0f, 0.0f));
      Points.back().XPosition = TPaintCoreFixed((x + t * dx) * 65536);
      Points.back().YPosition = TPaintCoreFixed((y + t * dy + wave) * 65536);
    }
  }
  // Start, a step to every further point, stop (with its undo entry).
  bool Stroke() {
    bool ok = Engine->StartPainting(Settings, Points.front());
    for (size_t i = 1; ok && i < Points.size(); ++i) ok = Engine->PaintTo(Points[i]);
    return Engine->StopPainting(Points.back()) && ok;
  }
};
