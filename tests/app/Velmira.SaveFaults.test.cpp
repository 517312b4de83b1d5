// Failed saves of the settings files (preferences, session, palette layouts) and of the
// language tool's files: each fault of a write, data sync, close or rename leaves the old
// file byte-identical and no temporary file, and is reported, raised or logged with the
// file's name and the reason.

#include "tests/Velmira.TestPaths.h"

#include "app/settings/Velmira.Preferences.h"
#include "app/settings/Velmira.SessionStore.h"
#include "tests/app/services/LogLines.h"
#include "tests/support/Core.AtomicFile.Faults.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A settings file written in one generation or another; false when the writer says it failed.
struct TSettingsWriter {
  const char* Name;
  std::function<bool(const QString& fileName, int generation)> Save;
};

void PrintTo(const TSettingsWriter& writer, std::ostream* os) { *os << writer.Name; }

const TSettingsWriter SettingsWriters[] = {
    {"Preferences",
     [](const QString& fileName, int generation) {
       TPreferences preferences;
       preferences.SetValue(TPreferencesEntry::GridSize, TVariantValue(int32_t(10 + generation)));
       return preferences.SaveTo(fileName);
     }},
    {"Session",
     [](const QString& fileName, int generation) {
       TSessionStore store;
       return store.CreateEmpty(fileName) &&
              store.WriteSection(TSessionSection::MRU, {{QStringLiteral("1"), QString::number(generation)}}) &&
              store.SaveTo(fileName);
     }},
    {"PaletteLayout",
     [](const QString& fileName, int generation) {
       const TSessionValues values{{QStringLiteral("Generation"), QString::number(generation)}};
       return TPalettesLayoutXMLWriter(QStringLiteral("Layout"), QUuid(), values).WriteFile(fileName, "0.1");
     }},
};

class SettingsFileFaults : public ::testing::TestWithParam<std::tuple<TSettingsWriter, TSaveFault>> {
protected:
  QTemporaryDir Dir;
};

TEST_P(SettingsFileFaults, LeaveTheOldFileAndReportTheFailure) {
  const auto& [writer, fault] = GetParam();
  const QString fileName = Dir.filePath(QStringLiteral("Settings.xml"));
  ASSERT_TRUE(writer.Save(fileName, 1));
  const TFolderState before = FolderState(fileName);
  TLogLines log;
  TAtomicFileFaults faults(fault);
  QString reported;
  try {
    if (!writer.Save(fileName, 2))
      reported = log.Lines().join(QLatin1Char('\n'));
  } catch (const EVelmiraError& e) {
    reported = e.Message();
  }
  EXPECT_TRUE(faults.Struck());
  EXPECT_TRUE(reported.contains(QStringLiteral("\"%1\". %2").arg(fileName, FaultReason(fault))))
      << reported.toStdString();
  EXPECT_EQ(FolderState(fileName), before);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsFileFaults,
                         ::testing::Combine(::testing::ValuesIn(SettingsWriters), ::testing::ValuesIn(SaveFaults)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

// ============================================================================
// The language tool, a program of its own: the faults are preloaded into it
// ============================================================================

class LanguageTool : public ::testing::Test {
protected:
  // Runs the tool on a one-line table with the fault armed for the files in folder.
  int Run(const TSaveFault& fault, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELMIRA_SAVE_FAULTS_PRELOAD));
    environment.insert(QString::fromLatin1(SaveFaultVariable),
                       QString::fromStdString(EncodeSaveFault(fault, QDir(folder).canonicalPath().toStdString())));
    // The sanitizers' runtime wants to come first among the libraries; the preload library
    // only passes calls on.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(VELMIRA_LNGTOOL), {QStringLiteral("--code=1031"), Table, Output});
    EXPECT_TRUE(tool.waitForFinished(30000));
    Errors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  }

  void SetUp() override {
    QFile table(Table);
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("MainForm\tOK\tJa\n");
    table.close();
    QFile output(Output);
    ASSERT_TRUE(output.open(QIODevice::WriteOnly));
    output.write("old bytes");
  }

  QTemporaryDir Dir;
  QString Table = Dir.filePath(QStringLiteral("de.tsv"));
  QString Output = Dir.filePath(QStringLiteral("Velmira-de_DE.lng"));
  QString Errors;
};

class LanguageToolFaults : public LanguageTool, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(LanguageToolFaults, LeaveTheOldFileAndFail) {
  const TFolderState before = FolderState(Output);
  EXPECT_EQ(Run(GetParam(), Dir.path()), 1) << Errors.toStdString();
  EXPECT_TRUE(Errors.contains(QStringLiteral("Cannot write file \"%1\". %2")
                                  .arg(QFileInfo(Output).canonicalFilePath(), FaultReason(GetParam()))))
      << Errors.toStdString();
  EXPECT_EQ(FolderState(Output), before);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageToolFaults, ::testing::ValuesIn(SaveFaults), SaveFaultName);

// A fault armed for another folder leaves the tool's own files alone.
TEST_F(LanguageTool, WithAFaultArmedForAnotherFolderWritesItsFile) {
  QTemporaryDir elsewhere;
  EXPECT_EQ(Run(SaveFaults[0], elsewhere.path()), 0) << Errors.toStdString();
  EXPECT_TRUE(FolderState(Output).Bytes.startsWith("VLF"));
}

}  // namespace
