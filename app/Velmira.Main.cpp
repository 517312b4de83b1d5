#include "app/Velmira.Main.h"

#include "app/Velmira.Modules.h"
#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/environment/Velmira.Interfaces.SingleInstance.h"
#include "app/settings/Velmira.FormHelper.h"
#include "app/settings/Velmira.Localization.QtTranslator.h"
#include "app/startup/StartupFormUnit.h"
#include "app/startup/Velmira.StartupJobs.h"
#include "app/environment/Velmira.QtApplication.h"
#include "core/Core.Logging.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "engine/ZTK.Impasto.h"
#include "engine/composite/ZTK.Composite.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/mainwindow/MainformUnit.h"
#include "ui/mainwindow/SharedResourcesUnit.h"
#include "ui/mainwindow/menus/MainformUnit.MenuService.h"

int VelmiraMain(int& argc, char** argv, const TEntryOptions& options) {
  // The shared impasto tables take a while to build, and the first palette document needs
  // them only once the start-up tasks run: they are built beside the start until then, and a
  // first user that comes sooner waits for them.
  const TStartupJob impastoTables([] { TZTKImpasto::InitImpastoGlobals(); });
  TLog<>::Install();
  // Until PreInit reads the Logging preference, warnings and errors go to the console.
  TLog<>::Configure({TLogMsgDestination::Console}, {TZTKLoggerSeverity::Error, TZTKLoggerSeverity::Warning}, QString());
  InitializeFolders(ProgramBuildInformation());
  RegisterModules();
  // Both compositing tables are filled before anything can create a bitmap.
  InitCompositeTables();
  TApplicationHelper::Bootstrap();
  TContainer& container = TApplicationHelper::Container();
  // The application exists before the single-instance check, which reads the arguments
  // through it and, as the first instance, serves later starts from its event loop.
  TVelmiraApplication application(argc, argv);
  // The framework's cursor service lives as long as the application, whose pixmaps its
  // cursors hold; the custom cursors are added to it at start-up.
  struct TCursorServiceScope {
    TCursorServiceScope() { TOVTCursorService::Register(); }
    ~TCursorServiceScope() { TOVTCursorService::Unregister(); }
  } cursorService;
  if (options.ApplicationCreated)
    options.ApplicationCreated();
  int exitCode = 0;
  if (!container.Resolve<ISingleInstance>()->IsFirst(true)) {
    TZTKLogger::Warning(QStringLiteral("There is already another instance running"));
  } else {
    auto localization = container.Resolve<ILocalization>();
    localization->Initialize();
    TLocalizationQtTranslator qtTexts(localization);
    QApplication::installTranslator(&qtTexts);
    // The key names of shortcut texts are translated by the table of the menu service.
    TMenuServiceScope menuService([localization] { return localization; });
    QApplication::setApplicationName(QStringLiteral("Velmira"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmira"));
    TApplicationHelper::SetState(TApplicationState::Starting);
    auto* startupForm = new TStartupForm(
        container,
        [](TContainer& c) -> QWidget* {
          auto* mainForm = new TMainForm(c, [&c](QWidget& form) { TFormHelper::SetupForm(form, c); });
          // Files handed over by later starts reach the window from now on.
          c.Resolve<ISingleInstance>()->DeliverArguments();
          return mainForm;
        },
        options.StartupDelay);
    startupForm->show();
    exitCode = QApplication::exec();
    TApplicationHelper::SetState(TApplicationState::Finalizing);
    QApplication::removeTranslator(&qtTexts);
    // The application owns the shared resources, whose dialogs run timers: they go now, while
    // its event machinery stands, rather than among its children after it was torn down.
    delete dynamic_cast<TSharedResources*>(
        application.findChild<QObject*>(QStringLiteral("SharedResources"), Qt::FindDirectChildrenOnly));
    TFormHelper::Reset();
  }
  // The services go now, in the reverse order of their creation, while the application and
  // everything static they use still stand: left to the exit handlers they would run after
  // statics they reach had been destroyed.
  container.Release();
  return exitCode;
}
