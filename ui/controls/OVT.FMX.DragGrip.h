#pragma once
// A grip drawn as a row of parallel lines in theme colour 22, spaced by Spacing line widths.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QWidget>

#include <cstdint>
#include <vector>

enum class TOVTDragGripOrientation : uint8_t { Vertical = 0, Horizontal = 1 };

// Where the lines' centres stand across length: the first at 1 - thickness / 2, then every
// thickness × spacing while the line's far edge is inside. Nothing for a thickness or spacing
// that is not positive.
std::vector<double> DragGripLinePositions(double length, double thickness, int spacing);

class TOVTDragGrip : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTDragGrip(QWidget* parent = nullptr);

  TOVTDragGripOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOVTDragGripOrientation value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int value);
  double LineThickness() const { return FThickness; }
  void SetLineThickness(double value);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int FSpacing = 2;
  TOVTDragGripOrientation FOrientation = TOVTDragGripOrientation::Vertical;
  double FThickness = 1.0;
};
