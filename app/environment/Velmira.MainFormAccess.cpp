/*
 * Runs the widget and screen queries as lambdas on the main thread, since Qt lets widgets be
 * touched only there. Results come back as return values or through captured references, which
 * relies on the call blocking until the lambda has ended. The screen queries check for a
 * QGuiApplication first, because a plain QCoreApplication has no screens to ask.
 */
#include "app/environment/Velmira.MainFormAccess.h"

#include "app/environment/Velmira.MainFormLocator.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "engine/base/ZTK.Rounding.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TRect TMainFormAccess::GetLocation() {
  return TMainThread::SynchronizeResult<TRect>([] {
    const QWidget* window = FindMainForm();
    if (!window)
      return TRect{};
    // The right and bottom edges are sums: x 100 with width 800 gives 900. In Qt, a window's x and
    // y include its frame, while width and height leave it out.
    return TRect{window->x(), window->y(), window->x() + window->width(), window->y() + window->height()};
  });
}

uint64_t TMainFormAccess::GetHandle() {
  return TMainThread::SynchronizeResult<uint64_t>([] {
    const QWidget* window = FindMainForm();
    return window ? uint64_t(window->winId()) : uint64_t(0);
  });
}

void TMainFormAccess::Close() {
  TMainThread::Synchronize([] {
    if (QWidget* window = FindMainForm())
      window->close();
  });
}

bool TScreenAccess::GetScale(double& scale) {
  // Stays false on the early returns, which leave only the lambda; the caller's scale is then
  // unchanged.
  bool known = false;
  TMainThread::Synchronize([&] {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      return;
    const QWidget* window = FindMainForm();
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
      return;
    scale = screen->devicePixelRatio();
    known = true;
  });
  return known;
}

bool TScreenAccess::GetDesktopSize(int32_t& width, int32_t& height) {
  bool known = false;
  TMainThread::Synchronize([&] {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
      return;
    // Qt gives the size in device-independent pixels: 1280 x 720 at a ratio of 1.5 becomes 1920 x
    // 1080.
    const QSizeF size = QSizeF(screen->size()) * screen->devicePixelRatio();
    width = RoundToInt32(size.width());
    height = RoundToInt32(size.height());
    known = true;
  });
  return known;
}

QPointF TScreenAccess::GetCursorPos() {
  return TMainThread::SynchronizeResult<QPointF>([] {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QPointF(QCursor::pos()) : QPointF();
  });
}

void RegisterMainFormAccessTypes() {
  TTypesRegistry::Add<IMainForm, TMainFormAccess>();
  TTypesRegistry::Add<IScreen, TScreenAccess>().AsSingleton();
}
