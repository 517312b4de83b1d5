#pragma once
// The "Edit Gradient" window as a service (IGradientEditorForm).

#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/presetmanager/GradientEditorFormUnit.h"

class TGradientEditorFormAccess : public IGradientEditorForm {
public:
  explicit TGradientEditorFormAccess(TGradientEditorServices services,
                                     TFormRunner<TGradientEditorForm> run = ModalFormRunner<TGradientEditorForm>());

  // On OK the gradient becomes the window's: type, angle, blend mode and every segment.
  bool Show(TGradientData& gradient) override;

private:
  TGradientEditorServices FServices;
  TFormRunner<TGradientEditorForm> FRun;
};

// Registers the access under IGradientEditorForm.
void RegisterGradientEditorFormTypes();
