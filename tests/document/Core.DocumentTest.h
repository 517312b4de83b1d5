#pragma once
// A test fixture with a started engine and a new document of the test's choice.

#include "document/Core.DocumentData.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <memory>

class TDocumentTest : public TEngineTest {
protected:
  void TearDown() override {
    Doc.reset();
    TEngineTest::TearDown();
  }

  TDocumentData& NewDocument(int32_t width = 200, int32_t height = 100, TZTKColorMode mode = TZTKColorMode::RGB8) {
    Doc = std::make_unique<TDocumentData>(QString(), width, height, 72, mode, false, QStringLiteral("Velmira 1.0"));
    return *Doc;
  }

  TLayerAccess& Layers() { return Doc->Layer(); }

  // A transparent RGBA layer of the size on top, made active.
  TPixelLayer* AddPixel(int32_t width = 10, int32_t height = 10, bool group = false, int32_t index = -1) {
    Layers().NewPixel(QStringLiteral("Layer"), width, height, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                      TZTKBlendMode::Blend, group, index);
    return Layers().Active();
  }
  // A layer at (x, y) of the size on top, its pixels WriteEveryValue of the seed, in the mode at
  // the opacity.
  TPixelLayer* AddPatterned(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t seed, TZTKBlendMode mode,
                            int32_t opacity) {
    TPixelLayer* layer = AddPixel(width, height);
    WriteEveryValue(layer->Pixel(), seed);
    layer->SetLocation({float(x), float(y), float(x + width), float(y + height)});
    layer->SetBlendMode(mode);
    layer->SetOpacity(opacity);
    return layer;
  }
  TGroupLayer* AddGroup(bool group = false, int32_t index = -1) {
    Layers().NewGroup(QStringLiteral("Group"), {}, group, index);
    return dynamic_cast<TGroupLayer*>(Layers().Active());
  }

  std::unique_ptr<TDocumentData> Doc;
};
