#pragma once
// The preview area of plug-in dialogs, the print preview and the image-stamp dialog: shows part
// of a large image at a zoom, asking its owner row by row for exactly the source rows it needs,
// scaled by nearest neighbour, centred on a background colour, with transparent pixels over a
// checkerboard. The owner may draw guide lines over each new picture (OnDrawPreview).

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// One pixel as the owner delivers it: straight alpha, bytes B, G, R, A (QImage::Format_ARGB32
// in memory on little-endian machines).
struct TOVTPreviewPanelPixel {
  uint8_t B = 0, G = 0, R = 0, A = 0;
};

// Which part of the clip (SrcSize at SrcOffset) is shown, scaled to DstSize in the buffer.
struct TOVTPreviewPanelScaleInfo {
  QSize SrcSize;
  QPoint SrcOffset;
  QSize DstSize;
  QPoint DstOffset;
};

// The scale info of a panel of panelSize at zoom percent (at least 1) scrolled to zoomOffset,
// over a clip of clipSize. Integer divisions truncate.
TOVTPreviewPanelScaleInfo PreviewScaleInfo(QSize panelSize, int zoom, QPoint zoomOffset, QSize clipSize);
// The zoom at which a clip fits a panel: never above 100, never below 1.
int PreviewFitZoom(QSizeF panelSize, QSize clipSize);
// offset limited to 0..clip - window on each axis (window: the scale info's SrcSize).
QPoint PreviewLimitOffset(QPoint offset, QSize clipSize, QSize window);
// Where a preview of previewSize stands centred in a panel of panelSize; 0 on an axis where the
// preview is not smaller.
QPoint PreviewCentreOffset(QSizeF panelSize, QSize previewSize);
// pixel (straight alpha) composed over the checker pixel under it.
TOVTPreviewPanelPixel ComposePreviewPixel(TOVTPreviewPanelPixel pixel, TOVTPreviewPanelPixel checker);
// count pixels of source composed over the checker row into target, as ComposePreviewPixel
// does, with every alpha set to 255. Rows over an opaque checker run several pixels at a time.
void ComposePreviewRow(const TOVTPreviewPanelPixel* source, const TOVTPreviewPanelPixel* checker,
                       TOVTPreviewPanelPixel* target, int count);
// row[i] := sourceRow[columns[i]]: what an owner holding whole rows answers a sampled-row
// request with. A run of neighbours (a 1:1 part) is copied as one block.
void PreviewSampleRow(const TOVTPreviewPanelPixel* sourceRow, std::span<const int> columns,
                      std::span<TOVTPreviewPanelPixel> row);
// The checker colour at (x, y): squares of 2^squaresSize pixels, color2 at the top left.
QRgb PreviewCheckerColor(int x, int y, QRgb color1, QRgb color2, int squaresSize);

