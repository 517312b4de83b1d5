#include "ui/controls/OVT.FMX.PathData.h"

#include <QPointF>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

class TPathParser {
public:
  explicit TPathParser(QStringView data) : FData(data) {}

  // The path, or nothing when the data is malformed.
  std::optional<QPainterPath> Parse();

private:
  QStringView FData;
  qsizetype FPos = 0;
  QPainterPath FPath;
  QPointF FCurrent, FStart, FLastControl;
  QChar FLastCommand;
  int FSegments = 0;

  void SkipSeparators();
  bool AtNumber();
  std::optional<double> Number();
  std::optional<bool> Flag();
  std::optional<QPointF> Point(bool relative);
  bool Segment(QChar command);
  bool Arc(bool relative);
};

bool IsSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

void TPathParser::SkipSeparators() {
  while (FPos < FData.size() && (IsSpace(FData[FPos]) || FData[FPos] == u',')) {
    ++FPos;
  }
}

bool TPathParser::AtNumber() {
  SkipSeparators();
  if (FPos >= FData.size()) {
    return false;
  }
  const QChar c = FData[FPos];
  return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
}

std::optional<double> TPathParser::Number() {
  if (!AtNumber()) {
    return std::nullopt;
  }
  const qsizetype begin = FPos;
  auto digits = [this] {
    const qsizetype from = FPos;
    while (FPos < FData.size() && FData[FPos] >= u'0' && FData[FPos] <= u'9') {
      ++FPos;
    }
    return FPos - from;
  };
  if (FData[FPos] == u'-' || FData[FPos] == u'+') {
    ++FPos;
  }
  qsizetype count = digits();
  if (FPos < FData.size() && FData[FPos] == u'.') {
    ++FPos;
    count += digits();
  }
  if (count == 0) {
    return std::nullopt;
  }
  if (FPos < FData.size() && (FData[FPos] == u'e' || FData[FPos] == u'E')) {
    const qsizetype mark = FPos++;
    if (FPos < FData.size() && (FData[FPos] == u'-' || FData[FPos] == u'+')) {
      ++FPos;
    }
    if (digits() == 0) {
      FPos = mark; // an "e" that starts no exponent is not part of the number
    }
  }
  bool ok = false;
  const double value = FData.sliced(begin, FPos - begin).toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<bool> TPathParser::Flag() {
  SkipSeparators();
  if (FPos >= FData.size() || (FData[FPos] != u'0' && FData[FPos] != u'1')) {
    return std::nullopt;
  }
  return FData[FPos++] == u'1';
}

std::optional<QPointF> TPathParser::Point(bool relative) {
  const auto x = Number();
  const auto y = x ? Number() : std::nullopt;
  if (!y) {
    return std::nullopt;
  }
  return relative ? FCurrent + QPointF(*x, *y) : QPointF(*x, *y);
}

// The control point a smooth curve mirrors: the previous curve's second control point when
// the previous segment was a curve of the same family, else the current point.
QPointF Reflected(QChar last, QPointF lastControl, QPointF current, bool cubic) {
  const QChar l = last.toUpper();
  const bool sameFamily = cubic ? (l == u'C' || l == u'S') : (l == u'Q' || l == u'T');
  return sameFamily ? current * 2 - lastControl : current;
}

// One segment of command; false when its arguments are missing or malformed.
bool TPathParser::Segment(QChar command) {
  if (++FSegments > MaxPathSegments) {
    return false;
  }
  const bool rel = command.isLower();
  switch (command.toUpper().unicode()) {
  case u'M': {
    const auto p = Point(rel);
    if (!p) return false;
    FPath.moveTo(*p);
    FCurrent = FStart = *p;
    return true;
  }
  case u'L': {
    const auto p = Point(rel);
    if (!p) return false;
    FPath.lineTo(*p);
    FCurrent = *p;
    return true;
  }
  case u'H': {
    const auto x = Number();
    if (!x) return false;
    FCurrent.setX(rel ? FCurrent.x() + *x : *x);
    FPath.lineTo(FCurrent);
    return true;
  }
  case u'V': {
    const auto y = Number();
    if (!y) return false;
    FCurrent.setY(rel ? FCurrent.y() + *y : *y);
    FPath.lineTo(FCurrent);
    return true;
  }
  case u'C': case u'S': {
    const bool smooth = command.toUpper() == u'S';
    const QPointF origin = FCurrent;
    std::optional<QPointF> c1 = smooth ? std::optional(Reflected(FLastCommand, FLastControl, origin, true)) : Point(rel);
    const auto c2 = c1 ? Point(rel) : std::nullopt;
    const auto end = c2 ? Point(rel) : std::nullopt;
    if (!end) return false;
    FPath.cubicTo(*c1, *c2, *end);
    FLastControl = *c2;
    FCurrent = *end;
    return true;
  }
  case u'Q': case u'T': {
    const bool smooth = command.toUpper() == u'T';
    std::optional<QPointF> c = smooth ? std::optional(Reflected(FLastCommand, FLastControl, FCurrent, false)) : Point(rel);
    const auto end = c ? Point(rel) : std::nullopt;
    if (!end) return false;
    FPath.quadTo(*c, *end);
    FLastControl = *c;
    FCurrent = *end;
    return true;
  }
  case u'A':
    return Arc(rel);
  case u'Z':
    FPath.closeSubpath();
    FCurrent = FStart;
    return true;
  default:
    return false;
  }
}

// An elliptical arc by its end point, converted to its centre form and drawn as cubics of at
// most a quarter turn each.
bool TPathParser::Arc(bool relative) {
  auto rx = Number();
  auto ry = rx ? Number() : std::nullopt;
  const auto angle = ry ? Number() : std::nullopt;
  const auto large = angle ? Flag() : std::nullopt;
  const auto sweep = large ? Flag() : std::nullopt;
  const auto end = sweep ? Point(relative) : std::nullopt;
  if (!end) return false;
  const QPointF p0 = FCurrent;
  FCurrent = *end;
  double a = std::fabs(*rx), b = std::fabs(*ry);
  if (a == 0 || b == 0 || p0 == *end) {
    if (p0 != *end) FPath.lineTo(*end);
    return true;
  }
  const double phi = *angle * std::numbers::pi / 180.0;
  const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  const double dx = (p0.x() - end->x()) / 2, dy = (p0.y() - end->y()) / 2;
  const double x1 = cosPhi * dx + sinPhi * dy, y1 = -sinPhi * dx + cosPhi * dy;
  const double lambda = (x1 * x1) / (a * a) + (y1 * y1) / (b * b);
  if (lambda > 1) {
    a *= std::sqrt(lambda);
    b *= std::sqrt(lambda);
  }
  const double num = a * a * b * b - a * a * y1 * y1 - b * b * x1 * x1;
  const double den = a * a * y1 * y1 + b * b * x1 * x1;
  double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
  if (*large == *sweep) coef = -coef;
  const double cx1 = coef * a * y1 / b, cy1 = -coef * b * x1 / a;
  const double cx = cosPhi * cx1 - sinPhi * cy1 + (p0.x() + end->x()) / 2;
  const double cy = sinPhi * cx1 + cosPhi * cy1 + (p0.y() + end->y()) / 2;
  const double theta1 = std::atan2((y1 - cy1) / b, (x1 - cx1) / a);
  double delta = std::atan2((-y1 - cy1) / b, (-x1 - cx1) / a) - theta1;
  if (*sweep && delta < 0) delta += 2 * std::numbers::pi;
  if (!*sweep && delta > 0) delta -= 2 * std::numbers::pi;
  // A sweep of at most a turn needs four pieces; degenerate radii can make it NaN.
  const double quarters = std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9);
  const int pieces = quarters >= 1 && quarters <= 4 ? static_cast<int>(quarters) : 1;
  const double step = delta / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  auto onEllipse = [&](double t, double scale, double tx, double ty) {
    const double ex = a * (std::cos(t) - scale * tx), ey = b * (std::sin(t) + scale * ty);
    return QPointF(cx + cosPhi * ex - sinPhi * ey, cy + sinPhi * ex + cosPhi * ey);
  };
  double t = theta1;
  for (int i = 0; i < pieces; ++i) {
    const double t2 = t + step;
    const QPointF c1 = onEllipse(t, k, std::sin(t), std::cos(t));
    const QPointF c2 = onEllipse(t2, -k, std::sin(t2), std::cos(t2));
    const QPointF to = i + 1 == pieces ? *end : onEllipse(t2, 0, 0, 0);
    FPath.cubicTo(c1, c2, to);
    t = t2;
  }
  return true;
}

