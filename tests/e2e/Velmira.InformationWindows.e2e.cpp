// Help > About and Help > System Information open their windows in the running program, and
// Escape closes each.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/contracts/Velmira.Interfaces.ProductInfo.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Presses Escape in the modal window named name once it is up; done when it is gone.
TRoadStep OpenAndEscape(const char* step, const char* item, const char* name, std::function<bool(QWidget&)> check,
                        bool& seen) {
  // The action just clicks the menu item; the window is checked and closed from the condition,
  // which is called repeatedly. The check is copied into it, but seen is held by reference and
  // must outlive the step.
  return {step, [item] { Click(item); },
          [step, name, check, &seen] {
            QWidget* modal = ModalWindow();
            if (modal && modal->objectName() == QLatin1String(name)) {
              // The content is checked at first sight alone, as the window may be met again before
              // Escape has closed it.
              if (!seen && !check(*modal))
                FailRoad(step, Describe(modal));
              seen = true;
              QTest::keyClick(modal, Qt::Key_Escape);
              return false;
            }
            // Without seen the step could end before the window had opened, when there is no modal
            // window either.
            return seen && !modal && Unlocked();
          },
          {}, 3000, 30000};
}

[[noreturn]] void RunInformationWindows(const TRoot& root) {
  root.Apply();
  bool about = false, information = false;
  QString version;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      OpenAndEscape("Help > About", "MenuHelpAbout", "AboutForm",
                    [&](QWidget& form) {
                      version = Service<IProductInfo>()->Version();
                      const auto* label = form.findChild<QLabel*>(QStringLiteral("VersionLabel"));
                      // The label must go on with an underscore after the version: for a version
                      // 1.2 it starts with "Version 1.2_".
                      return form.windowTitle() == QLatin1String("About Velmira") && label &&
                             label->text().startsWith(QStringLiteral("Version ") + version + u'_');
                    },
                    about),
      OpenAndEscape("Help > System Information", "MenuHelpSystemInformation", "SystemInformationForm",
                    [](QWidget& form) {
                      const auto* edit = form.findChild<QPlainTextEdit*>(QStringLiteral("InformationEdit"));
                      return form.windowTitle() == QLatin1String("System Information") && edit &&
                             !edit->toPlainText().isEmpty() && form.width() >= 560 && form.height() >= 300;
                    },
                    information),
      FileExit()};
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s about %d information %d\n", code, at, int(about), int(information));
  // _Exit need not flush open streams, so the line the test matches is pushed out first.
  std::fflush(stderr);
  // Both flags are needed besides a completed walk, so a window that never appeared gives exit
  // code 3.
  std::_Exit(code == 0 && std::string(at) == "Exit" && about && information ? 0 : 3);
}

} // namespace

TEST(InformationWindows, HelpOpensAboutAndSystemInformationAndEscapeClosesThem) {
  TRoot root;
  EXPECT_EXIT(RunInformationWindows(root), ::testing::ExitedWithCode(0), "code 0 step Exit about 1 information 1");
}