class TOVTPreviewPanel : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TNotifyEvent = std::function<void(TOVTPreviewPanel* sender)>;
  using TGetSizeEvent = std::function<QSize()>;
  using TGetClipEvent = std::function<QRect()>;
  // Fills row with source row y, pixel 0 first; row has the source's full width.
  using TGetRowEvent = std::function<void(int y, std::span<TOVTPreviewPanelPixel> row)>;
  // Fills row[i] with pixel columns[i] of source row y; the columns ascend and lie inside the
  // source. An owner that sets it is asked only for the pixels shown, straight into the buffer,
  // instead of for whole rows.
  using TGetSampledRowEvent =
      std::function<void(int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row)>;
  // Mouse events with the position in preview (buffer) pixels.
  using TMouseEvent = std::function<void(TOVTPreviewPanel* sender, Qt::MouseButton button, QPoint at)>;

  explicit TOVTPreviewPanel(QWidget* parent = nullptr);

  TOVTPreviewPanelScaleInfo ScaleInfo() const;
  // Reads the clip (limited to the source) and fills the buffer; fits first with AutoFit.
  void InitPreview();
  // Refills the buffer when updateBuffer, then copies it into the preview, dropping the owner's
  // lines.
  void ResetPreview(bool updateBuffer);
  // Lets the owner draw, composes the picture and repaints.
  void DrawPreview();
  void FitPreview();
  void ZoomCentered(int value);

  int Zoom() const { return FZoom; }
  // Values below 1 become 1; turns AutoFit off.
  void SetZoom(int value);
  QPoint ZoomOffset() const { return FZoomOffset; }
  void SetZoomOffset(QPoint value);
  bool AutoFit() const { return FAutoFit; }
  void SetAutoFit(bool value);
  QRgb Color() const { return FColor; }
  void SetColor(QRgb value) { FColor = value; }
  QRgb SquaresColor1() const { return FSquaresColor1; }
  void SetSquaresColor1(QRgb value) { FSquaresColor1 = value; }
  QRgb SquaresColor2() const { return FSquaresColor2; }
  void SetSquaresColor2(QRgb value) { FSquaresColor2 = value; }
  int SquaresSize() const { return FSquaresSize; }
  void SetSquaresSize(int value) { FSquaresSize = value; }
  // Whether OnGetSourceSampledRow may be called from worker threads, several rows at once, while
  // the UI thread waits. Off by default: the owner is then asked on the UI thread alone. An owner
  // that reads pixels nothing writes meanwhile turns it on; the panel then also composes each
  // row of the new picture as it fills it.
  bool SampledRowsConcurrent() const { return FSampledRowsConcurrent; }
  void SetSampledRowsConcurrent(bool value) { FSampledRowsConcurrent = value; }
  const QImage& Buffer() const { return FBuffer; }
  QImage& Preview() { return FPreview; }
  const QImage& BackBuffer() const { return FBackBuffer; }
  QPoint BackBufferOffset() const { return FBackBufferOffset; }

  // Lines across the whole preview, in preview pixels, for OnDrawPreview.
  void DrawHLine(int y, QRgb value);
  void DrawVLine(int x, QRgb value);
  void DrawRect(const QRect& r, QRgb value);

  TNotifyEvent OnDrawPreview;
  TGetSizeEvent OnGetSourceSize;
  TGetClipEvent OnGetSourceClip;
  TGetRowEvent OnGetSourceRow;
  // Used instead of OnGetSourceRow when set.
  TGetSampledRowEvent OnGetSourceSampledRow;
  TMouseEvent OnMouseDown, OnMouseMove, OnMouseUp;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  // What a back buffer composed ahead was made from: it serves while all of it still holds.
  struct TComposeStamp {
    qint64 PreviewKey = 0;
    QSize Panel;
    QPoint Offset;
    QRgb Color = 0, SquaresColor1 = 0, SquaresColor2 = 0;
    int SquaresSize = 0;
    bool operator==(const TComposeStamp&) const = default;
  };

  QPoint FZoomOffset;
  int FZoom = 100;
  QImage FBuffer, FPreview, FBackBuffer;
  // The buffer's previous image, filled again once the preview no longer shows it.
  QImage FSpareBuffer;
  QSize FRealSize;
  QPoint FRealPos;
  int FUpdateCount = 0;
  bool FAutoFit = true;
  QPoint FBackBufferOffset{1, 1};
  QRgb FColor = 0xFFFFFFFF;
  QRgb FSquaresColor1 = 0xFFC0C0C0, FSquaresColor2 = 0xFFFFFFFF;
  int FSquaresSize = 2;
  bool FSampledRowsConcurrent = false;
  // The back buffer composed with the last concurrent fill, shown by the next DrawPreview if
  // the owner left the picture as it was.
  QImage FComposed;
  std::optional<TComposeStamp> FComposedStamp;

  QSize PanelSize() const { return {width(), height()}; }
  TComposeStamp ComposeStamp(const QImage& preview, QPoint offset) const;
  void FillBuffer();
  void ComposeBackBuffer();
  QPoint PreviewPoint(QPointF at) const;
};
