#include "plugins/registration/Velmira.PluginHost.Registration.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.Selection.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/Velmira.PluginHost.h"
#include "plugins/blocks/Velmira.PluginHost.FileOpenSaveBlockBlock.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"
#include "plugins/blocks/Velmira.PluginHost.LanguageBlock.h"

void RegisterPluginHostTypes() {
  TTypesRegistry::Add<IPluginHostSession, TPluginHostSession>().AsSingleton();
  TTypesRegistry::Add<IPluginHostUndo, TPluginHostUndo>().AsSingleton();
  TTypesRegistry::Add<IPluginHostSelection, TPluginHostSelection>().AsSingleton();
  TTypesRegistry::Add<IPluginHostFilterData, TPluginHostFilterData>().AsSingleton();
  TTypesRegistry::Add<IPluginHostStringBuffer, TPluginHostStringBuffer>().AsSingleton();
  TTypesRegistry::Add<TPluginMenuItems, TPluginMenuItems>().AsSingleton();
  TTypesRegistry::Add<IPluginHostBlockHelper, TPluginHostBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPluginHost, TPluginHost>().AsSingleton();
}

void RegisterPluginHostBlocks() {
  // The blocks of later parts of the host take their places in this order: document (1007)
  // after the host block; dialogs (1002), memory (1005), layer (1008), data access (1009),
  // menu item (1006), dialog manager (9999), convert (4012), guides (1012), selection
  // (1010), pixel fetcher (4006), area iterator (4002), selection channel (1013), settings
  // storage (4004), notification dialog (4003), preferences page (4010), UI automation
  // (4014), fonts (4015) and Exif (9998) after the file open/save block.
  TTypesRegistry::Add<IPluginHostBlock, TPluginLanguageBlockFactory>(QStringLiteral("TPluginLanguageBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostBlockFactory>(QStringLiteral("TPluginHostBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostFileOpenSaveBlockFactory>(
      QStringLiteral("TPluginHostFileOpenSaveBlockFactory"));
}
