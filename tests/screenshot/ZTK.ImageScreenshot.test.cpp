// Shows a generated document in a real window on an X server and compares a screenshot of
// the window with the expected pixels. Run under xvfb-run with the xcb platform.

#include "engine/ZTK.Document.h"
#include "view/ZTK.Image.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "tests/screenshot/ZTK.Screenshot.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <map>
#include <vector>

TEST(ImageScreenshot, AGeneratedDocumentShowsOnScreenAtScales1AndAQuarter) {
  TScreenshotApp app(512 * MiB);
  ASSERT_TRUE(TScreenshotApp::OnX());
  TZTKDocument document(nullptr, 4000, 3000, 72, TZTKColorMode::RGB8);
  document.Layers().Add<TPatternLayer>();

  std::map<float, std::vector<TExpectedPixel>> expected;
  for (const auto& [scale, pixels] : ReadExpectedPixels(QStringLiteral("ImageScreenshot.expected"))) {
    expected[scale.toFloat()] = pixels;
  }
  ASSERT_EQ(expected.size(), 2u);
  {
    TZTKCustomImage view;
    view.SetOptions({TZTKImageBoxOption::ProjectionLevels});
    int paints = 0;
    view.OnPaintBuffer = [&](TZTKCustomImage&) { ++paints; };
    view.setFixedSize(1100, 800);
    view.SetDocument(&document);
    view.show();
    ASSERT_TRUE(Await([&] { return view.windowHandle() != nullptr && view.windowHandle()->isExposed(); }));
    for (const auto& [scale, pixels] : expected) {
      SCOPED_TRACE(scale);
      view.SetScale(scale);
      const QImage shot = PaintAndGrab(view, paints);
      ASSERT_EQ(shot.size(), QSize(1100, 800));
      ExpectPixels(shot, pixels);
    }
    view.SetDocument(nullptr);
  }
}
