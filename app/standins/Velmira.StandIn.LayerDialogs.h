#pragma once
// Stand-ins for the layer dialogs that the layers palette opens through the command factory,
// until the layer dialogs are built: each confirms at once and hands over the parameter its
// dialog would propose for the active document of the program's documents service (the new
// layer's or copy's default name, the active layer's own properties). Without a documents
// service or an active layer the parameter names no layer, and the command refuses it.

#include "core/contracts/Velmira.Interfaces.LayerDialogs.h"

namespace StandIn {

class TStandInLayerDialogs : public ILayerDialogs {
public:
  TCommandDialogClass DialogClass(TLayerDialogKind kind) const override;
};

} // namespace StandIn

void RegisterStandInLayerDialogsTypes();
