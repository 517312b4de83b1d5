// A plug-in's preferences page in the real window: Edit > Preferences... lists it before
// "Advanced", the page shows the control the plug-in built on it, and OK tells the plug-in to
// apply and then to close.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "tests/plugins/TestPlugin.UiScenario.h"
#include "ui/dialogs/preferences/PreferencesFormUnit.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace PreferencesPluginPageRoad {

// Loads a test plug-in into the running program, opens the preferences window from the menu and
// records what both did. The plug-in host gets the address of a scenario block, and the counters
// are read back from that same block once the window has closed. The findings gather in flags that
// are printed as one line and decide the exit code, both of which the test matches.
TPreferencesForm* OpenWindow() { return qobject_cast<TPreferencesForm*>(ModalWindow()); }

QStringList PageTitles(TPreferencesForm& form) {
  QStringList titles;
  for (int i = 0; i < form.NavigationListBox->count(); ++i)
    titles << form.NavigationListBox->item(i)->text();
  return titles;
}

// Gives the indexes of the failed checks, so failures at 1 and 3 give "1,3". The bound keeps the
// loop inside Passed when Checks exceeds TP_UI_MAX_CHECKS. Zero checks also give an empty result,
// which is why the caller compares the count as well.
QString FailedChecks(const TUiScenario& scenario) {
  QStringList failed;
  for (int32_t i = 0; i < std::min(scenario.Checks, int32_t(TP_UI_MAX_CHECKS)); ++i)
    if (!scenario.Passed[i])
      failed << QString::number(i);
  return failed.join(QLatin1Char(','));
}

[[noreturn]] void RunRoad(const TRoot& root) {
  root.Apply();
  // The host is handed this object's address, so it must outlive the plug-in's use of it; _Exit
  // ends the process before this frame is left.
  TUiScenario scenario{};
  bool listed = false, shown = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the plug-in registers its page",
       [&] {
         const std::shared_ptr<IPluginHost> host = Service<IPluginHost>();
         host->RegisterPlugins(root.In("cache") + QStringLiteral("/Road Plugin Cache"),
                               {{QStringLiteral(VELMIRA_TEST_PLUGINS "/tp_prefpage.plg"), true}});
         host->GetInterface()->Blocks().Add(TP_UI_SCENARIO_BLOCK, &scenario);
       },
       [] { return Service<IPluginHost>()->GetInterface()->Registry().Contains("tp.prefpage"); }},
      {"Edit > Preferences... shows the plug-in's page", [] { Click("MenuEditPreferences"); },
       [&] {
         TPreferencesForm* form = OpenWindow();
         if (!form || !form->isVisible())
           return false;
         const QStringList titles = PageTitles(*form);
         // The size test guards the index size() - 2. With three titles the plug-in's page must be
         // at 1 and "Advanced" at 2. A wrong order does not hold the step back; it ends as listed
         // 0.
         listed = titles.size() >= 2 && titles.last() == u"Advanced" && titles[titles.size() - 2] == u"Plug-in Page";
         const auto items = form->NavigationListBox->findItems(QStringLiteral("Plug-in Page"), Qt::MatchExactly);
         if (!items.isEmpty())
           QTest::mouseClick(form->NavigationListBox->viewport(), Qt::LeftButton, {},
                             form->NavigationListBox->visualItemRect(items.first()).center());
         for (QPushButton* button : form->findChildren<QPushButton*>())
           shown = shown || (button->text() == u"Plug-in Option" && button->isVisible());
         std::fprintf(stderr, "pages %s; selectors %d; checks %d failed [%s]; button shown %d\n",
                      qPrintable(titles.join(QLatin1Char('|'))), scenario.Selectors, scenario.Checks,
                      qPrintable(FailedChecks(scenario)), int(shown));
         // Queued, so that this check returns before OK closes the window. The button is the
         // timer's context, which drops the click if the button is destroyed first.
         QTimer::singleShot(0, form->OkBtn, [button = form->OkBtn] { QTest::mouseClick(button, Qt::LeftButton); });
         return true;
       },
       [] { Click("MenuEditPreferences"); }, 1000},
      {"the preferences window closed", {}, [] { return !OpenWindow() && Unlocked(); }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const bool told = scenario.Selectors == 171918 && scenario.Checks == 4 && FailedChecks(scenario).isEmpty();
  std::fprintf(stderr, "code %d step %s listed %d shown %d told %d (%d)\n", code, at, int(listed), int(shown),
               int(told), scenario.Selectors);
  std::_Exit(code == 0 && listed && shown && told ? 0 : 3);
}

}  // namespace PreferencesPluginPageRoad

TEST(PreferencesPluginPageRoad, APluginPageIsListedBeforeAdvancedShownAndToldOfOk) {
  const TRoot root;
  EXPECT_EXIT(PreferencesPluginPageRoad::RunRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit listed 1 shown 1 told 1");
}
