#include "app/Velmira.Modules.h"

#include "app/services/Velmira.Messenger.h"
#include "app/settings/Velmira.Localization.h"
#include "app/settings/Velmira.MostRecentlyUsed.Session.h"
#include "app/settings/Velmira.MostRecentlyUsed.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/settings/Velmira.SessionStore.h"
#include "app/standins/Velmira.StandIn.ErrorHandler.h"
#include "app/standins/Velmira.StandIn.UnhandledExceptionHandler.h"
#include "app/startup/Velmira.StartupShutdown.h"
#include "core/Velmira.StandardResources.h"

void RegisterModules() {
  RegisterMessengerTypes();
  RegisterPreferencesTypes();
  RegisterLocalizationTypes();
  RegisterSessionStoreTypes();
  RegisterMostRecentlyUsedTypes();
  RegisterMostRecentlyUsedSessionTypes();
  RegisterStandardResourcesTypes();
  RegisterStandInErrorHandlerTypes();
  RegisterStandInUnhandledExceptionHandlerTypes();
  RegisterStartupShutdownTypes();
}
