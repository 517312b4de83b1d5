/*
 * Runs the registration functions of all layers in a single fixed order, from the foundation up to
 * the application shell. VelmiraMain calls it once the folders are initialized and before it
 * bootstraps the container, so the registrations are in place when the first service is resolved.
 */
#include "app/Velmira.Modules.h"

#include "app/Velmira.App.Registration.h"
#include "commands/Velmira.Commands.Registration.h"
#include "core/Velmira.Foundation.Registration.h"
#include "files/events/Core.Events.Registration.h"
#include "files/plugins/Core.VMD.InternalPlugin.Registration.h"
#include "files/recording/Velmira.Events.Registration.h"
#include "paintcore/facade/Core.PaintCore.Registration.h"
#include "platform/Velmira.Platform.Registration.h"
#include "plugins/registration/Velmira.PluginHost.Registration.h"
#include "presets/Velmira.Presets.Registration.h"
#include "tools/Velmira.Tools.Registration.h"
#include "tools/view/Velmira.Tools.View.Registration.h"
#include "ui/controls/Velmira.Controls.Registration.h"
#include "ui/dialogs/Velmira.DialogsLayer.Registration.h"
#include "ui/docking/Velmira.Docking.Registration.h"
#include "ui/mainwindow/MainformUnit.Registration.h"
#include "ui/panels/Velmira.PalettesLayer.Registration.h"
#include "ui/presetmanager/Velmira.PresetManager.Registration.h"

// The sequence is part of the behaviour, not just tidiness: moving a call can change which of
// several registered implementations is asked first, as with the executors below.
void RegisterModules() {
  RegisterFoundationTypes();
  RegisterEventsTypes();
  RegisterPaintCoreLayerTypes();
  RegisterPresetsLayerTypes();
  RegisterPluginsTypes();
  RegisterVMDPluginTypes();
  RegisterControlsTypes();
  RegisterToolsLayerTypes();
  RegisterToolsViewTypes();
  // The recording builds on the files alone; it follows the tools so that the events player
  // asks the tools' executors before its own.
  RegisterRecordingTypes();
  RegisterCommandsTypes();
  RegisterDockingTypes();
  RegisterPalettesLayerTypes();
  RegisterMainWindowTypes();
  RegisterDialogsLayerTypes();
  RegisterPresetManagerTypes();
  RegisterPlatformTypes();
  // Last, because the shell's services and start-up tasks build on the layers registered above.
  RegisterAppTypes();
}
