#pragma once
// SVG path data (M L H V C S Q T A Z, absolute and relative) to a Qt path, arcs as cubics.
// The data may come from plug-ins: the number of segments is bounded, parsing is a loop
// without recursion, and malformed data gives an empty path, which draws nothing.

#include <QPainterPath>
#include <QRectF>
#include <QStringView>
#include <QTransform>

// More segments than this make the data malformed.
constexpr int MaxPathSegments = 65536;

QPainterPath ParsePathData(QStringView data);
// Scales bounds uniformly to fit box and centres it there; an empty box or bounds with
// neither width nor height give a transform that draws nothing.
QTransform FitPathTransform(const QRectF& bounds, const QRectF& box);
