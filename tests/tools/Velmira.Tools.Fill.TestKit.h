#pragma once
// What the fill tests share: the view tools' documents and services, the checks and progress
// of the work, a gradient library over a temporary folder holding one plain black-to-white
// gradient and one custom gradient, and reading and painting layer pixels.

#include "core/Velmira.StandardResources.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/ZTK.BitmapHelper.h"
#include "presets/Velmira.GradientLibrary.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

inline const QUuid FillPlainGradient{QStringLiteral("{6a1c3d52-0f7e-4b1a-9c55-3e2d1f000001}")};
inline const QUuid FillCustomGradient{QStringLiteral("{6a1c3d52-0f7e-4b1a-9c55-3e2d1f000002}")};

// A linear gradient of one segment between two opaque colours (custom) or the fill's colours.
inline TGradientData FillTestGradient(TGradientBlendMode blendMode) {
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, blendMode);
  TGradientDataSegment segment;
  segment.Left = 0;
  segment.Middle = 0.5f;
  segment.Right = 1;
  segment.LeftColor = TGradientColor::Create(1, 0, 0, 1);
  segment.RightColor = TGradientColor::Create(0, 0, 1, 1);
  gradient.Segments = {segment};
  return gradient;
}

// A transparent pixel layer of the document's size at the top, made active.
inline TPixelLayer& AddFillLayer(TDocumentData& data) {
  data.Layer().NewPixel(QStringLiteral("Layer"), data.Width(), data.Height(),
                        data.ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  return *data.Layer().Active();
}

// The layer's pixel record at (x, y) of its bitmap, 4 or 8 bytes.
inline std::vector<uint8_t> LayerPixel(TPixelLayer& layer, int32_t x, int32_t y) {
  std::vector<uint8_t> pixel(size_t(layer.Pixel().Bpp()), 0);
  TZTKBitmapHelper(layer.Pixel()).GetPixel(x, y, pixel.data());
  return pixel;
}
inline TColorRGBA8 Pixel8(TPixelLayer& layer, int32_t x, int32_t y) {
  TColorRGBA8 p{};
  TZTKBitmapHelper(layer.Pixel()).GetPixel(x, y, &p);
  return p;
}
inline TColorRGBA16 Pixel16(TPixelLayer& layer, int32_t x, int32_t y) {
  TColorRGBA16 p{};
  TZTKBitmapHelper(layer.Pixel()).GetPixel(x, y, &p);
  return p;
}
// Every byte of the layer's bitmap, row by row.
inline std::vector<uint8_t> LayerBytes(TPixelLayer& layer) {
  TZTKBitmap& bitmap = layer.Pixel();
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(bitmap.Bpp()));
  if (!bytes.empty())
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

class TFillTest : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    ASSERT_EQ(Gradients->AddItem(FillPlainGradient, QStringLiteral("plain"), FillTestGradient(TGradientBlendMode::Plain)),
              FillPlainGradient);
    ASSERT_EQ(
        Gradients->AddItem(FillCustomGradient, QStringLiteral("custom"), FillTestGradient(TGradientBlendMode::Custom)),
        FillCustomGradient);
  }

  QTemporaryDir Folder;
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  std::shared_ptr<TGradientLibrary> Gradients = std::make_shared<TGradientLibrary>(
      std::make_shared<TStandardResources>(), Services.Messenger, nullptr, std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{Folder.filePath(QStringLiteral("Standard")), Folder.filePath(QStringLiteral("User"))});
};
