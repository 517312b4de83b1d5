#pragma once
// The picture of a plug-in's dialog: a working bitmap the plug-in draws on, loads and reads,
// and the control that shows a copy of it, fitted (proportions kept), stretched or centred.
// A drawing marks the picture stale; the copy is made once per turn of the event loop, however
// many drawings came before it, and never shares memory with the working bitmap, so rows
// handed out while the bitmap is locked stay where they are. Every change of the bitmap is
// refused while it is locked. Widget and bitmap live on the main thread; the caller waits,
// except for the rows of a locked bitmap, which are answered on the caller's thread.

#include "ui/dialogs/plugin/PluginFormUnit.ResourceImage.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

// The largest side and area of a working bitmap: those of the pictures a plug-in may load.
inline constexpr int PluginImageMaxSide = TPluginResourceImage::MaxSide;
inline constexpr int64_t PluginImageMaxArea = TPluginResourceImage::MaxArea;
// The largest picture file read.
inline constexpr int64_t PluginImageMaxFile = int64_t(256) << 20;

// Raises unless width x height is a bitmap size within the limits.
void RequirePluginImageSize(int64_t width, int64_t height);
// A picture file or the bytes of a resource (any format Qt reads) as a working bitmap (ARGB32);
// raises with the reason for what cannot be read or exceeds the limits.
QImage ReadPluginImageFile(const QString& fileName);
QImage ReadPluginImageData(const QByteArray& data);

// Fills the pixels of image 4-connected to seed that hold exactly the seed's colour; a seed
// outside does nothing. image is ARGB32.
void PluginFloodFill(QImage& image, QPoint seed, uint32_t color);

class TPluginImageView final : public QWidget {
public:
  TPluginImageView();

  QImage& Bitmap() { return FBitmap; }
  // The bitmap's size; a bitmap with a side of 0 holds no pixels.
  QSize BitmapSize() const { return FBitmapSize; }
  void SetBitmap(QImage bitmap, QSize size);
  // What the control shows now.
  const QImage& Picture() const { return FPicture; }
  // Marks the picture stale; it is copied from the bitmap at the next turn of the event loop.
  void MarkDirty();
  // Copies a stale picture now (what the next turn would do); nothing while locked.
  void Flush();
  // How many copies were made.
  int Copies() const { return FCopies; }
  bool Locked() const { return FLocked; }
  void SetLocked(bool value) { FLocked = value; }
  TPluginImageWrap Wrap() const { return FWrap; }
  void SetWrap(TPluginImageWrap wrap);
  bool Centered() const { return FCentered; }
  void SetCentered(bool value) { FCentered = value; }
  // Where the picture is drawn in the control.
  QRectF PictureRect() const;

  TPluginMouseHandler MouseDownHandler, MouseMoveHandler, MouseUpHandler;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void Mouse(const TPluginMouseHandler& handler, QMouseEvent* event);

  QImage FBitmap;
  QSize FBitmapSize{0, 0};
  QImage FPicture;
  bool FDirty = false;
  bool FScheduled = false;
  bool FLocked = false;
  bool FCentered = false;
  int FCopies = 0;
  TPluginImageWrap FWrap = TPluginImageWrap::Fit;
  Qt::MouseButton FPressedButton = Qt::LeftButton;
};

class TPluginImage final : public TPluginWidgetControl<IPluginImage, TPluginImageView> {
public:
  TPluginImage();
  void Release() override;
  void SetSize(QSize size) override;
  void SetPixel(int32_t x, int32_t y, uint32_t color) override;
  uint32_t GetPixel(int32_t x, int32_t y) override;
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override;
  void SetCursor(TPluginCursor cursor) override;
  void SetMouseDownHandler(TPluginMouseHandler handler) override;
  void SetMouseMoveHandler(TPluginMouseHandler handler) override;
  void SetMouseUpHandler(TPluginMouseHandler handler) override;
  void Repaint() override;
  void LoadBitmap(const QString& fileName) override;
  void LoadBitmapData(const QByteArray& data) override;
  void DrawLine(QPoint from, QPoint to, int32_t width, uint32_t color, bool antiAlias) override;
  void DrawLines(const std::vector<QPoint>& points, int32_t width, uint32_t color, bool antiAlias) override;
  void DrawRect(QPoint topLeft, QPoint bottomRight, uint32_t color) override;
  void DrawRoundRect(QPoint topLeft, QPoint bottomRight, QPoint radii, uint32_t color) override;
  void FloodFill(QPoint seed, uint32_t color) override;
  void Clear() override;
  void CenterBitmap() override;
  QSize GetBitmapSize() override;
  void SetBitmapSize(QSize size) override;
  int32_t GetBitmapBpp() override;
  void SetBitmapLocked(bool value) override;
  void* GetBitmapScanline(int32_t y) override;
  void SetStretch(bool value) override;
  bool GetStretch() override;
  TPluginImageWrap GetWrap() override;
  void SetSizeChangedHandler(TPluginClickHandler handler) override;

private:
  // Runs a change of the bitmap on the main thread: refused while locked; `ensure` gives an
  // empty bitmap the control's size first; the picture is marked stale afterwards.
  template <class TWork>
  void Draw(TWork&& work, bool ensure = true);
  void SetBitmap(QImage picture, QSize size);
  void SizeChanged();

  TPluginClickHandler FSizeChangedHandler;
  // The rows of the locked bitmap, read on the caller's thread.
  uchar* FLockedBits = nullptr;
  qsizetype FLockedPitch = 0;
  int32_t FLockedHeight = 0;
};
