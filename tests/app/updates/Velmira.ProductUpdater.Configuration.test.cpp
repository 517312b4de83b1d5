#include "app/updates/Velmira.ProductUpdater.Configuration.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/updates/Velmira.ProductUpdater.Logfile.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace UpdaterConfigurationTests {

class TGermanLocalization : public TStandInLocalization {
public:
  explicit TGermanLocalization(int32_t code) : FCode(code) {}
  int32_t LanguageCode() const override { return FCode; }
  int32_t FCode;
};

class UpdaterConfiguration : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    FSaved = qEnvironmentVariableIsSet("XDG_STATE_HOME") ? std::optional(qgetenv("XDG_STATE_HOME")) : std::nullopt;
    qputenv("XDG_STATE_HOME", FRoot.filePath(QStringLiteral("state")).toUtf8());
    InitializeFolders(ProgramBuildInformation());
    FPreferences->SetValue(TPreferencesEntry::UpdateServiceAddress, QStringLiteral(" https://updates.example.org/v1 "));
    FPreferences->SetValue(TPreferencesEntry::UpdatePublicKey, QStringLiteral("a2V5"));
  }
  void TearDown() override {
    FSaved ? qputenv("XDG_STATE_HOME", *FSaved) : qunsetenv("XDG_STATE_HOME");
    InitializeFolders(ProgramBuildInformation());
  }
  TRUPClient4DConfiguration Get(int32_t language = 1033) {
    return TProductUpdaterConfiguration(FPreferences, std::make_shared<TGermanLocalization>(language)).Get();
  }
  QString Value(const TRUPClient4DConfiguration& configuration, const QString& name) {
    for (const auto& [key, value] : configuration.EnvVariables)
      if (key == name)
        return value;
    return QStringLiteral("<none>");
  }

  QTemporaryDir FRoot;
  std::optional<QByteArray> FSaved;
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
};

TEST_F(UpdaterConfiguration, FillsTheRecordFromThePreferencesAndThePerUserFolders) {
  FPreferences->SetValue(TPreferencesEntry::UpdateChannel, QStringLiteral("Prerelease"));
  const TRUPClient4DConfiguration configuration = Get();
  EXPECT_EQ(configuration.UpdateUrl, QStringLiteral("https://updates.example.org/v1"));
  EXPECT_EQ(configuration.IndexFile, QStringLiteral("index.dat"));
  EXPECT_EQ(configuration.UpdateChannel, QStringLiteral("prerelease"));
  EXPECT_EQ(configuration.CurrentVersion, GetVersion());
  EXPECT_EQ(configuration.TempFolder, JoinPath(GetPublicDataPath(), QStringLiteral("Temp")));
  EXPECT_TRUE(configuration.TempFolder.startsWith(FRoot.filePath(QStringLiteral("state"))));
  ASSERT_EQ(configuration.EnvVariables.size(), 4u);
  EXPECT_EQ(configuration.EnvVariables[0].first, QStringLiteral("{args}"));
  EXPECT_EQ(Value(configuration, QStringLiteral("{args}")), QStringLiteral("--silent --update --lang=english"));
  EXPECT_EQ(Value(configuration, QStringLiteral("{app}")), GetExecutablePath());
  EXPECT_EQ(Value(configuration, QStringLiteral("{appdata}")), GetUserDataPath());
  EXPECT_EQ(Value(configuration, QStringLiteral("{public}")), GetPublicDataPath());
  EXPECT_EQ(configuration.LogLevel, TRUPLogLevel::Default);
  EXPECT_EQ(configuration.LogFile, QDir(GetPublicDataPath()).filePath(QStringLiteral("Update.log")));
  EXPECT_TRUE(configuration.HttpOptions.Has(TRUPHttpOption::FollowRedirect));
  EXPECT_FALSE(configuration.HttpOptions.Has(TRUPHttpOption::AllowFilePathAsUrl));
  EXPECT_EQ(configuration.HttpUserAgentString, QStringLiteral("Velmira/") + GetVersion());
  EXPECT_TRUE(configuration.HttpHeader.empty());
  EXPECT_EQ(configuration.PublicKey, QStringLiteral("a2V5"));
}

