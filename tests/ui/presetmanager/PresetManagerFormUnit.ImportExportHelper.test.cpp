/*
 * Checks importing and exporting of presets: the file filters, the summary shown after an import,
 * and how failures are reported. The helper asks for a file name, shows the progress, runs the
 * importer or exporter and hides the progress again, even when an exception is thrown. Import
 * failures end in a message box. A failed write goes to the error handler, while an exception from
 * the exporter reaches the caller. The scripted classes supply each outcome and record the calls.
 */
#include "ui/presetmanager/PresetManagerFormUnit.ImportExportHelper.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <gtest/gtest.h>

#include <functional>

namespace PresetImportExportHelperTests {

class TScriptedImporter : public IPresetsImporter {
public:
  // Has no default, and calling an empty std::function throws std::bad_function_call. A test that
  // reaches the importer must therefore set it first, directly or through Imports.
  std::function<TPresetsImporterResult(const QString&)> Answer;
  TPresetsImporterResult Import(const QString& fileName) override { return Answer(fileName); }
};

class TScriptedExporter : public IPresetsExporter {
public:
  std::function<bool()> Answer = [] { return true; };
  QStringList Calls;
  bool Export(TPresetsExporterPreset preset, const QUuid& value, const QString& fileName) override {
    // Recorded before Answer runs, so calls that fail or throw are listed too. The last two values
    // are filled in by one arg call, which keeps a percent sign in the id or file name from being
    // taken for a placeholder.
    Calls << QStringLiteral("%1 %2 %3").arg(int(preset)).arg(value.toString(), fileName);
    return Answer();
  }
};

class TCountingProgress : public IProgress {
public:
  int Shown = 0, Hidden = 0;
  QString Text;
  bool Show(const QString& text, int32_t) override {
    Text = text;
    // The incremented count converts to true, so showing and hiding report success while the calls
    // are counted.
    return ++Shown;
  }
  bool Hide() override { return ++Hidden; }
  void Update(int32_t) override {}
  void Step() override {}
  bool Visible() override { return Shown > Hidden; }
};

// Answers the file the test names; cancelled while it names none.
class TScriptedFileDialogs : public IPresetsFileDialogs {
public:
  QString File;
  QStringList Seen;
  bool ExecuteImport(const QString& filter, QString& fileName) override {
    Seen << filter;
    fileName = File;
    return !File.isEmpty();
  }
  bool ExecuteExport(const QString& filter, const QString& defaultExt, QString& fileName) override {
    // The default extension is appended after a space, so one string shows both: the gradient
    // export gives "Gradients (*.Grd)|*.grd grd".
    Seen << filter + QLatin1Char(' ') + defaultExt;
    fileName = File;
    return !File.isEmpty();
  }
};

struct PresetImportExportHelper : ::testing::Test {
  std::shared_ptr<TScriptedImporter> Importer = std::make_shared<TScriptedImporter>();
  std::shared_ptr<TScriptedExporter> Exporter = std::make_shared<TScriptedExporter>();
  std::shared_ptr<TCountingProgress> Progress = std::make_shared<TCountingProgress>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TScriptedFileDialogs> Files = std::make_shared<TScriptedFileDialogs>();
  // Declared last because it is built from the members above. They stay shared with the fixture,
  // so a test can script them after the helper exists.
  TPresetManagerImportExportHelper Helper{Importer, Exporter, std::make_shared<TStandInLocalization>(),
                                          Dialogs, Progress, Errors, Files};
  // The result is captured by value, since the lambda runs later and the argument may be a
  // temporary, as in Imports({}).
  void Imports(const TPresetsImporterResult& result) {
    Importer->Answer = [result](const QString&) { return result; };
  }
};

// The filter is a flat list of caption and pattern pairs separated by bars. Its first pattern
// joins the seven that follow, in the same order, so a new kind has to appear in both places.
TEST_F(PresetImportExportHelper, TheImportFilterOffersAllFormatsThenEachKind) {
  EXPECT_EQ(Helper.ImportFilter(),
            QStringLiteral("All Formats|*.pbv;*.abr;*.pap;*.ims;*.cbr;*.grd;*.vsh|Brushes (*.Pbv)|*.pbv|ABR Brushes "
                           "(*.Abr)|*.abr|Papers (*.Pap)|*.pap|Imagestamps (*.Ims)|*.ims|Captured (*.Cbr)|*.cbr|"
                           "Gradients (*.Grd)|*.grd|Custom Shapes (*.Vsh)|*.vsh"));
}

// As soon as there are brushes, only they are reported, so the added paper must not show up. The
// bullets are joined by line breaks with none at the end.
TEST_F(PresetImportExportHelper, ThreeBrushesAreListedOneBulletEach) {
  TPresetsImporterResult result;
  for (const char* name : {"Chalk", "Pen", "Soft"})
    result.AddBrush(QString::fromLatin1(name));
  result.AddPaper(QStringLiteral("reported with the brushes only"));
  Imports(result);
  Files->File = QStringLiteral("/tmp/a.pbv");
  Helper.ImportPresets();
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message, QStringLiteral("New brushes were imported:"));
  EXPECT_EQ(Dialogs->Boxes()[0].Details, QStringLiteral("\u2022 Chalk\n\u2022 Pen\n\u2022 Soft"));
  EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Information);
  EXPECT_EQ(Dialogs->Boxes()[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
  EXPECT_EQ(Progress->Text, QStringLiteral("Processing command"));
  EXPECT_EQ(Progress->Shown, 1);
  EXPECT_EQ(Progress->Hidden, 1);
}

TEST_F(PresetImportExportHelper, ALargePackageListsFiftyBrushesAndCountsTheRest) {
  TPresetsImporterResult result;
  for (int i = 0; i < 10000; ++i)
    result.AddBrush(QStringLiteral("Brush %1").arg(i));
  Imports(result);
  Helper.ImportPreset(QStringLiteral("big.pbv"));
  const QStringList lines = Dialogs->Boxes()[0].Details.split(QLatin1Char('\n'));
  // Fifty names and one closing line make 51. Numbering starts at 0, so the last listed brush is
  // number 49, and 10000 - 50 leaves 9950.
  ASSERT_EQ(lines.size(), 51);
  EXPECT_EQ(lines[49], QStringLiteral("\u2022 Brush 49"));
  EXPECT_EQ(lines[50], QStringLiteral("\u2026 and 9950 more"));
}

// Without brushes, a single kind is reported, chosen by a fixed order and not by the order of
// adding: the captured item came first, yet the gradients are counted. Three gradients were added,
// but the one with an empty name does not count, which gives 2. An empty result is shown as an
// error.
TEST_F(PresetImportExportHelper, OtherwiseTheFirstKindIsCountedAndNothingIsAnError) {
  TPresetsImporterResult gradients;
  gradients.AddCaptured(QStringLiteral("later"));
  gradients.AddGradient(QStringLiteral("one"));
  gradients.AddGradient(QStringLiteral("two"));
  gradients.AddGradient(QString());
  Imports(gradients);
  Helper.ImportPreset(QStringLiteral("a.grd"));
  Imports({});
  Helper.ImportPreset(QStringLiteral("missing.xyz"));
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message, QStringLiteral("2 new gradient items were successfully imported."));
  EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Information);
  EXPECT_EQ(Dialogs->Boxes()[1].Message, QStringLiteral("Could not complete your request because the preset file is "
                                                        "not supported or does not contain any items."));
  EXPECT_EQ(Dialogs->Boxes()[1].Type, TMsgDlgType::Error);
}

