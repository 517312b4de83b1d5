// The program's main block.

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/Velmira.Modules.h"
#include "app/startup/Velmira.StartupShutdown.PreInit.h"
#include "core/Core.Logging.h"
#include "core/Velmira.Application.h"
#include "engine/composite/ZTK.Composite.h"

#include <QDateTime>

namespace {

// The Logging preference, until the preferences are read at start.
constexpr bool LoggingPreference = true;

} // namespace

int main() {
  TLog<>::Install();
  InitializeFolders(ProgramBuildInformation());
  RegisterModules();
  // Both compositing tables are filled before anything can create a bitmap.
  InitCompositeTables();
  TApplicationHelper::Bootstrap();
  TApplicationHelper::SetState(TApplicationState::Starting);
  SetUpLogging(LoggingPreference, GetLogsPath(), QDateTime::currentDateTime());
  TApplicationHelper::SetState(TApplicationState::Finalizing);
  // Frees the program logger and with it the log file.
  TZTKLogger::SetDefault(nullptr);
  return 0;
}
