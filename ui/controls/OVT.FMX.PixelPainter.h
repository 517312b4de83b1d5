#pragma once
// Drawing on whole device pixels: crisp one-pixel lines at any display scale.

#include <QLine>
#include <QLineF>

class QPainter;
class QWidget;

// Device pixels per logical unit of the widget's screen; without a widget, the first top-level
// window's; otherwise 1.
double GetControlScale(const QWidget* widget);

// A line between device pixels in logical units, moved by half the one-pixel pen so that it
// covers whole pixels.
QLineF DeviceLineToLogical(QLine line, double scale);
// Draws the device-pixel line one device pixel wide in the painter's pen colour.
void DrawDeviceLine(QPainter& painter, QLine line, double scale);
