#pragma once
// Idle stand-ins for the services the main window drives, until they exist: the keyboard
// shortcuts (no key is a shortcut) and the system clipboard import.

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "ui/mainwindow/MainformUnit.Services.h"

namespace StandIn {

class TStandInMainFormKeyboardShortcuts : public IMainFormKeyboardShortcuts {
public:
  bool Process(const TToolKeyboardEventData&) override { return false; }
  void UpdateMenu(QMenuBar&) override {}
};

class TStandInSystemClipboard : public ::IClipboard {
public:
  TClipboardContent GetContent() override { return TClipboardContent::None; }
  bool SetData(std::shared_ptr<IClipboardData>) override { return false; }
  std::shared_ptr<IClipboardData> GetData() override { return nullptr; }
  void ClearData() override {}
};

} // namespace StandIn

void RegisterStandInMainFormServicesTypes();
