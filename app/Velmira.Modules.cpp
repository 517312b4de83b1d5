#include "app/Velmira.Modules.h"

#include "app/Velmira.Messenger.h"
#include "core/Velmira.StandardResources.h"

void RegisterModules() {
  RegisterMessengerTypes();
  RegisterStandardResourcesTypes();
}
