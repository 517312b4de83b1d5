/*
 * Gathers the palettes' separate registration functions behind one call, so startup code depends
 * on a single entry point. The quick info step, for instance, puts its service and frame access
 * into the types registry. A further palette joins by including its header and adding its call to
 * the list.
 */
#include "ui/palettes/Velmira.Palettes.Registration.h"

#include "ui/palettes/ButtonsFrameUnit.h"
#include "ui/palettes/ColorSetFrameUnit.h"
#include "ui/palettes/ColorsFrameUnit.h"
#include "ui/palettes/EventLogFrameUnit.h"
#include "ui/palettes/HistoryFrameUnit.h"
#include "ui/palettes/InfoFrameUnit.h"
#include "ui/palettes/LayersFrameUnit.Registration.h"
#include "ui/palettes/NavigatorFrameUnit.h"
#include "ui/palettes/SelectionsFrameUnit.h"
#include "ui/palettes/TextFrameUnit.h"
#include "ui/palettes/ToolsFrameUnit.h"
#include "ui/palettes/Velmira.QuickInfo.h"

void RegisterPalettesTypes() {
  RegisterButtonsFrameTypes();
  RegisterToolsFrameTypes();
  RegisterColorsFrameTypes();
  RegisterHistoryFrameTypes();
  RegisterLayersPaletteTypes();
  RegisterQuickInfoTypes();
  RegisterEventLogFrameTypes();
  RegisterInfoFrameTypes();
  RegisterNavigatorFrameTypes();
  RegisterTextFrameTypes();
  RegisterSelectionsFrameTypes();
  RegisterColorSetFrameTypes();
}
