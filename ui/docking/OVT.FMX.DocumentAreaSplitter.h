#pragma once
// The bar between two tiles of the document area. It lays out nothing itself: a drag reports
// the size the tile before it should take, kept so that neither neighbour gets smaller than
// MinSize. Unlike QSplitter it imposes no minimum size on the tiles and leaves their sizes
// alone when the area is resized.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QWidget>

#include <functional>

class TOVTDocumentAreaSplitter : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  static constexpr int DefaultMinSize = 240;
  // The bar's thickness in units; it starts 2 × 2 until the tiles are laid out.
  static constexpr int Thickness = 2;

  // Qt::Horizontal: the bar lies between a left and a right tile and moves along x.
  TOVTDocumentAreaSplitter(Qt::Orientation orientation, QWidget* parent);

  Qt::Orientation Orientation() const { return FOrientation; }
  int MinSize() const { return FMinSize; }
  void SetMinSize(int value) { FMinSize = value; }
  // Where the bar may lie for a wanted position in a parent extent long: the wanted one, kept
  // MinSize away from both ends; the current one when the extent leaves no room.
  int LimitPosition(int wanted, int extent, int current) const;

  // The new size of the tile before the bar (its position along the axis).
  std::function<void(int size)> OnMoved;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  int Along(const QPoint& point) const;

  Qt::Orientation FOrientation;
  int FMinSize = DefaultMinSize;
  bool FDragging = false;
  int FPressOffset = 0;
};
