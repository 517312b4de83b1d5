#pragma once
// Layout aids: a column of controls right of their labels, and one control right of another.
// Positions and widths are logical pixels; the ceiling of a value is the smallest integer
// not below it.

#include <QList>

#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

// Mode bits of ArrangeControls.
inline constexpr uint32_t ArrangeKeepFurtherRight = 1;  // a control already right of the column stays
inline constexpr uint32_t ArrangeKeepRightEdge = 2;     // a control moved right is narrowed by as much

// The width of a label's text; by default measured with the label's font.
using TTextWidth = std::function<double(const QLabel& label)>;
double LabelTextWidth(const QLabel& label);

// Places the controls at x = min(ceil(label left)) + max(ceil(text width)) + 4.
void ArrangeControls(const QList<QWidget*>& labels, const QList<QWidget*>& controls, uint32_t mode = 0,
                     const TTextWidth& textWidth = LabelTextWidth);
// Places the control at ceil(anchor left + anchor width + 4).
void ArrangeControlRightOf(const QWidget& anchor, QWidget& control);
