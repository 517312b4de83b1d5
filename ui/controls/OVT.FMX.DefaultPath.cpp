/*
 * Draws one icon from a fixed set, fitted to the widget or to a box given by the caller. The
 * source selects a path string, which is parsed at its first use and kept in a table shared by all
 * widgets; each widget holds the resulting path in FPath. Changing the source or the colour only
 * schedules a repaint. PaintInto does the drawing, for paintEvent as well as for callers with a
 * painter of their own.
 */
#include "ui/controls/OVT.FMX.DefaultPath.h"

#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

#include <array>
#include <optional>

namespace {

// A chevron with its tip at the bottom, (153, 247); y grows downwards.
const char* const ScrollDownData =
    "M35.7000007629395,58.6500015258789 L0,94.3499984741211 L153,247.350006103516 L306,94.3500061035156 "
    "L270.299987792969,58.6500053405762 L152.999984741211,175.950012207031 Z";
const char* const ScrollRightData =
    "M175.949996948242,153 L58.6500015258789,270.299987792969 L94.3499984741211,306 L247.350006103516,153 "
    "L94.3499984741211,0 L58.6500015258789,35.7000007629395 Z";
// The disc of radius 20 at (24,24) that the dialog icons cut their marks out of.
#define VELMIRA_DISC "M4 24 A20 20 0 1 1 44 24 A20 20 0 1 1 4 24 Z "

// The strings use SVG path commands, each on a grid of its own: some span about 48 units, others
// 306. The scales need not agree, because PathTransform starts from the path's bounding rectangle.
const char* PathDataOf(TOVTPathSource source) {
  switch (source) {
  // Leaves the switch for the question mark below, as does a value that has no case.
  case TOVTPathSource::Undefined: break;
  case TOVTPathSource::Error:
    // The disc is a macro so that the compiler can join it to the literals that follow. The cross
    // is a further contour inside it and shows as a hole under the odd-even rule, QPainterPath's
    // default.
    return VELMIRA_DISC "M16.2 13.4 L24 21.2 L31.8 13.4 L34.6 16.2 L26.8 24 L34.6 31.8 L31.8 34.6 L24 26.8 "
                        "L16.2 34.6 L13.4 31.8 L21.2 24 L13.4 16.2 Z";
  case TOVTPathSource::Warning:
    return "M24 3 Q26 3 27.2 5 L45.5 39 Q46.5 41 44.5 43 L3.5 43 Q1.5 41 2.5 39 L20.8 5 Q22 3 24 3 Z "
           "M22 16 L26 16 L25.5 31 L22.5 31 Z M22 34 L26 34 L26 38 L22 38 Z";
  case TOVTPathSource::Information:
    return VELMIRA_DISC "M22 20 L26 20 L26 35 L22 35 Z M22 12 L26 12 L26 16 L22 16 Z";
  case TOVTPathSource::Confirmation:
    return VELMIRA_DISC "M17 19 A7 7 0 1 1 27.5 25 Q26 26 26 28 L26 29 L22 29 L22 27.5 Q22 24 25.3 22 "
                        "A3 3 0 1 0 21 19 Z M22 32 L26 32 L26 36 L22 36 Z";
  case TOVTPathSource::Checkmark:
    return "M11.9409999847412,17.4860000610352 L26.3050003051758,3.12299990653992 L32,8.81799983978271 "
           "L11.9409999847412,28.8770008087158 L0,16.9349994659424 L5.69500017166138,11.2399997711182 Z";
  case TOVTPathSource::SwapColors:
    return "M11 30 L29 12 L29 23 L62 23 Q73 23 73 34 L73 67 L84 67 L66 85 L48 67 L59 67 L59 37 L29 37 "
           "L29 48 Z";
  case TOVTPathSource::DropDown:
  case TOVTPathSource::ScrollDown:
  case TOVTPathSource::Collapse: return ScrollDownData;
  case TOVTPathSource::Close:
    return "M-5,15 L15,-5 L50,30 L85,-5 L105,15 L70,50 L105,90 L85,110 C45.2179985046387,70.2180023193359 "
           "63.3330001831055,88.3330001831055 50,75 L15,110 L-5,90 L30,55 L-5,15 Z";
  case TOVTPathSource::Invertmark:
    // Counted odd-even, the band between the two squares is filled and the inner square is empty,
    // but the triangle at its lower left is filled again. The circle of radius 8 around (24, 24)
    // flips both halves: a hole in the triangle, solid outside it.
    return "M10 6 L38 6 Q42 6 42 10 L42 38 Q42 42 38 42 L10 42 Q6 42 6 38 L6 10 Q6 6 10 6 Z "
           "M10 9 L38 9 Q39 9 39 10 L39 38 Q39 39 38 39 L10 39 Q9 39 9 38 L9 10 Q9 9 10 9 Z "
           "M9 9 L9 39 L39 39 Z M16 24 A8 8 0 1 1 32 24 A8 8 0 1 1 16 24 Z";
  case TOVTPathSource::OpenEye:
    return "M0 24 Q24 0 48 24 L44 26 Q24 6 4 26 Z M14 26 A10 10 0 1 1 34 26 A10 10 0 1 1 14 26 Z";
  case TOVTPathSource::Locked:
    return "M14 20 L14 14 A10 10 0 0 1 34 14 L34 20 L30 20 L30 14 A6 6 0 0 0 18 14 L18 20 Z "
           "M8 22 Q8 20 10 20 L38 20 Q40 20 40 22 L40 42 Q40 44 38 44 L10 44 Q8 44 8 42 Z "
           "M21 31 A3 3 0 1 1 27 31 A3 3 0 1 1 21 31 Z";
  case TOVTPathSource::Checked:
    return "M3.6 24 A2.6 2.6 0 0 1 8 21.6 L17 30.8 L40 9.6 A2.6 2.6 0 0 1 44.4 13 L19 37.6 "
           "A2.6 2.6 0 0 1 15 37.6 L4.4 27 A2.6 2.6 0 0 1 3.6 24 Z";
  case TOVTPathSource::Expand:
  case TOVTPathSource::ScrollRight: return ScrollRightData;
  case TOVTPathSource::PopupDropDown:
    // A right triangle whose right angle is at the lower right, about (414, 553).
    return "M414.139007568359,188.912002563477 L414.139007568359,552.556030273438 L39.6870002746582,552.556030273438 "
           "L414.139007568359,188.912002563477 Z";
  case TOVTPathSource::ScrollLeft:
    return "M211.649993896484,306 L247.350006103516,270.299987792969 L130.050003051758,153 "
           "L247.350006103516,35.7000007629395 L211.649993896484,0 L58.6500015258789,153 Z";
  case TOVTPathSource::ScrollUp:
    return "M35.7000007629395,247.350006103516 L153,130.050003051758 L270.299987792969,247.350006103516 "
           "L306,211.649993896484 L153,58.6500015258789 L0,211.649993896484 Z";
  case TOVTPathSource::Menu:
    // Three bars with rounded ends, 4 units high, starting at y 9, 22 and 35. Unlike the other
    // strings this one puts spaces after the command letters and closes with a small z, so
    // ParsePathData has to accept both forms.
    return "M 6 9 A 2.0002 2.0002 0 1 0 6 13 L 42 13 A 2.0002 2.0002 0 1 0 42 9 L 6 9 z M 6 22 A 2.0002 2.0002 "
           "0 1 0 6 26 L 42 26 A 2.0002 2.0002 0 1 0 42 22 L 6 22 z M 6 35 A 2.0002 2.0002 0 1 0 6 39 L 42 39 A "
           "2.0002 2.0002 0 1 0 42 35 L 6 35 z";
  }
  // The question mark, drawn as a band of constant width, and its dot.
  return "M12 17 A12 12 0 1 1 28.5 28.1 L27 29 Q26 30 26 33 L26 35 L22 35 L22 32 Q22 27.5 25.5 25.4 "
         "L26.5 24.8 A8 8 0 1 0 16 17 Z M21 38 L27 38 L27 44 L21 44 Z";
}

#undef VELMIRA_DISC

// Menu has to remain the highest source value: ParsedPath would draw anything beyond it as
// Undefined.
constexpr size_t SourceCount = size_t(TOVTPathSource::Menu) + 1;

// Every tab's close button makes a mark: each icon is parsed once and then shared (paths are
// implicitly shared). Widgets live on the GUI thread only.
const QPainterPath& ParsedPath(TOVTPathSource source) {
  static std::array<std::optional<QPainterPath>, SourceCount> parsed;
  const size_t index = size_t(source) < SourceCount ? size_t(source) : size_t(TOVTPathSource::Undefined);
  std::optional<QPainterPath>& path = parsed[index];
  // The optional tells "not parsed yet" from a path that parsed to nothing. Entries are never
  // reset, so the returned reference stays valid.
  if (!path) {
    path = ParsePathData(GetPathData(TOVTPathSource(index)));
  }
  return *path;
}

} // namespace