TEST_F(PresetImportExportHelper, AnImporterThrowingHalfwayHidesTheProgressAndTellsWhy) {
  // The return type must be spelled out: a lambda that only throws would be deduced as void and
  // would not fit the std::function.
  Importer->Answer = [](const QString&) -> TPresetsImporterResult { throw EVelmiraError("The package is damaged"); };
  Helper.ImportPreset(QStringLiteral("a.pbv"));
  EXPECT_EQ(Progress->Hidden, 1);
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message, QStringLiteral("The package is damaged"));
  EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Error);
}

// File is left empty, so both dialogs are opened and cancelled. The progress count of 0 shows that
// nothing is displayed before a file has been chosen.
TEST_F(PresetImportExportHelper, CancelledDialogsDoNothing) {
  Helper.ImportPresets();
  Helper.ExportPreset(TPresetsExporterPreset::Paper, QUuid::createUuid());
  EXPECT_EQ(Files->Seen.size(), 2);
  EXPECT_EQ(Progress->Shown, 0);
  EXPECT_TRUE(Exporter->Calls.isEmpty());
  EXPECT_TRUE(Dialogs->Boxes().empty());
}

TEST_F(PresetImportExportHelper, ExportOffersTheKindsFileAndReportsAFailedWrite) {
  const QUuid id = QUuid::createUuid();
  Files->File = QStringLiteral("/read-only/out.grd");
  Exporter->Answer = [] { return false; };
  Helper.ExportPreset(TPresetsExporterPreset::Gradient, id);
  EXPECT_EQ(Files->Seen, QStringList{QStringLiteral("Gradients (*.Grd)|*.grd grd")});
  // The leading 4 is the integer value of TPresetsExporterPreset::Gradient, so reordering that
  // enumeration breaks this line.
  EXPECT_EQ(Exporter->Calls, QStringList{QStringLiteral("4 %1 /read-only/out.grd").arg(id.toString())});
  ASSERT_EQ(Errors->Reports.size(), 1u);
  EXPECT_EQ(Errors->Reports[0].Phase, TErrorCode::WritingFile);
  EXPECT_EQ(Errors->Reports[0].Args, QStringList{QStringLiteral("/read-only/out.grd")});
  EXPECT_EQ(Progress->Hidden, 1);
  Exporter->Answer = [] { return true; };
  Helper.ExportPreset(TPresetsExporterPreset::Brush, id);
  EXPECT_EQ(Files->Seen.last(), QStringLiteral("Brushes (*.Pbv)|*.pbv pbv"));
  // Still the one report from the failed export, so a successful write adds none.
  EXPECT_EQ(Errors->Reports.size(), 1u);
}

TEST_F(PresetImportExportHelper, AnExporterThrowingHidesTheProgressAndPassesItOn) {
  Files->File = QStringLiteral("/tmp/x.pap");
  Exporter->Answer = []() -> bool { throw EVelmiraError("disk full"); };
  EXPECT_THROW(Helper.ExportPreset(TPresetsExporterPreset::Paper, QUuid::createUuid()), EVelmiraError);
  EXPECT_EQ(Progress->Hidden, 1);
  // The exporter is still scripted to throw EVelmiraError, so ENotImplementedError can only come
  // from the helper rejecting the unknown kind.
  EXPECT_THROW(Helper.ExportPreset(TPresetsExporterPreset(99), QUuid()), ENotImplementedError);
}

} // namespace PresetImportExportHelperTests
