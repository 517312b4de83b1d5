#include "core/Velmira.Foundation.Registration.h"

#include "core/Velmira.StandardResources.h"

void RegisterFoundationTypes() { RegisterStandardResourcesTypes(); }
