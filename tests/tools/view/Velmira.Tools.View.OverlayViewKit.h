#pragma once
// What the tests of the tools' overlays on the canvas view share: a hidden 200 x 100 view
// showing a 100 x 50 document in its middle, at (50, 25), with one overlay of the kind added.

#include "engine/ZTK.Document.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <memory>

template <class TOverlay>
class TToolOverlayViewTest : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Document = std::make_unique<TZTKDocument>(nullptr, 100, 50, 72, TZTKColorMode::RGB8);
    Viewer = std::make_unique<TZTKCustomImage>();
    Viewer->resize(200, 100);
    QResizeEvent resized(Viewer->size(), QSize());
    QCoreApplication::sendEvent(Viewer.get(), &resized);
    Viewer->SetDocument(Document.get());
    Overlay = &Viewer->Overlays().template Add<TOverlay>();
    // The image in the middle, with view around it on every side.
    Viewer->SetOffsetHorz(50);
    Viewer->SetOffsetVert(25);
    Render();
    Viewer->InvalidateCache();
    Viewer->UpdateCache();
  }
  void TearDown() override {
    Viewer->SetDocument(nullptr);
    Viewer.reset();
    Document.reset();
    TEngineTest::TearDown();
  }
  void Render() {
    QImage screen(Viewer->size(), QImage::Format_ARGB32_Premultiplied);
    Viewer->render(&screen);
  }
  TZTKBackBufferHelper Buffer() { return TZTKBackBufferHelper(*Viewer->Buffer()); }

  std::unique_ptr<TZTKDocument> Document;
  std::unique_ptr<TZTKCustomImage> Viewer;
  TOverlay* Overlay = nullptr;
};
