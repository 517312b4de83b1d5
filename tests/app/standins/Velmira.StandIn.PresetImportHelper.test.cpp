/*
 * Tests the step between a preset import and what the user is told about it. The helper runs the
 * importer between showing and hiding a progress display, and puts up one box with either a report
 * of the imported items or the message of an exception. The importer, progress and dialogs are
 * fakes that the fixture shares with the helper, so a test sets the importer's answer and then
 * looks at the counts and boxes left behind.
 */
#include "app/standins/Velmira.StandIn.PresetImportHelper.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.FakeDialogs.h"

#include <gtest/gtest.h>

namespace PresetImportHelperTests {

class TScriptedImporter : public IPresetsImporter {
public:
  // Has to be set before Import is called; an empty std::function throws when called.
  std::function<TPresetsImporterResult(const QString&)> Answer;
  TPresetsImporterResult Import(const QString& fileName) override { return Answer(fileName); }
};

class TCountingProgress : public IProgress {
public:
  int Shown = 0, Hidden = 0;
  bool Show(const QString&, int32_t) override { return ++Shown; }
  bool Hide() override { return ++Hidden; }
  void Update(int32_t) override {}
  void Step() override {}
  bool Visible() override { return Shown > Hidden; }
};

struct PresetImportHelper : ::testing::Test {
  std::shared_ptr<TScriptedImporter> Importer = std::make_shared<TScriptedImporter>();
  std::shared_ptr<TCountingProgress> Progress = std::make_shared<TCountingProgress>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  TStandInPresetImportHelper Helper{Importer, Progress, Dialogs, nullptr};
};

TEST_F(PresetImportHelper, BrushesAreListedAndOtherwiseTheFirstKindIsCounted) {
  TPresetsImporterResult brushes;
  brushes.AddBrush(QStringLiteral("\"Chalk\" in category \"Pencils\""));
  brushes.AddBrush(QStringLiteral("\"Pen\" in category \"Ink\""));
  brushes.AddPaper(QStringLiteral("ignored"));
  // The importer gives this result for whatever name it gets; with brushes in it, the paper is
  // left out of the box.
  Importer->Answer = [&](const QString&) { return brushes; };
  Helper.ImportPreset(QStringLiteral("a.pbv"));
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message, QStringLiteral("New brushes were imported:"));
  EXPECT_EQ(Dialogs->Boxes()[0].Details, QStringLiteral("\u2022 \"Chalk\" in category \"Pencils\"\n\u2022 \"Pen\" in category \"Ink\""));
  EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Information);
  EXPECT_EQ(Progress->Shown, 1);
  EXPECT_EQ(Progress->Hidden, 1);

  TPresetsImporterResult gradients;
  // The captured item is added first, yet the gradients are reported: the kinds have an order of
  // their own, and one kind alone is counted. Two gradients give the 2 in the message.
  gradients.AddCaptured(QStringLiteral("later"));
  gradients.AddGradient(QStringLiteral("one"));
  gradients.AddGradient(QStringLiteral("two"));
  EXPECT_EQ(Helper.Report(gradients).Message, QStringLiteral("2 new gradient items were successfully imported."));
  const TStandInPresetImportHelper::TReport empty = Helper.Report({});
  EXPECT_TRUE(empty.Error);
  EXPECT_EQ(empty.Message, QStringLiteral("Could not complete your request because the preset file is not supported or "
                                          "does not contain any items."));
}

TEST_F(PresetImportHelper, AFailedImportHidesTheProgressAndShowsTheError) {
  // The return type is written out because a body that just throws would be deduced as void, which
  // Answer does not accept.
  Importer->Answer = [](const QString&) -> TPresetsImporterResult { throw EVelmiraError("The package is damaged"); };
  Helper.ImportPreset(QStringLiteral("a.pbv"));
  EXPECT_EQ(Progress->Hidden, 1);
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message, QStringLiteral("The package is damaged"));
  EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Error);
}

}  // namespace PresetImportHelperTests
