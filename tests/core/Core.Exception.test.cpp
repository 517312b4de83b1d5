/*
 * Checks that an error caught as std::exception gives the same text through what() and Message(),
 * non-ASCII letters included.
 */
#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

TEST(EVelmiraError, CarriesItsMessageThroughTheStandardBase) {
  try {
    throw EVelmiraError(QStringLiteral("Überlauf in \"tile\""));
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Überlauf in \"tile\"");
    EXPECT_EQ(dynamic_cast<const EVelmiraError&>(e).Message(), QStringLiteral("Überlauf in \"tile\""));
  }
}
