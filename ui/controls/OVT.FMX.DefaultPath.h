#pragma once
// The framework's small monochrome marks (check marks, chevrons, the close cross, the dialog
// icons): one of the built-in vector icons, scaled uniformly to fit the widget and centred.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QColor>
#include <QPainterPath>
#include <QWidget>

#include <cstdint>
#include <optional>

enum class TOVTPathSource : uint8_t {
  Undefined = 0, Error = 1, Warning = 2, Information = 3, Confirmation = 4, Checkmark = 5,
  SwapColors = 6, DropDown = 7, ScrollDown = 8, Close = 9, Invertmark = 10, OpenEye = 11,
  Locked = 12, Checked = 13, Expand = 14, PopupDropDown = 15, ScrollLeft = 16, ScrollRight = 17,
  ScrollUp = 18, Collapse = 19, Menu = 20,
};

class QPainter;

// The SVG path data of an icon; a value outside the enumeration gives the Undefined icon.
QString GetPathData(TOVTPathSource source);

class TOVTDefaultPath : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTDefaultPath(QWidget* parent = nullptr);

  TOVTPathSource Source() const { return FSource; }
  // Replaces the icon; the current one again does nothing.
  void SetSource(TOVTPathSource source);
  const QPainterPath& Path() const { return FPath; }
  // The fill; without one the icon takes theme colour 5 (text and glyphs) when painted.
  void SetFillColor(std::optional<QColor> color);
  QColor FillColor() const;
  // Where the icon lands in a box: fitted uniformly and centred.
  QTransform PathTransform(const QRectF& box) const;
  // Paints the icon into box as the widget paints itself into its own rectangle, for a
  // control that shows the mark where it has no widget for it.
  void PaintInto(QPainter& painter, const QRectF& box) const;

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void UpdatePath(TOVTPathSource source);

private:
  TOVTPathSource FSource = TOVTPathSource::Undefined;
  QPainterPath FPath;
  std::optional<QColor> FFill;
};
