/*
 * Keeps a widget's pooled back buffer at the viewport's size and copies it to the screen. The base
 * paint resizes first and flushes second: a size change clears the valid flag, so the flush then
 * draws nothing until a derived view has filled the buffer and set the flag. The buffer pointer
 * may be null, and the methods that use it check for that.
 */
#include "view/ZTK.ImageBox.h"

#include "engine/base/ZTK.Logger.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/ZTK.UpdateBracket.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.RasterBlit.h"

#include <QPainter>

#include <algorithm>
#include <exception>

QRect ToQRect(const TRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// Adds the width to the left edge because QRect::right() is one less: left 2 and width 5 give
// Right 7, not 6.
TRect FromQRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

TZTKImageBox::TZTKImageBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // During construction this virtual call runs this class's version, not a derived override.
  SetOptions({});
  AttachBuffer();
}

TZTKImageBox::~TZTKImageBox() {
  DetachBuffer();
}

void TZTKImageBox::SetOptions(TZTKImageBoxOptions value) {
  FOptions = value;
}

TRect TZTKImageBox::GetViewportRect() const {
  return {0, 0, width(), height()};
}

void TZTKImageBox::AttachBuffer() {
  if (!FBuffer && MemoryManager() != nullptr) {
    FBuffer = MemoryManager()->BackBuffers().Pop();
  }
}

void TZTKImageBox::DetachBuffer() {
  if (!FBuffer) {
    return;
  }
  if (MemoryManager() != nullptr) {
    MemoryManager()->BackBuffers().Push(std::move(FBuffer));
  }
  // With no memory manager there is no pool to take the buffer, so it is destroyed here.
  FBuffer.reset();
}

void TZTKImageBox::LockBuffer() {
  if (FBuffer) {
    FBuffer->BeginUpdate();
  }
}

void TZTKImageBox::UnlockBuffer() {
  if (FBuffer) {
    FBuffer->EndUpdate();
  }
}

void TZTKImageBox::ResizeBuffer(bool useViewport) {
  if (!FBuffer) {
    return;
  }
  const TRect viewport = useViewport ? GetViewportRect() : TRect{0, 0, width(), height()};
  const int32_t newWidth = int32_t(std::max<int64_t>(viewport.Width(), 0));
  const int32_t newHeight = int32_t(std::max<int64_t>(viewport.Height(), 0));
  // Zero sizes are compared as 1, so a 0 x 50 viewport matches a 1 x 50 buffer and keeps it valid.
  if (std::max(newWidth, 1) != FBuffer->Width() || std::max(newHeight, 1) != FBuffer->Height()) {
    FBuffer->SetSize(newWidth, newHeight, TZTKColorFormat::RGBA8);
    SetBufferValid(false);
  }
}

void TZTKImageBox::SetFocusErrorHandled() {
  if (focusPolicy() == Qt::NoFocus || !isEnabled()) {
    return;
  }
  try {
    setFocus(Qt::MouseFocusReason);
  } catch (const std::exception& e) {
    TZTKLogger::Error(&e, QStringLiteral("TZTKImageBox.SetFocusErrorHandled"));
  }
}

void TZTKImageBox::FlushBuffer(const TRect& rect) {
  if (BufferValid()) {
    ShowBuffer(rect);
  }
}

void TZTKImageBox::ShowBuffer(const TRect& rect) {
  if (!FBuffer || FBuffer->Empty()) {
    return;
  }
  QPainter painter(this);
  // Source mode replaces the widget's pixels, alpha included, instead of blending over them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const TZTKObjectLock lock(*FBuffer);
  const QRect area = ToQRect(rect);
  QImage image = TZTKBackBufferHelper(*FBuffer).WrapImage();
  if (BufferOpaque()) {
    // Changes only the format label; no pixel is converted.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    if (BlitOpaqueToRasterImage(painter, image, area)) {
      return;
    }
  }
  // Reached when the buffer may be translucent or the direct blit declined; equal source and
  // target rectangles mean no scaling.
  painter.drawImage(area, image, area);
}

void TZTKImageBox::FlushViewport() {
  FlushBuffer(GetViewportRect());
}

void TZTKImageBox::mousePressEvent(QMouseEvent* event) {
  if (FOptions.Contains(TZTKImageBoxOption::AutoFocus)) {
    SetFocusErrorHandled();
  }
  QWidget::mousePressEvent(event);
}

void TZTKImageBox::paintEvent(QPaintEvent* /*event*/) {
  if (FBuffer) {
    ResizeBuffer(true);
    FlushViewport();
  }
}

void TZTKImageBox::resizeEvent(QResizeEvent* event) {
  ResizeBuffer(true);
  // ResizeBuffer leaves the flag alone when the buffer already fits, so it is cleared here in
  // every case.
  SetBufferValid(false);
  QWidget::resizeEvent(event);
}
