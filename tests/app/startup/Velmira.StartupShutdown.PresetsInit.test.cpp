#include "app/startup/Velmira.StartupShutdown.PresetsInit.h"

#include "app/standins/Velmira.StandIn.ErrorHandler.h"
#include "core/Core.Logging.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/app/startup/StartupPalettesKit.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TFailingPresets : public StandIn::TStandInPresets {
public:
  void LoadPresets(StandIn::TPresetLibrary, const QString&) override {
    throw EVelmiraError(QStringLiteral("a damaged library"));
  }
};

} // namespace

TEST(PresetsInitTask, LoadsEveryLibraryStandardFirstThenTheUsers) {
  TIsolatedFolders folders;
  auto presets = std::make_shared<StandIn::TStandInPresets>();
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto layouts = std::make_shared<TStartupPalettesLayouts>();
  TStartupShutdownPresetsInitTask task(std::make_shared<TTestMessenger>(), errors, nullptr, presets, layouts);
  task.Execute();
  EXPECT_TRUE(errors->Reports.empty());
  const auto load = [](const char* library, const QString& folder) {
    return QStringLiteral("LoadPresets %1 %2").arg(QString::fromLatin1(library), folder);
  };
  EXPECT_EQ(presets->Calls(),
            QStringList({QStringLiteral("LoadDocumentSizePresets %1 Default").arg(GetStandardDocumentPresetsFileName()),
                         QStringLiteral("LoadDocumentSizePresets %1 Custom").arg(GetUserDocumentPresetsFileName()),
                         load("Captured", GetStandardCapturedPath()), load("Captured", GetUserCapturedPath()),
                         load("Papers", GetStandardPapersPath()), load("Papers", GetUserPapersPath()),
                         load("Imagestamps", GetStandardImagestampsPath()), load("Imagestamps", GetUserImagestampsPath()),
                         load("Gradients", GetStandardGradientsPath()), load("Gradients", GetUserGradientsPath()),
                         QStringLiteral("LoadDefaultColorSet"),
                         QStringLiteral("InitializeBrushes ") + GetUserBrushSettingsPath(),
                         QStringLiteral("LoadBrushes ") + GetStandardBrushesPath(),
                         QStringLiteral("LoadBrushes ") + GetUserBrushesPath(),
                         load("CustomShapes", GetStandardCustomShapesPath()),
                         load("CustomShapes", GetUserCustomShapesPath())}));
  EXPECT_EQ(layouts->Calls(), QStringList({QStringLiteral("LoadPresets ") + GetStandardPalettesLayoutsPath(),
                                           QStringLiteral("LoadPresets ") + GetUserPalettesLayoutsPath()}));
}

TEST(PresetsInitTask, TheUsersColorSetIsLoadedWhenItExists) {
  TIsolatedFolders folders;
  QDir().mkpath(GetUserDataPath());
  QFile colorSet(GetColorSetFileName());
  ASSERT_TRUE(colorSet.open(QIODevice::WriteOnly));
  colorSet.close();
  auto presets = std::make_shared<StandIn::TStandInPresets>();
  TStartupShutdownPresetsInitTask task(std::make_shared<TTestMessenger>(), std::make_shared<TRecordingErrorHandler>(),
                                       nullptr, presets, std::make_shared<TStartupPalettesLayouts>());
  task.Execute();
  EXPECT_TRUE(presets->Calls().contains(QStringLiteral("LoadColorSet ") + GetColorSetFileName()));
  EXPECT_FALSE(presets->Calls().contains(QStringLiteral("LoadDefaultColorSet")));
}

TEST(PresetsInitTask, AFailureShowsError19AndEndsTheProcessWithCode1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TLog<>::Install();
        TLog<>::Configure({TLogMsgDestination::Console}, {TZTKLoggerSeverity::Error}, QString());
        TStartupShutdownPresetsInitTask task(std::make_shared<TTestMessenger>(),
                                             std::make_shared<TStandInErrorHandler>(), nullptr,
                                             std::make_shared<TFailingPresets>(),
                                             std::make_shared<TStartupPalettesLayouts>());
        task.Execute();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "An unknown error has occurred \\(Error: 19\\)\\. a damaged library");
}
