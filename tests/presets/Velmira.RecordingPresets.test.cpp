/*
 * Checks that the paper, image stamp and gradient views of the recording presets each reach the
 * library they were built with. Items are first looked up by the id derived from their name, then
 * one is added through the paper view and sought in the libraries behind it.
 */
#include "presets/Velmira.RecordingPresets.h"

#include "presets/Velmira.CapturedLibrary.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.TestPresetLibraries.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingPresets, EachKindReadsAndFillsItsOwnLibrary) {
  const auto messenger = std::make_shared<TTestMessenger>();
  TTestPresetLibraries libraries(messenger);
  QTemporaryDir folder;
  const auto captured = std::make_shared<TCapturedLibrary>(
      std::make_shared<TStandardResources>(), messenger, std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{folder.filePath(QStringLiteral("Standard")), folder.filePath(QStringLiteral("User"))});
  TRecordingPresets presets(captured, libraries.Paper, libraries.Imagestamp, libraries.Gradient);
  const struct {
    const char* Kind;
    IRecordingPresetLibrary& Library;
    QString Name;
  } cases[] = {
      {"paper", presets.Paper(), TestPaperNames[1]},
      {"image stamp", presets.Imagestamp(), TestImagestampNames[2]},
      {"gradient", presets.Gradient(), TestGradientNames[3]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    const std::optional<TPresetData> item = c.Library.GetItem(PresetIdFromName(c.Name));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Name, c.Name);
    // A random id must find nothing, or a library that answers every id would pass.
    EXPECT_FALSE(c.Library.GetItem(QUuid::createUuid()));
  }
  // What a recording adds to a kind lands in that kind's library.
  const std::optional<TPresetData> paper = presets.Paper().GetItem(PresetIdFromName(TestPaperNames[0]));
  ASSERT_TRUE(paper);
  const QUuid added = QUuid::createUuid();
  // The paper's data is reused under a new id, so only the id can tell the addition from the
  // original.
  ASSERT_EQ(presets.Paper().AddItem(added, QStringLiteral("Recorded"), *paper), added);
  EXPECT_TRUE(libraries.Paper->GetItem(added));
  // The captured library must not receive what was added as a paper.
  EXPECT_FALSE(presets.Captured().GetItem(added));
}

}  // namespace
