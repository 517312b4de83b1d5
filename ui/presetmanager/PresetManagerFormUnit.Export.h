#pragma once
// The preset manager window as a service (IPresetManagerForm).

#include "core/contracts/Velmira.Interfaces.PresetManagerForm.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/presetmanager/PresetManagerFormUnit.h"

#include <functional>

class TPresetManagerFormAccess : public IPresetManagerForm {
public:
  using TMake = std::function<std::unique_ptr<TPresetManagerForm>()>;
  explicit TPresetManagerFormAccess(TMake make,
                                    TFormRunner<TPresetManagerForm> run = ModalFormRunner<TPresetManagerForm>());

  // A new window each time, run modally on the main thread and freed when it closes.
  void Show() override;

private:
  TMake FMake;
  TFormRunner<TPresetManagerForm> FRun;
};

// Registers the access under IPresetManagerForm and the window's session entry.
void RegisterPresetManagerFormTypes();
