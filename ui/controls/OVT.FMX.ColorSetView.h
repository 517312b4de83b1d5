#pragma once
// A colour set as a grid of small swatches with a vertical scroll bar. The view holds no
// colours: it knows how many swatches there are and asks its owner for the colours of the
// visible ones when it renders; presses and hovering report swatch indices back (-1: none).

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QWidget>

#include <cstdint>
#include <functional>

class QScrollBar;

enum class TOVTColorSetViewSwatchSize : uint8_t { Tiny, Small, Large };

// The swatch pitch in pixels: 10, 13, 16.
int ColorSetSwatchPitch(TOVTColorSetViewSwatchSize size);
// Columns that fit width less the scroll bar and the two border lines; 0 without swatches.
int ColorSetColumns(int width, int scrollBarWidth, int swatchCount, int pitch);
// Rows of pitch plus the closing gap line; 0 without swatches or columns.
int ColorSetContentHeight(int swatchCount, int columns, int pitch);
// The swatch under point of an image of imageSize scrolled by scroll; each cell's last row and
// column, and the image's last row and column, belong to no swatch.
int ColorSetSwatchAt(QPoint point, QSize imageSize, int swatchCount, int columns, int pitch, int scroll);

class TOVTColorSetView : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TGetSwatchEvent = std::function<QRgb(QWidget* sender, int index)>;
  using TSwatchEvent = std::function<void(QWidget* sender, int index)>;

  explicit TOVTColorSetView(QWidget* parent = nullptr);

  int SwatchCount() const { return FSwatchCount; }
  // Always lays out and renders again, so that an owner shows changed colours by setting it.
  void SetSwatchCount(int value);
  TOVTColorSetViewSwatchSize SwatchSize() const { return FSwatchSize; }
  void SetSwatchSize(TOVTColorSetViewSwatchSize value);
  void ScrollToTop();
  void ScrollToBottom();

  // Narrow form: the columns beside the scroll bar when it shows.
  int Columns() const;
  int ContentHeight() const;
  QRect ContentRect() const;
  QScrollBar* ScrollBar() const { return FScrollBar; }
  int ScrollOffset() const;
  const QImage& Buffer() const { return FBuffer; }

  TGetSwatchEvent OnGetSwatch;
  TSwatchEvent OnSelectSwatch;
  TSwatchEvent OnSwatchHover;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  TOVTColorSetViewSwatchSize FSwatchSize = TOVTColorSetViewSwatchSize::Small;
  int FSwatchSizePx = 13;
  int FSwatchCount = 0;
  QScrollBar* FScrollBar;
  int FUpdateCount = 0;
  QImage FBuffer;

  int ScrollBarWidth() const;
  void UpdateLayout();
  void RenderBuffer();
  void EnsureBuffer();
  int SwatchAt(QPointF at) const;
};
