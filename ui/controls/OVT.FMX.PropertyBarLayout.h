#pragma once
// The property bar's fixed geometry, as pure functions of the panels' logical sizes. Logical
// sizes may be fractional; widgets get them rounded (halves to even) at the end.

#include <QLine>
#include <QRectF>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

constexpr double PropertyBarDockHeight = 36;
constexpr int PropertyBarPanelLeft = 4;
constexpr int PropertyBarPanelTop = 3;
constexpr int PropertyBarPanelGap = 4;
constexpr double PropertyBarFrameLeft = 10;
constexpr double PropertyBarTitleBarWidth = 16;

struct TOVTPropertyBarPanelGeometry {
  QSizeF Panel;
  QRectF Grip;
  QRectF Frame;
};

// A panel around a frame of that minimum width and height: the grip at (0, 2), 3 wide and
// 4 less high than the frame; the frame at (10, 0).
TOVTPropertyBarPanelGeometry PropertyBarPanelGeometry(double frameMinWidth, double frameHeight);

// The left edge of each open panel, left to right from 4, each the previous one's width
// (rounded down) and 4 further on; nothing for closed panels, which keep their place.
std::vector<std::optional<int>> PropertyBarPanelPositions(const std::vector<double>& widths,
                                                          const std::vector<bool>& closed);

// A floating window's fixed size for its open panels' widths: the title bar, every panel
// with 4 beside it, and 4 more; one dock high.
QSize PropertyBarWindowSize(const std::vector<double>& openWidths);

// Whether the quick-access frame shows after a resize of the top dock.
bool PropertyBarQuickAccessVisible(bool autoHide, double dockWidth, double lastPanelRight, double frameWidth);

// The area's border, in device pixels for a size in logical units at the scale: left, right
// and bottom edge, each inside the area.
std::array<QLine, 3> PropertyBarAreaBorder(QSizeF size, double scale);
