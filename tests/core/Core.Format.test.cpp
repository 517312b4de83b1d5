/*
 * Checks that Format fills printf-style placeholders, by comparing a table of its QString results
 * with the expected texts.
 */
#include "core/Core.Format.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Format, FillsPlaceholdersLikePrintf) {
  struct TCase {
    const char* name;
    QString actual;
    const char* expected;
  };
  // A precision sets the least number of digits and cuts nothing: %.6d turns 4812 into 004812 but
  // leaves 1234567 whole.
  const TCase cases[] = {
      {"integer", Format("Layer %d", 3), "Layer 3"},
      {"six digits", Format("(%.6d)", 4812), "(004812)"},
      {"more than six digits", Format("(%.6d)", 1234567), "(1234567)"},
      {"unsigned", Format("(%.6u)", 7u), "(000007)"},
      {"QString", Format("{%s} %s", QStringLiteral("THistory"), QStringLiteral("Cleared")), "{THistory} Cleared"},
      {"C string", Format("%s.log", "01022024-140509"), "01022024-140509.log"},
      {"non-ASCII text", Format("%s!", QStringLiteral("Größe")), "Größe!"},
      {"no arguments", Format("100%%"), "100%"},
      {"64 bits", Format("%lld bytes", int64_t(1) << 40), "1099511627776 bytes"},
      {"promoted", Format("%d %c %.2f", int16_t(-5), 'x', 1.5f), "-5 x 1.50"},
      {"width from an argument", Format("[%*d]", 4, 7), "[   7]"},
      {"hexadecimal", Format("%08X", 0xBEEFu), "0000BEEF"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected texts are UTF-8 bytes, so they are decoded here; otherwise "Größe!" could not
    // match.
    EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
  }
}
