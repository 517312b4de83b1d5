/*
 * Tells the types registry which class stands behind each interface of the plug-in host. The
 * services are registered under types of their own as singletons, whereas the block factories all
 * share IPluginHostBlock and are told apart by a name. RegisterPluginsTypes runs both groups,
 * services first. The contract headers supply in full the interfaces that block headers may only
 * forward-declare, as the dialog manager's header does with IDialogs.
 */
#include "plugins/registration/Velmira.PluginHost.Registration.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PluginAboutForm.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PreferencesPlugin.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.Selection.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/Velmira.PluginHost.h"
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.h"
#include "plugins/blocks/Velmira.PluginHost.ConvertBlock.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.h"
#include "plugins/blocks/Velmira.PluginHost.DialogsBlock.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.h"
#include "plugins/blocks/Velmira.PluginHost.ExifBlock.h"
#include "plugins/blocks/Velmira.PluginHost.FileOpenSaveBlockBlock.h"
#include "plugins/blocks/Velmira.PluginHost.FontsBlock.h"
#include "plugins/blocks/Velmira.PluginHost.GuidesBlock.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"
#include "plugins/blocks/Velmira.PluginHost.LanguageBlock.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.h"
#include "plugins/blocks/Velmira.PluginHost.MemoryBlock.h"
#include "plugins/blocks/Velmira.PluginHost.MenuItemBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "plugins/blocks/Velmira.PluginHost.NotificationDialogBlock.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.h"
#include "plugins/blocks/Velmira.PluginHost.PreferencesPageBlock.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionBlock.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.h"
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.h"
#include "plugins/blocks/Velmira.PluginHost.UIAutomationBlock.h"

// Singletons matter here because these objects carry state that several users must see alike: a
// block factory and the host that ask for the same interface have to meet in one object. Dropping
// AsSingleton from a line would still compile but could give each user its own copy.
void RegisterPluginHostTypes() {
  TTypesRegistry::Add<IPluginHostSession, TPluginHostSession>().AsSingleton();
  TTypesRegistry::Add<IPluginHostUndo, TPluginHostUndo>().AsSingleton();
  TTypesRegistry::Add<IPluginHostSelection, TPluginHostSelection>().AsSingleton();
  TTypesRegistry::Add<IPluginHostFilterData, TPluginHostFilterData>().AsSingleton();
  TTypesRegistry::Add<IFilterSettingsCheck, TPluginHostFilterSettingsCheck>().AsSingleton();
  // The dialog manager's factory names this interface in its Inject list and passes the buffer on
  // to its sub-blocks. With one buffer, the texts returned to plug-ins are kept in one place under
  // one rule of lifetime.
  TTypesRegistry::Add<IPluginHostStringBuffer, TPluginHostStringBuffer>().AsSingleton();
  // Registered under its own class, as there is no separate interface: users ask for the concrete
  // type. TPluginHostHandles below is handled the same way.
  TTypesRegistry::Add<TPluginMenuItems, TPluginMenuItems>().AsSingleton();
  TTypesRegistry::Add<IPluginHostBlockHelper, TPluginHostBlockHelper>().AsSingleton();
  TTypesRegistry::Add<TPluginHostHandles, TPluginHostHandles>().AsSingleton();
  // From here to the settings storage line come helpers that pair with block factories registered
  // below. A helper is shared, while its factory is found through IPluginHostBlock; a new block
  // with a helper needs a line in both functions.
  TTypesRegistry::Add<IPluginDocumentBlockHelper, TPluginDocumentBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPluginLayerBlockHelper, TPluginLayerBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPluginSelectionChannelBlockHelper, TPluginSelectionChannelBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPluginDataAccessBlockHelper, TPluginDataAccessBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPixelFetcherBlockHelper, TPixelFetcherBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPluginAreaIteratorBlockHelper, TPluginAreaIteratorBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPluginSettingsStorageBlockHelper, TPluginSettingsStorageBlockHelper>().AsSingleton();
  TTypesRegistry::Add<IPluginHost, TPluginHost>().AsSingleton();
}

// All lines use the same interface, so the name is what tells one registration from another: each
// must be unique, and here each repeats the class name exactly. When a class is renamed the
// compiler checks the template argument but not the text. The sequence is meaningful and does not
// follow the block ids, so lines should not be sorted. Unlike the services, these carry no
// AsSingleton.
void RegisterPluginHostBlocks() {
  TTypesRegistry::Add<IPluginHostBlock, TPluginLanguageBlockFactory>(QStringLiteral("TPluginLanguageBlockFactory"));
  // Two similar names meet here: IPluginHostBlock is the interface shared by all these factories,
  // while TPluginHostBlock in the plug-in header is the record of block 1000 alone.
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostBlockFactory>(QStringLiteral("TPluginHostBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginDocumentBlockFactory>(QStringLiteral("TPluginDocumentBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginDialogsBlockFactory>(QStringLiteral("TPluginDialogsBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginMemoryBlockFactory>(QStringLiteral("TPluginMemoryBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostLayerBlockFactory>(QStringLiteral("TPluginHostLayerBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostDataAccessBlockFactory>(
      QStringLiteral("TPluginHostDataAccessBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginMenuItemBlockFactory>(QStringLiteral("TPluginMenuItemBlockFactory"));
  // This factory takes the dialogs service, the string buffer and every registered form factory
  // through its constructor. It picks the form factory there and then, so one registered after the
  // block was built does not reach that instance. Its id is 9999, yet it stands ninth in the list,
  // ahead of blocks with far lower ids.
  TTypesRegistry::Add<IPluginHostBlock, TPluginDlgMgrBlockFactory>(QStringLiteral("TPluginDlgMgrBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginConvertBlockFactory>(QStringLiteral("TPluginConvertBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginGuidesBlockFactory>(QStringLiteral("TPluginGuidesBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginSelectionBlockFactory>(QStringLiteral("TPluginSelectionBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostPixelFetcherBlockFactory>(
      QStringLiteral("TPluginHostPixelFetcherBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginAreaIteratorBlockFactory>(
      QStringLiteral("TPluginAreaIteratorBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostSelectionChannelBlockFactory>(
      QStringLiteral("TPluginHostSelectionChannelBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginSettingsStorageBlockFactory>(
      QStringLiteral("TPluginSettingsStorageBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginNotificationDialogBlockFactory>(
      QStringLiteral("TPluginNotificationDialogBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginPreferencesPageBlockFactory>(
      QStringLiteral("TPluginPreferencesPageBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginUIAutomationBlockFactory>(
      QStringLiteral("TPluginUIAutomationBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginFontsBlockFactory>(QStringLiteral("TPluginFontsBlockFactory"));
  TTypesRegistry::Add<IPluginHostBlock, TPluginHostFileOpenSaveBlockFactory>(
      QStringLiteral("TPluginHostFileOpenSaveBlockFactory"));
  // A further block needs its header included above and a line here with its class name as text.
  // Added at the end, it leaves the order of the present ones unchanged.
  TTypesRegistry::Add<IPluginHostBlock, TPluginExifBlockFactory>(QStringLiteral("TPluginExifBlockFactory"));
}

// The single entry point for the layer. A new group of plug-in registrations belongs in one of the
// two functions it calls, so that callers need no change.
void RegisterPluginsTypes() {
  // The services go first because the block factories are built from them, as the dialog manager's
  // is from the string buffer.
  RegisterPluginHostTypes();
  RegisterPluginHostBlocks();
}
