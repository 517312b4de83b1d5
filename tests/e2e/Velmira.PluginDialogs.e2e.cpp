// A plug-in's dialog in the real window: tp_dialogs, run on a worker, shows its form; its Open
// button asks for a picture through the program's real file dialog, which the user answers by
// typing the file's path, and the plug-in gets the chosen path back.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.h"
#include "plugins/velmira_plugin.h"
#include "tests/plugins/TestPlugin.DialogsScenario.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"
#include "ui/mainwindow/MainformUnit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs a plug-in on a worker thread while the main thread plays its user: the steps wait for the
// plug-in's form, press its buttons by number, fill in the file dialog and finally compare what
// the plug-in stored. The TDialogsScenario in RunPluginDialogsRoad is where both sides meet: its
// address is registered as a block before the worker starts, and the steps read its counters back.
// FormButton and ShownFileDialog look their widgets up afresh on each call and give null while
// there is none, so conditions can ask before a dialog exists.
QPushButton* FormButton(int index) {
  TPluginFormWindow* form = TPluginFormWindow::Current();
  return form ? form->Layout()->findChild<QPushButton*>(QStringLiteral("PluginControl%1").arg(index)) : nullptr;
}

QFileDialog* ShownFileDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

[[noreturn]] void RunPluginDialogsRoad(const TRoot& root) {
  root.Apply();
  // The widget dialog, the same on every desktop.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // The same string is used to save the image, to type into the name field and to compare with the
  // path handed back, so a change of its form, such as the separators, affects the final
  // comparison.
  const QString picture = root.In("pictures") + QStringLiteral("/texture.png");
  TDialogsScenario scenario{};
  std::thread worker;
  std::atomic<bool> ran{false};
  bool checked = false;
  const std::vector<TRoadStep> steps{
      // Its show task waits for a running plug-in call: the plug-in runs once it is over.
      {"the main window is ready",
       {},
       [] {
         auto* main = dynamic_cast<TMainForm*>(MainWindow());
         return MainWindowReady() && main && main->IsReady();
       },
       {},
       3000,
       120000},
      {"the plug-in shows its dialog",
       [&] {
         QImage image(4, 4, QImage::Format_ARGB32);
         image.fill(Qt::red);
         // mkpath also succeeds when the folder is already there, and save takes the PNG format
         // from the file suffix.
         if (!QDir().mkpath(root.In("pictures")) || !image.save(picture))
           FailRoad("the plug-in shows its dialog", QStringLiteral("no picture at %1").arg(picture));
         const std::shared_ptr<IPluginHost> host = Service<IPluginHost>();
         host->RegisterPlugins(root.In("cache") + QStringLiteral("/Dialogs Plugin Cache"),
                               {{QStringLiteral(VELMIRA_TEST_PLUGINS "/tp_dialogs.plg"), true}});
         // The block holds the address of the local scenario, so it has to be added before the
         // plug-in runs and the scenario has to outlive the worker.
         host->GetInterface()->Blocks().Add(TP_DIALOGS_SCENARIO_BLOCK, &scenario);
         // The host is captured by value, which keeps it alive for the length of the call; the
         // rest is captured by reference and stays valid because this function never returns.
         worker = std::thread([&, host] {
           host->SendSelector("tp.dialogs", PLUGIN_SELECTOR_RUN);
           // Set after SendSelector has come back, so a true flag means that the plug-in's call is
           // over.
           ran = true;
         });
       },
       [] {
         TPluginFormWindow* form = TPluginFormWindow::Current();
         return form && form->isVisible() && FormButton(2) && FormButton(2)->isVisible();
       }},
      {"the Open button shows the file dialog",
       [] { QTimer::singleShot(0, [] { QTest::mouseClick(FormButton(2), Qt::LeftButton); }); },
       [] { return ShownFileDialog() && ShownFileDialog()->isVisible(); }},
      {"the user types the picture's path and opens it",
       [&] {
         // The work is posted to the event loop, so the step's action returns first and a dialog's
         // own event loop can't hold it up.
         QTimer::singleShot(0, [&] {
           QFileDialog* dialog = ShownFileDialog();
           if (!dialog)
             return;
           auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
           auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
           if (!name || !buttons)
             FailRoad("the user types the picture's path and opens it", QStringLiteral("no name field or buttons"));
           name->setFocus();
           QTest::keyClicks(name, picture);
           // The name field's completion list would take the click that closes it.
           if (QCompleter* completer = name->completer(); completer && completer->popup())
             completer->popup()->hide();
           QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
         });
       },
       [&] { return scenario.Opens == 1 && !ShownFileDialog(); }},
      {"OK ends the dialog",
       [] { QTimer::singleShot(0, [] { QTest::mouseClick(FormButton(0), Qt::LeftButton); }); },
       [&] {
         // Joining before the flag is set would block the main thread, which still has to serve
         // the dialog the worker is waiting for.
         if (!ran)
           return false;
         worker.join();
         QStringList failed;
         // The count is capped, so a Checks value above TP_DIALOGS_MAX_CHECKS doesn't carry the
         // index past that limit; the failing indexes end up in the message, for example "3,7".
         for (int32_t i = 0; i < std::min(scenario.Checks, int32_t(TP_DIALOGS_MAX_CHECKS)); ++i)
           if (!scenario.Passed[i])
             failed << QString::number(i);
         const QString opened = QString::fromUtf16(scenario.Opened);
         if (scenario.Shown != PLUGIN_TRUE || scenario.Clicks != 1 || scenario.EntriesSet != 461 ||
             !failed.isEmpty() || opened != picture)
           FailRoad("OK ends the dialog", QStringLiteral("shown %1, clicks %2, entries %3, failed: %4, opened \"%5\"")
                                               .arg(scenario.Shown)
                                               .arg(scenario.Clicks)
                                               .arg(scenario.EntriesSet)
                                               .arg(failed.join(QLatin1Char(',')), opened));
         checked = true;
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s checked %d\n", code, at, int(checked));
  // _Exit ends the process without running destructors, so a worker that is still joinable after a
  // broken road doesn't end in std::terminate. Code 3 also covers a road that reached its end
  // without the final comparison.
  std::_Exit(code == 0 && checked ? 0 : 3);
}

}  // namespace

// tp_dialogs' Open button, through the real file dialog, hands the chosen path back.
TEST(PluginDialogs, TheOpenButtonHandsBackThePathChosenInTheFileDialog) {
  const TRoot root;
  EXPECT_EXIT(RunPluginDialogsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit checked 1");
}
