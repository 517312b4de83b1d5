// Shows a generated document in a turned view and with the marching ants of an elliptical
// selection in a real window on an X server, and compares screenshots with expected pixels.

#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Document.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "view/ZTK.MarchingAnts.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "tests/screenshot/ZTK.Screenshot.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <cstdint>
#include <vector>

namespace {

// Selects the ellipse inside (left, top) .. (left + width, top + height) of the document.
void SelectEllipse(TZTKDocument& document, int32_t left, int32_t top, int32_t width, int32_t height) {
  TZTKSelection& selection = document.Selection();
  selection.CreateMask(document.Width(), document.Height());
  std::vector<uint8_t> row(std::size_t(document.Width()));
  const double cx = left + width / 2.0, cy = top + height / 2.0, rx = width / 2.0, ry = height / 2.0;
  for (int32_t y = 0; y < document.Height(); ++y) {
    for (int32_t x = 0; x < document.Width(); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      row[std::size_t(x)] = dx * dx + dy * dy <= 1.0 ? 255 : 0;
    }
    TZTKBitmapHelper(selection.Mask()).WriteHorzLine(0, y, document.Width(), row.data());
  }
  selection.MaskChanged();
}

}  // namespace

TEST(RotatedScreenshot, ATurnedViewAndTheAntsOfAnEllipseShowOnScreen) {
  TScreenshotApp app(256 * MiB);
  ASSERT_TRUE(TScreenshotApp::OnX());
  TZTKDocument document(nullptr, 600, 400, 72, TZTKColorMode::RGB8);
  document.Layers().Add<TPatternLayer>();

  const std::map<QString, std::vector<TExpectedPixel>> expected = ReadExpectedPixels(QStringLiteral("RotatedScreenshot.expected"));
  ASSERT_EQ(expected.size(), 2u);
  {
    TZTKCustomImageRotatingViewer view;
    int paints = 0;
    view.OnPaintBuffer = [&](TZTKCustomImage&) { ++paints; };
    view.setFixedSize(800, 600);
    view.SetDocument(&document);
    view.show();
    ASSERT_TRUE(Await([&] { return view.windowHandle() != nullptr && view.windowHandle()->isExposed(); }));

    view.SetAngle(30);
    view.CenterViewport();
    {
      SCOPED_TRACE("turned by 30 degrees");
      ExpectPixels(PaintAndGrab(view, paints), expected.at(QStringLiteral("turned30")));
    }

    view.SetAngle(0);
    view.CenterViewport();
    // The dashes stand still, so that the screenshot is repeatable.
    view.MarchingAnts().SetMarchingAntsEnabled(false);
    SelectEllipse(document, 100, 80, 400, 240);
    {
      SCOPED_TRACE("ants around an ellipse");
      ExpectPixels(PaintAndGrab(view, paints), expected.at(QStringLiteral("ants")));
    }
    view.SetDocument(nullptr);
  }
}
