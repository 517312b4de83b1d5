#pragma once
// A writer of custom shape files for the tests, independent of the program's: any counts and
// field values, so that damaged files can be made on purpose; and the damaged files every
// reader must survive, which the fuzz target's corpus holds as well.

#include "tests/presets/PresetKindsTestFiles.h"

#include <limits>
#include <optional>
#include <vector>

struct TTestVSHElement {
  uint8_t Kind = 1;
  float Points[10] = {-1, -1, 1, 1, 0, 0, 0, 0, 0, 0};
};

struct TTestVSHFigure {
  uint8_t Color = 0;
  uint8_t Opacity = 255;
  std::vector<TTestVSHElement> Elements;
  // The element count written; the elements' number when not given.
  std::optional<int64_t> Count;
};

// A figure record: colour, opacity, the element count, 41 bytes per element.
inline QByteArray TestVSHFigure(const TTestVSHFigure& figure) {
  QByteArray bytes;
  bytes.append(char(figure.Color));
  bytes.append(char(figure.Opacity));
  AppendLittle(bytes, uint32_t(figure.Count.value_or(int64_t(figure.Elements.size()))), 4);
  for (const TTestVSHElement& element : figure.Elements) {
    bytes.append(char(element.Kind));
    for (const float point : element.Points)
      AppendFloat(bytes, point);
  }
  return bytes;
}

// A version 3 entry: id, name field, figure count (the figures' number unless given), figures.
inline QByteArray TestVSHEntry(const QUuid& id, const QString& name, const std::vector<TTestVSHFigure>& figures,
                               int64_t figureCount = -1) {
  QByteArray bytes;
  AppendGuid(bytes, id);
  bytes.append(TestNameField(name));
  AppendLittle(bytes, uint32_t(figureCount < 0 ? int64_t(figures.size()) : figureCount), 4);
  for (const TTestVSHFigure& figure : figures)
    bytes.append(TestVSHFigure(figure));
  return bytes;
}

// A version 2 entry: a 32-bit id instead of the GUID.
inline QByteArray TestVSHEntryV2(uint32_t id, const QString& name, const std::vector<TTestVSHFigure>& figures) {
  QByteArray bytes;
  AppendLittle(bytes, id, 4);
  bytes.append(TestNameField(name));
  AppendLittle(bytes, uint32_t(figures.size()), 4);
  for (const TTestVSHFigure& figure : figures)
    bytes.append(TestVSHFigure(figure));
  return bytes;
}

inline QByteArray TestVSHFile(const std::vector<QByteArray>& entries, uint8_t version = 3, int32_t count = -1) {
  QByteArray bytes = TestHeader("VSH", version, count < 0 ? int32_t(entries.size()) : count);
  for (const QByteArray& entry : entries)
    bytes.append(entry);
  return bytes;
}

inline const QUuid ShapeA{QStringLiteral("{A1111111-2222-3333-4444-555555555555}")};
inline const QUuid ShapeB{QStringLiteral("{B6666666-7777-8888-9999-AAAAAAAAAAAA}")};

// A figure of a rectangle and a Bezier in the weight and opacity given.
inline TTestVSHFigure TestVSHShapeFigure(uint8_t color, uint8_t opacity) {
  TTestVSHFigure figure;
  figure.Color = color;
  figure.Opacity = opacity;
  figure.Elements.push_back({4, {-1, -0.5f, 1, 0.5f, 0, 0, 0, 0, 0, 0}});
  figure.Elements.push_back({2, {-1, 1, -0.25f, -1, 0.25f, -1, 1, 1, 0, 0}});
  return figure;
}

// The damaged files and how many of their entries must load: those before the damage.
struct TTestVSHDamage {
  const char* Name;
  QByteArray Bytes;
  int Listed;
};

inline std::vector<TTestVSHDamage> TestVSHDamagedFiles() {
  const QByteArray good = TestVSHEntry(ShapeA, QStringLiteral("good"), {TestVSHShapeFigure(0, 255)});
  TTestVSHFigure kind9 = TestVSHShapeFigure(0, 255);
  kind9.Elements[0].Kind = 9;
  TTestVSHFigure nan = TestVSHShapeFigure(0, 255);
  nan.Elements[1].Points[3] = std::numeric_limits<float>::quiet_NaN();
  TTestVSHFigure manyElements = TestVSHShapeFigure(0, 255);
  manyElements.Count = 100001;
  TTestVSHFigure negativeElements = TestVSHShapeFigure(0, 255);
  negativeElements.Count = -5;
  // Figure counts of 2^31 (negative as a signed count) and 2^31 - 1 in files of 600 bytes.
  const auto in600 = [](int64_t figureCount) {
    const QByteArray file = TestVSHFile({TestVSHEntry(ShapeB, QStringLiteral("huge"), {}, figureCount)});
    return file + QByteArray(600 - file.size(), '\x01');
  };
  const auto after = [&](const char* name, const std::vector<TTestVSHFigure>& figures, int64_t count = -1) {
    return TestVSHFile({good, TestVSHEntry(ShapeB, QString::fromLatin1(name), figures, count)});
  };
  return {
      {"entry-count-past-the-end", TestVSHFile({good}, 3, 3), 1},
      {"figure-count-past-the-end", after("cut", {TestVSHShapeFigure(0, 255)}, 2), 1},
      {"element-count-past-the-end", after("cut", {{0, 255, {{}}, 3}}), 1},
      {"cut-in-the-name", TestVSHFile({good, TestVSHEntry(ShapeB, QStringLiteral("cut"), {}).left(100)}), 1},
      {"figure-count-2-31-in-600-bytes", in600(0x80000000LL), 1},
      {"figure-count-2-31-less-1-in-600-bytes", in600(0x7FFFFFFFLL), 0},
      {"too-many-figures", after("many", {}, 100001), 1},
      {"too-many-elements", after("many", {manyElements}), 1},
      {"kind-9", after("kind 9", {kind9}), 2},
      {"nan-points", after("nan", {nan}), 2},
      {"negative-element-count", after("negative", {negativeElements}), 2},
  };
}
