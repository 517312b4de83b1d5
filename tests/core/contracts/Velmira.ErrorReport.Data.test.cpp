/*
 * Checks the error report record: which contents count as present, how their lines are joined into
 * one text, and what releasing the record clears. The text parts live in lists that copies share,
 * while the screenshot is a file known by its path.
 */
#include "core/contracts/Velmira.ErrorReport.Data.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ErrorReportData, ABareReportHasNoText) {
  const TErrorReportData bare = TErrorReportData::Create(QStringLiteral("failed"));
  EXPECT_EQ(bare.ID, QStringLiteral("00000000000000000000000000000000"));
  // 15 is the four lowest bits, so the set holds four kinds of content.
  EXPECT_EQ(ErrorReportTextContents.Bits(), 15u);
  EXPECT_FALSE(bare.HasContents(ErrorReportTextContents));
  EXPECT_TRUE(bare.GetContents(ErrorReportTextContents).isEmpty());
}

TEST(ErrorReportData, ContentsJoinTheirPartsWithOneEmptyLineUnderTheirHeadings) {
  TErrorReportData report = TErrorReportData::Create(QStringLiteral("ID"), QStringLiteral("failed"));
  report.SystemInfo->append({QStringLiteral("a"), QStringLiteral("b")});
  report.StackTrace->append(QStringLiteral("s"));
  // The system lines come first and have no heading. Session and History are still empty here and
  // add neither a heading nor an empty line.
  const QStringList expected{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("Error Data:"),
                             QStringLiteral("s")};
  EXPECT_EQ(report.GetContents(ErrorReportTextContents), expected);
  report.Session->append(QStringLiteral("x"));
  report.History->append(QStringLiteral("1: y"));
  EXPECT_EQ(report.GetContent(TErrorReportDataContent::Session),
            QStringList({QStringLiteral("Session Data:"), QStringLiteral("x")}));
  EXPECT_EQ(report.GetContent(TErrorReportDataContent::History),
            QStringList({QStringLiteral("Events History:"), QStringLiteral("1: y")}));
  // Copies share the lists.
  const TErrorReportData copy = report;
  report.History->append(QStringLiteral("2: z"));
  EXPECT_EQ(copy.History->size(), 2);
}

TEST(ErrorReportData, ReleaseDeletesTheScreenshotAndEmptiesTheRecord) {
  QTemporaryDir folder;
  TErrorReportData report = TErrorReportData::Create(QStringLiteral("ID"), QStringLiteral("failed"));
  report.Screenshot = folder.filePath(QStringLiteral("shot.jpg"));
  // A path alone does not count as a screenshot; the file must exist, though an empty one is
  // enough.
  EXPECT_FALSE(report.HasContent(TErrorReportDataContent::Screenshot));
  QFile file(report.Screenshot);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_TRUE(report.HasContents({TErrorReportDataContent::Screenshot}));
  // Release clears the record, so the path is saved to look for the file afterwards.
  const QString shot = report.Screenshot;
  report.Release();
  EXPECT_FALSE(QFile::exists(shot));
  EXPECT_EQ(report.ID, QStringLiteral("00000000000000000000000000000000"));
  EXPECT_TRUE(report.Msg.isEmpty());
  // The list pointer itself is gone after Release, so it must not be dereferenced any more.
  EXPECT_FALSE(report.SystemInfo);
}