QString GetPathData(TOVTPathSource source) { return QString::fromLatin1(PathDataOf(source)); }

TOVTDefaultPath::TOVTDefaultPath(QWidget* parent) : TOVTStyled(parent) {
  // Called directly because SetSource does nothing when FSource already equals the new source,
  // which would leave FPath unset.
  UpdatePath(TOVTPathSource::Undefined);
}

void TOVTDefaultPath::SetSource(TOVTPathSource source) {
  if (source != FSource) {
    UpdatePath(source);
  }
}

void TOVTDefaultPath::UpdatePath(TOVTPathSource source) {
  FSource = source;
  FPath = ParsedPath(source);
  update();
}

void TOVTDefaultPath::SetFillColor(std::optional<QColor> color) {
  if (color != FFill) {
    FFill = color;
    update();
  }
}

// The theme colour is looked up at each call and not stored, so without a colour of its own the
// icon follows the theme at its next repaint.
QColor TOVTDefaultPath::FillColor() const { return FFill.value_or(QColor::fromRgba(ThemeColor(5))); }

QTransform TOVTDefaultPath::PathTransform(const QRectF& box) const {
  return FitPathTransform(FPath.boundingRect(), box);
}

// The icon's transform is combined with the painter's current one, so a caller's own scaling or
// offset still applies. A 16 by 16 box at (100, 50) is fitted as (0, 0, 16, 16) and then shifted
// by (100, 50). Save and restore give the caller back its pen, brush and transform.
void TOVTDefaultPath::PaintInto(QPainter& painter, const QRectF& box) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // An outline would make the shape larger than its fitted box.
  painter.setPen(Qt::NoPen);
  painter.setBrush(FillColor());
  // Fitted at the origin, then moved: the same arithmetic as the widget placed at box.
  painter.setTransform(PathTransform(QRectF(QPointF(), box.size())) * QTransform::fromTranslate(box.x(), box.y()), true);
  painter.drawPath(FPath);
  painter.restore();
}

QSize TOVTDefaultPath::sizeHint() const { return {16, 16}; }

void TOVTDefaultPath::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    PaintInto(painter, QRectF(rect()));
  });
}
