#pragma once
// Idle stand-ins for the services the main window drives, until they exist: the keyboard
// shortcuts (no key is a shortcut).

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "ui/mainwindow/MainformUnit.Services.h"

namespace StandIn {

class TStandInMainFormKeyboardShortcuts : public IMainFormKeyboardShortcuts {
public:
  bool Process(const TToolKeyboardEventData&) override { return false; }
  void UpdateMenu(QMenuBar&) override {}
};

} // namespace StandIn

void RegisterStandInMainFormServicesTypes();