TEST_F(UpdaterConfiguration, AChannelThatIsNoNameIsRelease) {
  FPreferences->SetValue(TPreferencesEntry::UpdateChannel, QStringLiteral("../../etc"));
  EXPECT_EQ(Get().UpdateChannel, QStringLiteral("release"));
}

TEST_F(UpdaterConfiguration, GermanLocalesAndVerboseShapeTheInstallerArguments) {
  for (const int32_t code : {1031, 2055, 3079, 4103, 5127})
    EXPECT_EQ(Value(Get(code), QStringLiteral("{args}")), QStringLiteral("--silent --update --lang=german")) << code;
  for (const int32_t code : {1033, 1036, -1, 1030})
    EXPECT_EQ(Value(Get(code), QStringLiteral("{args}")), QStringLiteral("--silent --update --lang=english")) << code;
  FPreferences->SetValue(TPreferencesEntry::UpdateVerbose, true);
  const TRUPClient4DConfiguration verbose = Get(1031);
  EXPECT_EQ(Value(verbose, QStringLiteral("{args}")),
            QStringLiteral("--silent --update --lang=german --log=\"%1\"")
                .arg(QDir(GetPublicDataPath()).filePath(QStringLiteral("Setup.log"))));
  EXPECT_EQ(verbose.LogLevel, TRUPLogLevel::Debug);
}

namespace {
void Write(const QString& name, const QByteArray& text) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}
QByteArray Read(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}
} // namespace

TEST(UpdateLogfile, RotationDeletesTheFourthAndMovesTheOthersUpOne) {
  QTemporaryDir folder;
  const QString at = folder.filePath(QStringLiteral("public"));
  QDir().mkpath(at);
  Write(UpdateLogFileName(at, 1), "current");
  for (int n = 2; n <= 4; ++n)
    Write(UpdateLogFileName(at, n), QByteArray::number(n));
  EXPECT_EQ(PrepareUpdateLogFile(at), QDir(at).filePath(QStringLiteral("Update.log")));
  EXPECT_FALSE(QFile::exists(UpdateLogFileName(at, 1)));
  EXPECT_EQ(Read(QDir(at).filePath(QStringLiteral("Update.02.log"))), "current");
  EXPECT_EQ(Read(QDir(at).filePath(QStringLiteral("Update.03.log"))), "2");
  EXPECT_EQ(Read(QDir(at).filePath(QStringLiteral("Update.04.log"))), "3");
  EXPECT_EQ(QDir(at).entryList(QDir::Files).size(), 3);
}

TEST(UpdateLogfile, AGapIsKeptAndAMissingFolderIsMade) {
  QTemporaryDir folder;
  const QString at = folder.filePath(QStringLiteral("new/public"));
  PrepareUpdateLogFile(at);
  EXPECT_TRUE(QDir(at).exists());
  Write(UpdateLogFileName(at, 1), "current");
  Write(UpdateLogFileName(at, 3), "3");
  PrepareUpdateLogFile(at);
  EXPECT_EQ(Read(UpdateLogFileName(at, 2)), "current");
  EXPECT_EQ(Read(UpdateLogFileName(at, 4)), "3");
  EXPECT_FALSE(QFile::exists(UpdateLogFileName(at, 3)));
}

TEST(UpdateLogfile, ALogThatCannotMoveDoesNotStopTheCheck) {
  QTemporaryDir folder;
  const QString at = folder.filePath(QStringLiteral("public"));
  QDir().mkpath(at);
  Write(UpdateLogFileName(at, 1), "current");
  // A folder where Update.02.log would go cannot be replaced by a file.
  QDir().mkpath(UpdateLogFileName(at, 2) + QStringLiteral("/x"));
  EXPECT_EQ(PrepareUpdateLogFile(at), UpdateLogFileName(at, 1));
}

} // namespace UpdaterConfigurationTests
