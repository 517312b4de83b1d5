/*
 * Fills a table of static functions through which a plug-in reaches menu items by name. The
 * functions carry no context of their own, so each one finds the factory through TLiveMenuItem,
 * which the constructor sets and the destructor resets. RegisterToFilter ties a menu name to a
 * filter; the other entries turn that name back into the filter and then into the item, on each
 * call anew. Initialize brings the session that registration works with, and Clear lets go of it.
 */
#include "plugins/blocks/Velmira.PluginHost.MenuItemBlock.h"

#include "core/contracts/Velmira.Interfaces.PluginMenuItem.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"

namespace {

using TLiveMenuItem = TPluginLiveBlock<TPluginMenuItemBlockFactory>;

}  // namespace

struct TPluginMenuItemEntries {
  // Runs work with the item that the menu name stands for; `unknown` when the name is not
  // registered, its filter has no item or the menus deleted it.
  template <class TResult, class TWork>
  static TResult ItemEntry(const char* entry, const char* name, TResult unknown, TResult failure, TWork&& work) {
    return PluginBlockEntry<TPluginMenuItemBlock>(entry, failure, [&]() -> TResult {
      TPluginMenuItemBlockFactory& self = TLiveMenuItem::Get();
      QByteArray menuName;
      if (!PluginNameArgument(name, menuName))
        return unknown;
      const QByteArray filterName = self.FMenuItems->ToFilterName(menuName);
      // No item is remembered between calls, since the menu may have deleted it. The shared_ptr
      // keeps the object itself alive while work runs.
      const std::shared_ptr<IPluginMenuItem> item =
          filterName.isEmpty() ? nullptr : self.FMenuItems->GetMenuItem(filterName);
      // An empty optional from work means the item was there but did not answer. It ends in the
      // same result as an unknown name, so a failed SetCaption and an unregistered name both give
      // PLUGIN_INVALID.
      return item ? work(self, *item).value_or(unknown) : unknown;
    });
  }

  static int32_t RegisterToFilter(const char* name, const char* filterName) {
    return PluginBlockEntry<TPluginMenuItemBlock>("RegisterToFilter", PLUGIN_ERROR, [&] {
      TPluginMenuItemBlockFactory& self = TLiveMenuItem::Get();
      TPluginInterface& pluginInterface = SessionInterface(self.FSession.get());
      QByteArray menuName, filter;
      // The first test compares addresses and so refuses one pointer passed for both, two nulls
      // included. RegisterCallerDummy must stay last: the tests stop at the first refusal, so it
      // is not reached for a bad name or a filter the registry lacks.
      if (name == filterName || !PluginNameArgument(name, menuName) || !PluginNameArgument(filterName, filter) ||
          !pluginInterface.Registry().Contains(filter) || !RegisterCallerDummy(pluginInterface, menuName))
        return PLUGIN_INVALID;
      // The order is filter first, then menu name, the reverse of this entry's own parameters.
      self.FMenuItems->RegisterForFilter(filter, menuName);
      return PLUGIN_OK;
    });
  }

  static int32_t SetEnabled(const char* name, TPluginBool enabled) {
    return ItemEntry("SetEnabled", name, PLUGIN_INVALID, PLUGIN_ERROR,
                     [&](TPluginMenuItemBlockFactory&, IPluginMenuItem& item) -> std::optional<int32_t> {
                       if (!item.SetEnabled(enabled != 0))
                         return std::nullopt;
                       return PLUGIN_OK;
                     });
  }

  static TPluginBool GetEnabled(const char* name) {
    // Unknown name and failure both read as PLUGIN_FALSE, so the plug-in cannot tell them from a
    // disabled item.
    return ItemEntry("GetEnabled", name, PLUGIN_FALSE, PLUGIN_FALSE,
                     [&](TPluginMenuItemBlockFactory&, IPluginMenuItem& item) -> std::optional<TPluginBool> {
                       const std::optional<bool> enabled = item.GetEnabled();
                       if (!enabled)
                         return std::nullopt;
                       return *enabled ? PLUGIN_TRUE : PLUGIN_FALSE;
                     });
  }

  static int32_t SetCaption(const char* name, const char16_t* caption) {
    // Only a null caption is refused here; an empty one goes on to the item.
    if (!caption)
      return PLUGIN_INVALID;
    return ItemEntry("SetCaption", name, PLUGIN_INVALID, PLUGIN_ERROR,
                     [&](TPluginMenuItemBlockFactory&, IPluginMenuItem& item) -> std::optional<int32_t> {
                       if (!item.SetCaption(PluginTextArgument(caption)))
                         return std::nullopt;
                       return PLUGIN_OK;
                     });
  }

  static const char16_t* GetCaption(const char* name) {
    // The typed null lets TResult be deduced as const char16_t*; a bare nullptr would deduce
    // std::nullptr_t, which cannot hold the caption.
    const char16_t* none = nullptr;
    return ItemEntry("GetCaption", name, none, none,
                     [&](TPluginMenuItemBlockFactory& self, IPluginMenuItem& item) -> std::optional<const char16_t*> {
                       const std::optional<QString> caption = item.GetCaption();
                       if (!caption)
                         return std::nullopt;
                       // The plug-in gets a pointer from the string buffer, because caption is a
                       // local that ends with this lambda.
                       return self.FStringBuffer->New(*caption);
                     });
  }
};

TPluginMenuItemBlockFactory::TPluginMenuItemBlockFactory(std::shared_ptr<TPluginMenuItems> menuItems,
                                                         std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : FMenuItems(std::move(menuItems)), FStringBuffer(std::move(stringBuffer)) {
  // The table is complete before TLiveMenuItem names this object.
  Fill();
  TLiveMenuItem::Set(this);
}

TPluginMenuItemBlockFactory::~TPluginMenuItemBlockFactory() { TLiveMenuItem::Reset(this); }

void TPluginMenuItemBlockFactory::Fill() {
  using E = TPluginMenuItemEntries;
  FBlock.BlockVersion = 1;
  FBlock.RegisterToFilter = &E::RegisterToFilter;
  FBlock.SetEnabled = &E::SetEnabled;
  FBlock.GetEnabled = &E::GetEnabled;
  FBlock.SetCaption = &E::SetCaption;
  FBlock.GetCaption = &E::GetCaption;
}

void TPluginMenuItemBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  FSession = session;
  // BlockPtr hands out writable memory, so the version and pointers are written again for each
  // session, replacing whatever was put over them.
  Fill();
}

// Only the session is dropped. FMenuItems is not touched, so clearing removes no name
// registration.
void TPluginMenuItemBlockFactory::Clear() { FSession.reset(); }
