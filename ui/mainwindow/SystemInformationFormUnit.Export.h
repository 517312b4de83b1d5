#pragma once
// The System Information window as a service (ISystemInformationForm).

#include "core/contracts/Velmira.Interfaces.SystemInformationForm.h"
#include "ui/mainwindow/Velmira.ModalFormAccess.h"
#include "ui/mainwindow/dialogs/SystemInformationFormUnit.h"

using TSystemInformationFormAccess = TModalFormAccess<ISystemInformationForm, TSystemInformationForm>;

// Registers the access under ISystemInformationForm. The window shows the Defaults and
// FileVersions parts of ISystemInformation and reports a failed copy through IErrorHandler.
void RegisterSystemInformationFormTypes();
