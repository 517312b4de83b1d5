#pragma once
// The lowest level of the canvas view: a widget that owns a pooled back buffer the size of
// its viewport and copies it to the screen when it paints. Widget pixels are buffer pixels.

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>

// View options; the bit of each is its ordinal.
enum class TZTKImageBoxOption : uint8_t {
  AutoFocus,                  // a mouse press gives the control the input focus
  AutoScrollHandles,          // viewers: scroll-bar handles follow the mouse
  ExpandedViewport,           // viewers: the image can be scrolled past its edges
  CenteredViewport,           // viewers: a small image is centred
  HideScrollHandles,          // viewers: no room is kept for scroll bars
  NoSelectionChangedRepaint,  // marching ants: no repaint on a selection change
  AutoCapture,                // kept for the viewers; Qt grabs the mouse on every press anyway
  ProjectionLevels,           // the projection uses its reduced levels
  BoundlessSelection,         // marching ants: the outline may leave the image
  StatusBar,                  // viewers: room for a status bar
  AverageProjection,          // reduced levels are averaged rather than sampled
};
using TZTKImageBoxOptions = TZTKEnumSet<TZTKImageBoxOption>;

class TZTKImageBox : public QWidget {
  Q_OBJECT

public:
  // Takes a back buffer from the memory manager's pool when a memory manager exists.
  explicit TZTKImageBox(QWidget* parent = nullptr);
  // Gives the buffer back to the pool.
  ~TZTKImageBox() override;

  TZTKBackBuffer* Buffer() const { return FBuffer.get(); }
  TZTKImageBoxOptions Options() const { return FOptions; }
  virtual void SetOptions(TZTKImageBoxOptions value);
  // (0, 0, width, height) of the widget; viewers narrow it.
  virtual TRect GetViewportRect() const;

  void AttachBuffer();
  void DetachBuffer();
  // Update bracket of the buffer, when there is one.
  void LockBuffer();
  void UnlockBuffer();
  // Whether the buffer holds a finished picture of the viewport. Any thread may clear it.
  bool BufferValid() const { return FBufferValid.load(std::memory_order_acquire); }
  void SetBufferValid(bool value) { FBufferValid.store(value, std::memory_order_release); }
  // Sizes the buffer to the viewport (or to the whole widget); a new size invalidates it.
  void ResizeBuffer(bool useViewport);
  // Gives the widget the focus when it can take it; a failure is logged, not raised.
  void SetFocusErrorHandled();

protected:
  // Copies the part rect of a valid buffer to the same place of the widget, under the
  // buffer's lock. Only from the paint hook.
  void FlushBuffer(const TRect& rect);
  void FlushViewport();
  // The same whether or not the buffer is still valid: for a paint that has just drawn it,
  // which a worker may have marked out of date meanwhile.
  void ShowBuffer(const TRect& rect);
  // Whether every pixel the buffer shows is opaque, as a view that lays a background under
  // everything knows. Opaque pixels read the same premultiplied, and Qt then copies their
  // rows out as they are instead of converting each pixel.
  virtual bool BufferOpaque() const { return false; }

  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  std::unique_ptr<TZTKBackBuffer> FBuffer;
  std::atomic<bool> FBufferValid{false};
  TZTKImageBoxOptions FOptions;
};

// The integer rectangle as Qt's rectangle, and back.
QRect ToQRect(const TRect& rect);
TRect FromQRect(const QRect& rect);
