#pragma once
// A one-unit line along one edge of its box (or its diagonal) in theme colour 29, between
// groups of settings. The colour is read at every paint, so a style switch needs no work.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QLineF>
#include <QWidget>

#include <cstdint>
#include <optional>

enum class TOVTLineType : uint8_t { Diagonal = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };

struct TOVTSeparatorLine {
  QLineF Line;
  double Thickness = 1; // never more than the line is long
};

// A shape is empty, and not painted, only when both sides are below 1.
bool SeparatorIsEmpty(QSizeF size);
// The line a separator of size draws at the canvas scale with the stroke thickness: half the
// scale in from the edges, shortened by half the thickness at both ends. A box too low (or,
// for the diagonal, too narrow) still gets a line 0.02 across its centre.
TOVTSeparatorLine SeparatorLine(QSizeF size, TOVTLineType type, double scale, double thickness);

class TOVTSeparator : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTSeparator(QWidget* parent = nullptr);

  TOVTLineType LineType() const { return FLineType; }
  void SetLineType(TOVTLineType value);
  double StrokeThickness() const { return FThickness; }
  void SetStrokeThickness(double value);
  QSize sizeHint() const override { return {40, 20}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TOVTLineType FLineType = TOVTLineType::Top;
  double FThickness = 1;
};
