#include "app/startup/Velmira.StartupShutdown.PresetsInit.h"

#include "app/errors/Velmira.ErrorHandler.h"
#include "core/Core.Logging.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/app/startup/StartupPresetsKit.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Takes the place of one library so that loading breaks off part-way; the throwing override does
// not use what the constructor is given.
class TFailingCaptured : public TStandInCapturedLibrary {
public:
  using TStandInCapturedLibrary::TStandInCapturedLibrary;
  bool LoadPresets(const QString&) override { throw EVelmiraError(QStringLiteral("a damaged library")); }
};

} // namespace

TEST(PresetsInitTask, LoadsTheNineServicesInOrderStandardFirstThenTheUsers) {
  TIsolatedFolders folders;
  TStartupPresets presets;
  auto errors = std::make_shared<TRecordingErrorHandler>();
  TStartupShutdownPresetsInitTask task(std::make_shared<TTestMessenger>(), errors, nullptr, presets.Presets);
  task.Execute();
  EXPECT_TRUE(errors->Reports.empty());
  // Six of the nine services load alike: the standard path, then the user's, each as one call.
  // DocumentSizes, ColorSet and Brushes have calls of their own and are written out below.
  const auto load = [](const char* library, const QString& standard, const QString& user) {
    return QStringList{QStringLiteral("%1 LoadPresets %2").arg(QString::fromLatin1(library), standard),
                       QStringLiteral("%1 LoadPresets %2").arg(QString::fromLatin1(library), user)};
  };
  const QStringList expected =
      QStringList{QStringLiteral("DocumentSizes LoadFromFile %1 Default").arg(GetStandardDocumentPresetsFileName()),
                  QStringLiteral("DocumentSizes LoadFromFile %1 Custom").arg(GetUserDocumentPresetsFileName())} +
      load("Captured", GetStandardCapturedPath(), GetUserCapturedPath()) +
      load("Paper", GetStandardPapersPath(), GetUserPapersPath()) +
      load("Imagestamp", GetStandardImagestampsPath(), GetUserImagestampsPath()) +
      load("Gradient", GetStandardGradientsPath(), GetUserGradientsPath()) +
      QStringList{QStringLiteral("ColorSet LoadDefault Replace"),
                  QStringLiteral("Brushes Initialize ") + GetUserBrushSettingsPath(),
                  QStringLiteral("Brushes LoadBrushes ") + GetStandardBrushesPath(),
                  QStringLiteral("Brushes LoadBrushes ") + GetUserBrushesPath()} +
      load("CustomShape", GetStandardCustomShapesPath(), GetUserCustomShapesPath()) +
      load("PalettesLayout", GetStandardPalettesLayoutsPath(), GetUserPalettesLayoutsPath());
  // The whole list is compared, so a missing, extra or reordered call fails the test. LoadDefault
  // is expected here because the isolated folders hold no colour set file.
  EXPECT_EQ(presets.Log->Calls(), expected);
}

// The empty file holds no colour: the built-in ones take its place.
TEST(PresetsInitTask, TheUsersColorSetIsLoadedWhenItExistsAndTheBuiltInColoursWhenItHoldsNone) {
  TIsolatedFolders folders;
  QDir().mkpath(GetUserDataPath());
  QFile colorSet(GetColorSetFileName());
  ASSERT_TRUE(colorSet.open(QIODevice::WriteOnly));
  colorSet.close();
  TStartupPresets presets;
  TStartupShutdownPresetsInitTask task(std::make_shared<TTestMessenger>(), std::make_shared<TRecordingErrorHandler>(),
                                       nullptr, presets.Presets);
  task.Execute();
  // Reading the empty file comes first and the built-in colours follow, so an existing file alone
  // does not rule out LoadDefault.
  EXPECT_EQ(presets.ColorSet->Calls(), (QStringList{QStringLiteral("LoadFromFile %1 Replace").arg(GetColorSetFileName()),
                                                     QStringLiteral("LoadDefault Replace")}));
}

// The report carries the phase number and the text of the exception: error 19, then "a damaged
// library". The exit(0) after Execute() gives the wrong code if the task returns, so a swallowed
// failure is noticed.
TEST(PresetsInitTask, AFailureShowsError19AndEndsTheProcessWithCode1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TLog<>::Install();
        TLog<>::Configure({TLogMsgDestination::Console}, {TZTKLoggerSeverity::Error}, QString());
        TStartupPresets stand;
        auto presets = std::make_shared<TPresets>(stand.DocumentSizes, stand.Brushes,
                                                  std::make_shared<TFailingCaptured>(nullptr), stand.Paper,
                                                  stand.Imagestamp, stand.Gradient, stand.ColorSet,
                                                  stand.PalettesLayouts, stand.CustomShape);
        TContainer container;
        container.Build();
        TStartupShutdownPresetsInitTask task(std::make_shared<TTestMessenger>(),
                                             std::make_shared<TErrorHandler>(container), nullptr, presets);
        task.Execute();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "An unknown error has occurred \\(Error: 19\\)\\. a damaged library");
}
