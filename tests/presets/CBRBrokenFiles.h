/*
 * Writes one good file of three entries, cuts or patches copies of it, joins further files from
 * single parts, and pairs each with the number of entries a reader should keep. Entries ahead of
 * the damage count; a file with a bad count keeps none.
 */
#pragma once
// The damaged captured-brush files every reader of them must survive, made by the tests' own
// writer: the fuzz target's corpus holds the same files.

#include "tests/presets/CBRTestFiles.h"

struct TBrokenCBRFile {
  const char* Name;
  QByteArray Bytes;
  // The entries a reader keeps.
  int Listed;
};

inline std::vector<TBrokenCBRFile> BrokenCBRFiles() {
  const QUuid a{QStringLiteral("{0A0A0A0A-0000-0000-0000-000000000001}")};
  const QUuid b{QStringLiteral("{0B0B0B0B-0000-0000-0000-000000000002}")};
  const QUuid c{QStringLiteral("{0C0C0C0C-0000-0000-0000-000000000003}")};
  const QByteArray whole = TestCBRFile({{2, 3, 1, a, 0, QStringLiteral("first")},
                                        {4, 4, 1, b, 0, QStringLiteral("second")},
                                        {1, 5, 1, c, 0, QStringLiteral("third")}});
  // An entry is 25 bytes of head, 510 of name and its pixels: 535 + 2 * 3 = 541, then 535 + 4 * 4
  // = 551. Changing the sides above moves these cuts.
  const int first = 8 + 541, second = first + 551;
  QByteArray negative = whole, large = whole;
  // The count fills bytes 4 to 7, after three of magic and one of version. Little-endian 00 00 00
  // 80 is 2^31, which is negative when read as signed.
  negative.replace(4, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));
  large.replace(4, 4, QByteArray("\0\0\0\x80", 4));
  // 65536 * 65536 is 2^32, which wraps to 0 in 32-bit arithmetic; the explicit one-byte pixels
  // keep that file small. The bpp-3 entry carries all its 18 pixel bytes, so it is not a cut file.
  return {
      {"cut-in-first-head", whole.left(8 + 10), 0},
      {"cut-in-first-name", whole.left(8 + 100), 0},
      {"cut-in-first-pixels", whole.left(first - 1), 0},
      {"cut-after-first", whole.left(first), 1},
      {"cut-in-second-head", whole.left(first + 20), 1},
      {"cut-after-second", whole.left(second), 2},
      {"cut-in-last-pixels", whole.left(whole.size() - 1), 2},
      {"count-minus-one", negative, 0},
      {"count-2-31", large, 0},
      {"huge-sides", TestCBRHeader(2) + TestCBREntryBytes({2, 3, 1, a, 0, QStringLiteral("first")}) +
                         TestCBREntryBytes({65536, 65536, 1, b, 0, QStringLiteral("huge"), "x"}),
       1},
      {"negative-side", TestCBRHeader(1) + TestCBREntryBytes({-2, 3, 1, a, 0, QStringLiteral("x"), "x"}), 0},
      {"bpp-3", TestCBRHeader(2) + TestCBREntryBytes({2, 3, 1, a, 0, QStringLiteral("first")}) +
                    TestCBREntryBytes({2, 3, 3, b, 0, QStringLiteral("rgb")}),
       1},
  };
}
