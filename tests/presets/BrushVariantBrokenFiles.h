#pragma once
// The damaged brush variant files every reader of them must survive, made by the tests' own
// writer: the fuzz target's corpus holds the same files.

#include "tests/presets/BrushVariantTestFiles.h"

enum class TBrokenVariantOutcome {
  Refused,   // the reader raises before reading
  Rejected,  // ReadFile answers false: no variant name
  Read,      // read with the name given
};

struct TBrokenVariantFile {
  const char* Name;
  QByteArray Bytes;
  TBrokenVariantOutcome Outcome;
  QString VariantName;
};

inline std::vector<TBrokenVariantFile> BrokenVariantFiles() {
  const QByteArray whole = TestVariantFile({{"brush-parameters", {{"brush-size", "40"}}}}, QStringLiteral("Wet"));
  QByteArray longLine = whole;
  longLine.insert(longLine.indexOf("brush-size"), QByteArray(10 * 1024 * 1024, 'x'));
  QByteArray unterminated = whole;
  unterminated.replace("variant-name=\"Wet\"", "variant-name=\"Wet");
  QByteArray invalidUtf8 = whole;
  invalidUtf8.replace("Wet", "W\xC3\x28\xFF" "et");
  const QByteArray noBom = whole.mid(3);
  QByteArray utf16(reinterpret_cast<const char*>(QString::fromUtf8(noBom).utf16()), noBom.size() * 2);
  return {
      {"10mb-line", longLine, TBrokenVariantOutcome::Refused, {}},
      {"unterminated-quote", unterminated, TBrokenVariantOutcome::Read, QStringLiteral("Wet")},
      {"equals-in-value",
       TestVariantText({{"variant-parameters", {{"variant-name", "a=b=\"c\""}}}}), TBrokenVariantOutcome::Read,
       QStringLiteral("a=b=")},
      {"duplicate-items",
       TestVariantText({{"variant-parameters", {{"variant-name", "First"}, {"variant-name", "Second"}}},
                        {"brush-parameters", {{"brush-size", "10"}, {"brush-size", "20"}}}}),
       TBrokenVariantOutcome::Read, QStringLiteral("First")},
      {"missing-root", QByteArray(whole).replace("<Velmira-Brush-Definition>", "<Other-Definition>"),
       TBrokenVariantOutcome::Rejected, {}},
      {"invalid-utf8", invalidUtf8, TBrokenVariantOutcome::Read, QStringLiteral("W\uFFFD(\uFFFDet")},
      {"utf16-without-bom", utf16, TBrokenVariantOutcome::Rejected, {}},
      {"cut-in-item", whole.left(whole.indexOf("brush-size") + 14), TBrokenVariantOutcome::Read, QStringLiteral("Wet")},
      {"empty", QByteArray(), TBrokenVariantOutcome::Rejected, {}},
  };
}