std::optional<QPainterPath> TPathParser::Parse() {
  SkipSeparators();
  QChar command;
  while (FPos < FData.size()) {
    const QChar c = FData[FPos];
    if (!c.isLetter()) {
      return std::nullopt; // numbers with no command to take them
    }
    command = c;
    ++FPos;
    if (FPath.elementCount() == 0 && command.toUpper() != u'M') {
      return std::nullopt;
    }
    if (!Segment(command)) {
      return std::nullopt;
    }
    FLastCommand = command;
    // A command repeats while numbers follow it.
    while (command.toUpper() != u'Z' && AtNumber()) {
      if (command == u'M' || command == u'm') {
        command = command == u'M' ? u'L' : u'l'; // coordinates after a move are lines
      }
      if (!Segment(command)) {
        return std::nullopt;
      }
      FLastCommand = command;
    }
    SkipSeparators();
  }
  return FPath;
}

} // namespace

QPainterPath ParsePathData(QStringView data) {
  TPathParser parser(data);
  return parser.Parse().value_or(QPainterPath());
}

QTransform FitPathTransform(const QRectF& bounds, const QRectF& box) {
  const double w = bounds.width(), h = bounds.height();
  if (box.isEmpty() || (w <= 0 && h <= 0)) {
    return QTransform::fromScale(0, 0);
  }
  const double scale = w <= 0 ? box.height() / h : h <= 0 ? box.width() / w : std::min(box.width() / w, box.height() / h);
  QTransform transform;
  transform.translate(box.center().x(), box.center().y());
  transform.scale(scale, scale);
  transform.translate(-bounds.center().x(), -bounds.center().y());
  return transform;
}
