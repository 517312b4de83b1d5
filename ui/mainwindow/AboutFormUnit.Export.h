#pragma once
// The About window as a service (IAboutForm).

#include "core/contracts/Velmira.Interfaces.AboutForm.h"
#include "ui/mainwindow/Velmira.ModalFormAccess.h"
#include "ui/mainwindow/dialogs/AboutFormUnit.h"

#include <cstdint>
#include <functional>

using TAboutFormAccess = TModalFormAccess<IAboutForm, TAboutForm>;

// Registers the access under IAboutForm. The window reads the About picture from
// ISharedImages and the version from IProductInfo when it opens; buildYear tells the year.
void RegisterAboutFormTypes(std::function<uint16_t()> buildYear);
