#pragma once

// The brush road of the end-to-end cases: the shared kit inside an engine test.

#include "engine/base/ZTK.Types.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.BrushRoadKit.h"

#include <QString>

#include <cstdint>
#include <vector>

// The active layer's pixels, row after row.
std::vector<uint8_t> ActiveLayerPixels(const TDocumentData& document);

class TBrushRoadTest : public TEngineTest, protected TBrushRoadKit {
protected:
  explicit TBrushRoadTest(const TBrushRoadSetup& setup) : FSetup(setup) {}
  // The road's painting engine, not the engine test's memory.
  using TBrushRoadKit::FEngine;

  void SetUp() override;
  void TearDown() override;

  QWidget* Viewer() { return &FFrame->Viewer(); }
  // The document pixel under a point of the view.
  TPoint DocumentPos(QPoint at);

  const TBrushRoadSetup FSetup;
};
