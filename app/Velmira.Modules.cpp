#include "app/Velmira.Modules.h"

#include "app/Velmira.Messenger.h"

void RegisterModules() { RegisterMessengerTypes(); }
