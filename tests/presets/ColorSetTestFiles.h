#pragma once
// Writers of ACO colour swatch files for the tests, independent of the program's: any field
// values, so that damaged files can be made on purpose; and the damaged files the reader must
// survive, which the fuzz target's corpus holds as well.

#include "tests/presets/CBRTestFiles.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

struct TTestACOEntry {
  uint16_t Space = 0, W = 0, X = 0, Y = 0, Z = 0;
};

inline void AppendBig16(QByteArray& bytes, uint16_t value) {
  bytes.append(char(value >> 8));
  bytes.append(char(value & 0xFF));
}

inline QByteArray TestACOFile(uint16_t version, uint16_t count, const std::vector<TTestACOEntry>& entries) {
  QByteArray bytes;
  AppendBig16(bytes, version);
  AppendBig16(bytes, count);
  for (const TTestACOEntry& entry : entries)
    for (const uint16_t field : {entry.Space, entry.W, entry.X, entry.Y, entry.Z})
      AppendBig16(bytes, field);
  return bytes;
}

inline QByteArray TestACOFile(const std::vector<TTestACOEntry>& entries) {
  return TestACOFile(1, uint16_t(entries.size()), entries);
}

struct TBrokenACOFile {
  const char* Name;
  QByteArray Bytes;
  // The colours the reader lists; ReadFile answers whether there is any.
  int Listed;
};

inline std::vector<TBrokenACOFile> BrokenACOFiles() {
  const std::vector<TTestACOEntry> two = {{0, 0xFFFF, 0, 0, 0}, {0, 0, 0xFFFF, 0, 0}};
  // A second section, as files with colour names carry it, holds version 2.
  QByteArray versionTwo;
  AppendBig16(versionTwo, 2);
  AppendBig16(versionTwo, 1);
  AppendBig16(versionTwo, 0);
  for (int i = 0; i < 4; ++i) AppendBig16(versionTwo, 0x4000);
  return {
      {"count-beyond-file", TestACOFile(1, 40000, two), 2},
      {"version-2-only", versionTwo, 0},
      {"cut-in-colour", TestACOFile(two).chopped(3), 1},
      {"spaces-2-and-8", TestACOFile({{2, 1, 2, 3, 4}, {8, 5000, 0, 0, 0}}), 0},
  };
}
