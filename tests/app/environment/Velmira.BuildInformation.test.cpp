/*
 * Checks how a build string of the form date-version is split and turned into numbers, and that
 * the program's own string has that form. Parse is tested on fixed strings, including damaged
 * ones, while the last test reads the global functions, whose values change with each build and so
 * are checked by range and against each other.
 */
#include "app/environment/Velmira.BuildInformation.h"

#include <gtest/gtest.h>

TEST(TBuildInformation, ReadsDateAndVersionFromTheBuildString) {
  struct TCase {
    const char* build;
    int year, month, day;
    const char* date;
    int major, minor, release, number;
    const char* shortVersion;
  };
  // The date is read as three pairs of digits, with 2000 added to the first: "240105" is 2024, 1,
  // 5. In "2x01y5" only the middle pair is a number, which leaves 2000, 1, 0. A sign, a space, a
  // number too large for 32 bits and a trailing "-5" each make their part 0.
  const TCase cases[] = {
      {"240105-1.2.3.4", 2024, 1, 5, "2024/1/5", 1, 2, 3, 4, "1.2"},
      {"991231-1.10.0.7", 2099, 12, 31, "2099/12/31", 1, 10, 0, 7, "1.10"},
      // Parts that are not decimal numbers, or missing, count as 0.
      {"2x01y5-a.2.-3", 2000, 1, 0, "2000/1/0", 0, 2, 0, 0, "0.2"},
      {"2401", 2024, 1, 0, "2024/1/0", 0, 0, 0, 0, "0.0"},
      {"", 2000, 0, 0, "2000/0/0", 0, 0, 0, 0, "0.0"},
      {"240105-+1. 2.99999999999.4-5", 2024, 1, 5, "2024/1/5", 0, 0, 0, 0, "0.0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.build);
    const TBuildInformation build = TBuildInformation::Parse(QString::fromLatin1(c.build));
    EXPECT_EQ(build.Year(), c.year);
    EXPECT_EQ(build.Month(), c.month);
    EXPECT_EQ(build.Day(), c.day);
    EXPECT_EQ(build.Date(), QString::fromLatin1(c.date));
    EXPECT_EQ(build.Major(), c.major);
    EXPECT_EQ(build.Minor(), c.minor);
    EXPECT_EQ(build.Release(), c.release);
    EXPECT_EQ(build.Build(), c.number);
    EXPECT_EQ(build.ShortVersion(), QString::fromLatin1(c.shortVersion));
  }
}

TEST(TBuildInformation, SplitsAtTheFirstHyphenOnly) {
  const TBuildInformation build = TBuildInformation::Parse(QStringLiteral("240105-1.2.3.4-rc"));
  EXPECT_EQ(build.DateText(), QStringLiteral("240105"));
  EXPECT_EQ(build.VersionText(), QStringLiteral("1.2.3.4-rc"));
  // The rest of the text stays with the version, so its fourth part is "4-rc", not a number, and
  // counts as 0.
  EXPECT_EQ(build.Build(), 0);
}

// The program's own build string comes from the build: a date and four numbers.
TEST(TBuildInformation, TheProgramsBuildIsWellFormed) {
  EXPECT_GE(GetBuildYear(), 2024);
  EXPECT_GE(GetBuildMonth(), 1);
  EXPECT_LE(GetBuildMonth(), 12);
  EXPECT_GE(GetBuildDay(), 1);
  EXPECT_LE(GetBuildDay(), 31);
  EXPECT_EQ(GetVersion().count(u'.'), 3);
  EXPECT_EQ(GetShortVersion(), QStringLiteral("%1.%2").arg(GetVersionMajor()).arg(GetVersionMinor()));
  EXPECT_EQ(GetVersion(), QStringLiteral("%1.%2.%3.%4")
                              .arg(GetVersionMajor())
                              .arg(GetVersionMinor())
                              .arg(GetVersionRelease())
                              .arg(GetVersionBuild()));
}
