/*
 * Lets plug-ins build context menus: New makes one through the form factory, the item entries fill
 * and query it, and Free gives it up. Most entries take a pointer to the handle and go through
 * Through, while SetPopupHandler takes the handle itself. Plug-in callbacks are wrapped by
 * DlgMgrClickHandler before the menu gets them. The entries are static and find their factory
 * through the live-block registration, which the constructor makes once the table is filled.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PopupMenuSubBlock.h"

using TLivePopupMenus = TPluginLiveBlock<TPluginDlgMgrPopupMenuBlockFactory>;

struct TPluginDlgMgrPopupMenuEntries {
  using TFactory = TPluginDlgMgrPopupMenuBlockFactory;

  // The entries that read the menu's handle through a pointer; a null pointer fails.
  template <class TResult, class TWork>
  static TResult Through(const char* entry, void** handle, TResult failure, TWork&& work) noexcept {
    // The explicit TResult return type converts whatever the work returns to the type of the
    // failure value, so both outcomes have one type.
    return DlgMgrEntry<TFactory>(entry, failure, [&](TFactory& self) -> TResult {
      // Has to come before the next line, which dereferences the pointer.
      RequireHandlePointer(handle);
      return work(*RequireControl<IPluginPopupMenu>(self.Session(), *handle));
    });
  }

  static TPluginBool New(void** handle, void* form) noexcept {
    // The first lambda makes the menu and the second would set it up; a menu needs no set-up, so
    // that one is empty. Raising in the first for a missing form factory makes New fail.
    return DlgMgrNew<TFactory>(
        handle, form,
        [](TFactory& self) {
          if (!self.FFormFactory)
            throw EVelmiraError(QStringLiteral("No form factory is registered"));
          return self.FFormFactory->CreatePopupMenu();
        },
        [](IPluginPopupMenu&) {});
  }
  static TPluginBool Free(void** handle) noexcept { return DlgMgrFree<TFactory, IPluginPopupMenu>(handle); }
  static int32_t AddMenuItem(void** handle, const char16_t* caption, TDlgMgrEventProc proc) noexcept {
    // Failure is -1 here and for separators, which keeps it apart from 0.
    return Through("AddMenuItem", handle, int32_t(-1), [&](IPluginPopupMenu& menu) {
      return menu.AddEntry(PluginTextArgument(caption), DlgMgrClickHandler(proc));
    });
  }
  static int32_t AddMenuSeparator(void** handle) noexcept {
    return Through("AddMenuSeparator", handle, int32_t(-1), [](IPluginPopupMenu& menu) { return menu.AddSeparator(); });
  }
  static int32_t GetMenuItemCount(void** handle) noexcept {
    // Failure gives 0, so the answer alone does not tell an empty menu from a bad handle.
    return Through("GetMenuItemCount", handle, int32_t(0), [](IPluginPopupMenu& menu) { return menu.GetCount(); });
  }
  static TPluginBool GetMenuItemEnabled(void** handle, int32_t index) noexcept {
    // PLUGIN_FALSE means either that the item is disabled or that the call failed;
    // GetMenuItemVisible shares this double meaning.
    return Through("GetMenuItemEnabled", handle, PLUGIN_FALSE,
                   [&](IPluginPopupMenu& menu) { return DlgMgrBool(menu.GetEnabled(index)); });
  }
  static TPluginBool SetMenuItemEnabled(void** handle, int32_t index, TPluginBool value) noexcept {
    return Through("SetMenuItemEnabled", handle, PLUGIN_FALSE, [&](IPluginPopupMenu& menu) {
      // The plug-in's integer flag becomes a bool here: 0 disables and any other value enables.
      menu.SetEnabled(index, value != 0);
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool GetMenuItemVisible(void** handle, int32_t index) noexcept {
    return Through("GetMenuItemVisible", handle, PLUGIN_FALSE,
                   [&](IPluginPopupMenu& menu) { return DlgMgrBool(menu.GetVisible(index)); });
  }
  static TPluginBool SetMenuItemVisible(void** handle, int32_t index, TPluginBool value) noexcept {
    return Through("SetMenuItemVisible", handle, PLUGIN_FALSE, [&](IPluginPopupMenu& menu) {
      menu.SetVisible(index, value != 0);
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool SetPopupHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    // The handle arrives by value here, so Through does not fit: it would dereference the handle
    // as though it pointed to another one.
    return DlgMgrControlEntry<TFactory, IPluginPopupMenu>("SetPopupHandler", handle, PLUGIN_FALSE,
                                                          [&](IPluginPopupMenu& menu, TFactory&) {
                                                            menu.SetPopupHandler(DlgMgrClickHandler(proc));
                                                            return PLUGIN_TRUE;
                                                          });
  }
};

TPluginDlgMgrPopupMenuBlockFactory::TPluginDlgMgrPopupMenuBlockFactory(TPluginDlgMgrSession& session,
                                                                       std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrPopupMenuEntries;
  // The order must match the fields of TPluginDlgMgrPopupMenuBlock, since entries of equal
  // signature, such as the Enabled and Visible pairs, could be swapped without a compile error.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::AddMenuItem,
            &E::AddMenuSeparator,
            &E::GetMenuItemCount,
            &E::GetMenuItemEnabled,
            &E::SetMenuItemEnabled,
            &E::GetMenuItemVisible,
            &E::SetMenuItemVisible,
            &E::SetPopupHandler};
  // Comes after the table and FFormFactory are set, as New reads that member through the
  // registration.
  TLivePopupMenus::Set(this);
}

// Withdraws the registration before FFormFactory is released, which happens after this body.
TPluginDlgMgrPopupMenuBlockFactory::~TPluginDlgMgrPopupMenuBlockFactory() { TLivePopupMenus::Reset(this); }
