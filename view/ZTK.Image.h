#pragma once
// The canvas control that shows one engine document: the projection's level that fits the
// scale is stretched into the back buffer over a checkerboard, the overlays draw on top, and
// the buffer is copied to the screen. A worker rebuilds the projection for asynchronous
// changes.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/ZTK.CoordXForm.h"
#include "engine/ZTK.Layers.h"
#include "engine/base/ZTK.Types.h"
#include "view/ZTK.ImageBox.h"
#include "view/ZTK.CheckerUnder.h"
#include "view/ZTK.ImagePicture.h"
#include "view/ZTK.ImageRebuild.h"
#include "view/ZTK.Overlay.h"
#include "view/ZTK.OverlayView.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class TZTKBitmap;
struct TZTKStretchTransferParams;
class TZTKDocument;
class TZTKImageProjection;
class TZTKMarchingAnts;

enum class TZTKImageSquaresSize : uint8_t { None, Small, Medium, Large };
enum class TZTKImageCoordinates : uint8_t { Image, Viewport };

class TZTKCustomImage;
using TZTKImageNotifyEvent = std::function<void(TZTKCustomImage& sender)>;
using TZTKImageMouseEvent =
    std::function<void(TZTKCustomImage& sender, TZTKMouseButton button, TZTKShiftState shift, int32_t x, int32_t y)>;
using TZTKImageMouseMoveEvent =
    std::function<void(TZTKCustomImage& sender, TZTKShiftState shift, int32_t x, int32_t y)>;
using TZTKImageLayerChangedEvent = std::function<void(TZTKCustomImage& sender, int32_t oldIndex, int32_t newIndex)>;

class TZTKCustomImage : public TZTKImageBox, private IZTKImageRebuildTarget {
  Q_OBJECT

public:
  explicit TZTKCustomImage(QWidget* parent = nullptr);
  // Stops the worker before the document binding goes, so no job touches a freed control.
  ~TZTKCustomImage() override;

  TZTKDocument* Document() const { return FDocument; }
  // Unbinds the old document (its worker finished first) and binds value: a new projection,
  // a started worker.
  virtual void SetDocument(TZTKDocument* value);
  float Scale() const { return FScale; }
  // Control pixels per document pixel, never below 0.001.
  virtual void SetScale(float value);
  // Whether stretching maps pixels by truncation (magnified views) or by rounding.
  bool StretchTruncate() const { return FScale >= 1.0f; }
  float OffsetHorz() const { return FOffsetHorz; }
  float OffsetVert() const { return FOffsetVert; }
  void SetOffsetHorz(float value);
  void SetOffsetVert(float value);
  TZTKImageSquaresSize SquaresSize() const { return FSquaresSize; }
  // The checkerboard cell size; repaints nothing.
  void SetSquaresSize(TZTKImageSquaresSize value);
  int32_t SquaresCheckSize() const { return FSquaresCheckSize; }
  // The colour around the document, 0xAARRGGBB.
  uint32_t BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(uint32_t value);
  void SetOptions(TZTKImageBoxOptions value) override;

  TZTKImageProjection* Projection() const { return FProjection.get(); }
  TZTKOverlayCollection& Overlays() { return FOverlays; }
  // The animated outline of the document's selection.
  TZTKMarchingAnts& MarchingAnts() { return *FMarchingAnts; }
  TZTKImageRebuildQueue& RebuildQueue() { return FRebuildQueue; }
  TRect CachedBitRect() const { return FCachedBitmapRect; }
  // The document-to-view mapping, shared with the layers.
  const TZTKCoordXForm& CachedXForm() const { return FCachedXForm; }
  // The pending repaint area in viewport pixels; empty when none.
  TRect RepaintRect() const { return FRepaintRect; }

  // Geometry. Viewport = control pixels, image = document pixels.
  virtual TSize GetBitmapSize() const;
  virtual TRect GetBitmapRect() const;
  virtual TPoint BitmapToControl(TPoint point, TRectRounding rounding);
  virtual TPoint ControlToBitmap(TPoint point, TRectRounding rounding);
  // The smallest rectangle covering every control pixel that shows part of rect, and back.
  virtual void ImageToViewport(TRect& rect);
  virtual void ViewportToImage(TRect& rect);
  // The visible part of the document, in document pixels, within viewportClip when given.
  TRect GetVisibleBitmapRect(const TRect& viewportClip = {});
  void UpdateCache();
  // Also drops the picture kept for overlay repaints: it was composed for the old mapping.
  void InvalidateCache() {
    FCacheValid = false;
    FPicture.Invalidate();
  }
  // What the view's own overlays read of this view now.
  TZTKOverlayView OverlayView();

  // The change road: forget the tiles of imageRect, render them again (at once or on the
  // worker with Async), and repaint an area of the control.
  void Invalidate(const TRect& imageRect);
  void Invalidate();
  void Rebuild(const TRect& imageRect, TZTKImageRebuildOptions options);
  void Repaint(TRect rect, TZTKImageCoordinates coordinates);
  // A repaint for the overlays alone: the document under rect has not changed, so the view
  // lays the overlays again on the document pixels it composed last instead of composing
  // them anew. Any change of the document still reaches the view through Invalidate, Rebuild
  // or Repaint, and those areas are composed again.
  void RepaintOverlays(TRect rect, TZTKImageCoordinates coordinates = TZTKImageCoordinates::Viewport);
  // Whether the control may repaint now; when it may, the buffer becomes invalid and, with
  // resetToViewport, the whole viewport is due.
  bool AllowRepaint(bool resetToViewport);

