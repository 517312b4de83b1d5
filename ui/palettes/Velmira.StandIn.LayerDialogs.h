#pragma once
// Stand-ins for the layer dialogs that the layers palette opens through the command factory,
// until the dialogs exist: each confirms at once and hands over the parameter its dialog would
// propose for the active document of the program's documents service (the new layer's or
// copy's default name, the active layer's own properties). Without a documents service or an
// active layer the parameter names no layer, and the command refuses it.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <memory>

class TStandInLayerDialog : public ICommandDialogForm, public ICommandDialog {
public:
  int ShowModal() override { return ModalResultOk; }
};

class TDuplicateLayerForm : public TStandInLayerDialog {
public:
  TCommandParameterPtr GetParameter() override;
};

class TNewPixelLayerForm : public TStandInLayerDialog {
public:
  TCommandParameterPtr GetParameter() override;
};

class TNewGroupLayerForm : public TStandInLayerDialog {
public:
  TCommandParameterPtr GetParameter() override;
};

class TBackgroundToLayerForm : public TStandInLayerDialog {
public:
  TCommandParameterPtr GetParameter() override;
};

class TLayerPropertiesForm : public TStandInLayerDialog {
public:
  TCommandParameterPtr GetParameter() override;
};

// A group's properties travel in the same parameter as a layer's.
class TLayerGroupPropertiesForm : public TLayerPropertiesForm {};

// The dialog class of form T for the command factory.
template <class T> TCommandDialogClass LayerDialogClass() {
  return [] { return std::unique_ptr<ICommandDialogForm>(std::make_unique<T>()); };
}