  TColorRGBA8 SquaresFColor{204, 204, 204, 255};
  TColorRGBA8 SquaresBColor{255, 255, 255, 255};

  TZTKImageNotifyEvent OnBitmapResize;
  TZTKImageNotifyEvent OnChange;
  TZTKImageNotifyEvent OnPaint;
  TZTKImageNotifyEvent OnPaintBuffer;
  TZTKImageNotifyEvent OnScaleChange;
  TZTKImageNotifyEvent OnMouseEnter;
  TZTKImageNotifyEvent OnMouseLeave;
  TZTKImageMouseEvent OnMouseDown;
  TZTKImageMouseEvent OnMouseUp;
  TZTKImageMouseMoveEvent OnMouseMove;
  TZTKImageLayerChangedEvent OnActiveLayerChanged;

signals:
  // A rebuild rendered tiles. Always emitted on the main thread: a rebuild on the worker
  // posts it through a queued call.
  void ProjectionRebuild(TZTKCustomImage* sender);

protected:
  // Turns a control point of the unturned view onto where the view shows it; empty while
  // the view shows the image unturned. Views that turn answer their turn.
  virtual std::function<TPoint(TPoint)> ViewportTurn();
  virtual void DoScaleChange();
  virtual void PaintProjection(const TRect& clipRect);
  virtual void PaintViewport(const TRect& rect);
  void PaintDocument(const TRect& rect);
  // The document's part of a paint of clip: composed, or copied back from the kept picture
  // where only overlays changed. Answers the area the overlays are to be drawn in.
  TRect PaintPicture(const TRect& clip);
  // PaintProjection of area that leaves every pixel outside area as it was.
  void ComposeWithin(const TRect& area);
  TZTKImagePictureKey PictureKey() const;
  // Document pixels of imageRect changed: their place in the viewport is composed again.
  void DamagePicture(const TRect& imageRect);
  void PaintEmpty(const TRect& rect);
  void PaintSquares(const TRect& clipRect);
  void PaintOverlays(const TRect& clipRect);
  // The squares with their origin at (originX, originY) of the control.
  TZTKCheckerboard SquaresBoard(int64_t originX, int64_t originY) const;
  // Whether the level's pixels can be copied into the buffer first and the squares composited
  // under the pixels that are not opaque, for the same picture as squares-then-blend.
  static bool CopiesBeforeSquares(const TZTKBitmap& level, bool isPremult);
  // The level's pixels stretched into params.DstClip, the squares composited under those that
  // are not opaque with blend; piece by piece on the pool.
  void CopyUnderSquares(const TZTKBitmap& level, const TZTKStretchTransferParams& params, TLineCombineEvent blend);
  // The background and the squares cover the viewport, and overlays draw over them: the
  // buffer is opaque while their colours are.
  bool BufferOpaque() const override;
  void FillBackground(const TRect& clipRect);
  // The background of the clip where the document's area leaves it.
  void FillBackgroundAround(const TRect& clipRect, const TRect& document);
  // The overlays, then OnChange; the worker's geometry snapshot follows the view.
  void Changed();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  // IZTKImageRebuildTarget, for the worker.
  TRect VisibleRectSnapshot() const override;
  bool RebuildProjection(const TZTKImageRebuildJob& job, const TRect& rebuildRect) override;
  void InvalidateBuffer() override;
  void RepaintImage(const TRect& imageRect) override;
  void ProjectionRebuilt() override;

  void CreateProjection();
  void AddRepaintRect(const TRect& rect);
  void BindDocument(TZTKDocument& document);
  void UnbindDocument(TZTKDocument& document);
  // Whether there is a document with a projection that is valid and has layers.
  bool CanRender() const;
  // Publishes the visible part of the document for the worker. Main thread.
  void PublishGeometry();

  TZTKDocument* FDocument = nullptr;
  std::unique_ptr<TZTKImageProjection> FProjection;
  TZTKOverlayCollection FOverlays;
  // After the overlays: the ants take their overlay out of the collection when they go.
  std::unique_ptr<TZTKMarchingAnts> FMarchingAnts;
  float FScale = 1.0f;
  TZTKImageSquaresSize FSquaresSize = TZTKImageSquaresSize::Medium;
  uint32_t FBackgroundColor = 0xFF808080u;
  TZTKImageRebuildQueue FRebuildQueue;
  TRect FRepaintRect;
  float FOffsetHorz = 0.0f;
  float FOffsetVert = 0.0f;
  TZTKCoordXForm FCachedXForm;
  bool FCacheValid = false;
  TRect FCachedBitmapRect;
  int32_t FSquaresCheckSize = 3;
  // The buffer's size when it last showed the document; (0, 0) while it showed none.
  TSize FPaintedBufferSize;
  TZTKImagePicture FPicture;

  mutable std::mutex FSnapshotMutex;
  TRect FVisibleRectSnapshot;
  bool FAverageSnapshot = false;
};
