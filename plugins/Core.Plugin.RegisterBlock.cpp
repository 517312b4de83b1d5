/*
 * Turns the registration calls of a plug-in into registry items. Each C entry runs through
 * Guarded, which finds the live factory and converts exceptions into error codes; the entries that
 * create items then share RegisterItem. The module path and properties come from the loader's
 * current library, not from the arguments, so items can be added only while a library is being
 * called. A plug-in calls SetProperties first, then registers its items, and only then attaches
 * selectors or an About caption to them by name.
 */
#include "plugins/Core.Plugin.RegisterBlock.h"

#include "core/Core.Logging.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.Strings.h"

#include <algorithm>

using TLogRegister = TLog<TPluginRegisterBlock>;

namespace {

// The entries are plain C functions without an object argument and reach the factory through this
// pointer.
TPluginRegisterBlockFactory* RegisterBlockInstance = nullptr;

// Runs an entry's work; no exception may cross into plug-in code.
template <class F>
int32_t Guarded(const char* entry, F work) {
  // The answers differ: PLUGIN_INVALID when no factory is alive, PLUGIN_ERROR when the work raised
  // an exception, otherwise whatever the work returned.
  try {
    if (!RegisterBlockInstance)
      return PLUGIN_INVALID;
    return work(*RegisterBlockInstance);
  } catch (const std::exception& e) {
    TLogRegister::Error(e, entry);
  } catch (...) {
    TLogRegister::Error("%s: unknown exception", entry);
  }
  return PLUGIN_ERROR;
}

QString Describe(TPluginNameError error) {
  switch (error) {
  case TPluginNameError::Missing:
    return QStringLiteral("no name");
  case TPluginNameError::TooLong:
    return QStringLiteral("a name longer than %1 bytes").arg(MaxPluginStringLength);
  case TPluginNameError::NotUtf8:
    return QStringLiteral("a name that is not UTF-8");
  case TPluginNameError::None:
    break;
  }
  return {};
}

// The name, or a logged refusal.
bool AcceptName(const char* entry, const char* name, QByteArray& out) {
  // The raw name is printed on refusal, because `out` need not hold anything usable then.
  const TPluginNameError error = ReadPluginName(name, out);
  if (error == TPluginNameError::None)
    return true;
  TLogRegister::Warning("%s: refused %s (%s)", entry, Describe(error), PrintablePluginName(name));
  return false;
}

// Expects a name that AcceptName has already passed, as it is quoted in the log. The limit counts
// UTF-16 units here but bytes for names, so a character outside the basic plane uses two units of
// a text and four bytes of a name.
bool AcceptText(const char* entry, const QByteArray& name, const char16_t* text, QString& out) {
  if (ReadPluginText(text, out))
    return true;
  TLogRegister::Warning("%s: refused %s, whose text is longer than %d units", entry, PrintablePluginName(name),
                        MaxPluginStringLength);
  return false;
}

}  // namespace

// The arguments of one registration, with two pairs of a text and the slot it fills. The pointers
// belong to the plug-in, so the record must not outlive the call.
struct TPluginRegisterBlockFactory::TRegistration {
  const char* Entry;
  const char* Name;
  TPluginKind Kind;
  TPluginEntry FirstEntry;
  const char16_t* FirstText;
  TPluginEntry SecondEntry;
  const char16_t* SecondText;
  TPluginColorModes ColorModes;
  TPluginFeatures Features;
};

TPluginRegisterBlockFactory::TPluginRegisterBlockFactory(TPluginBlocks& blocks, TPluginRegistry& registry,
                                                         TPluginLoader& loader)
    : FRegistry(registry), FLoader(loader), FBlock{} {
  FBlock.BlockVersion = 3;
  FBlock.SetProperties = &SetProperties;
  FBlock.RegisterFilter = &RegisterFilter;
  FBlock.RegisterAbout = &RegisterAbout;
  FBlock.RegisterDummy = &RegisterDummy;
  FBlock.RegisterFileLoader = &RegisterFileLoader;
  FBlock.RegisterFileSaver = &RegisterFileSaver;
  FBlock.RegisterToSelector = &RegisterToSelector;
  blocks.Add(PLUGIN_BLOCK_REGISTER, &FBlock);
  // Links the block directly into the main block, which works only if the main block is already in
  // the table; its factory therefore has to be constructed first.
  if (auto* main = static_cast<TPluginMainBlock*>(blocks.GetBlockPtr(PLUGIN_BLOCK_MAIN)))
    main->RegisterBlock = &FBlock;
  RegisterBlockInstance = this;
}

TPluginRegisterBlockFactory::~TPluginRegisterBlockFactory() {
  // A factory constructed later has taken over the pointer, and destroying the older one must not
  // disconnect it.
  if (RegisterBlockInstance == this)
    RegisterBlockInstance = nullptr;
}

// All checks come before the item is built, so a refused registration leaves the registry
// unchanged. The name is checked first because the later checks look it up or log it.
int32_t TPluginRegisterBlockFactory::RegisterItem(const TRegistration& r) {
  QByteArray name;
  if (!AcceptName(r.Entry, r.Name, name))
    return PLUGIN_INVALID;
  if (std::find(FBlacklist.begin(), FBlacklist.end(), name) != FBlacklist.end()) {
    TLogRegister::Warning("%s: refused the reserved name %s", r.Entry, PrintablePluginName(name));
    return PLUGIN_INVALID;
  }
  if (FRegistry.Contains(name)) {
    TLogRegister::Warning("%s: %s is already registered", r.Entry, PrintablePluginName(name));
    return PLUGIN_INVALID;
  }
  const TPluginLoaderCurrent& current = FLoader.Current();
  // Only a library being asked to register has a module the item could name.
  if (current.FModule.isEmpty()) {
    TLogRegister::Warning("%s: refused %s outside a registration call", r.Entry, PrintablePluginName(name));
    return PLUGIN_INVALID;
  }
  // Indexed by TPluginEntry. The two slots of a registration must differ, or the second text would
  // replace the first; slots not named stay empty.
  TPluginEntries entries;
  if (!AcceptText(r.Entry, name, r.FirstText, entries[static_cast<size_t>(r.FirstEntry)]) ||
      !AcceptText(r.Entry, name, r.SecondText, entries[static_cast<size_t>(r.SecondEntry)]))
    return PLUGIN_INVALID;
  // The properties are those set up to this moment: Load restarts them at 0, and a later
  // SetProperties does not reach items already added. The selectors start empty and are filled by
  // RegisterToSelector.
  auto item = std::make_unique<TPluginRegistryItem>(name, current.FModule, r.Kind,
                                                    ToPluginProperties(static_cast<uint32_t>(current.FProperties)),
                                                    TPluginSelectors(), r.ColorModes, r.Features, entries);
  return FRegistry.Add(item) ? PLUGIN_OK : PLUGIN_INVALID;
}

int32_t TPluginRegisterBlockFactory::SetProperties(int32_t properties) {
  return Guarded("SetProperties", [&](TPluginRegisterBlockFactory& self) {
    TPluginLoaderCurrent& current = self.FLoader.Current();
    // The raw mask is kept for the items registered after this call, while the permanent state of
    // the library itself changes at once. Each call replaces the previous mask, so a second one
    // without the Permanent bit withdraws it.
    current.FProperties = properties;
    if (ToPluginProperties(static_cast<uint32_t>(properties)).Contains(TPluginProperty::Permanent))
      current.SetPermanent();
    else
      current.ResetPermanent();
    return PLUGIN_OK;
  });
}

int32_t TPluginRegisterBlockFactory::RegisterFilter(const char* name, const char16_t* menuPath,
                                                    const char16_t* menuCaption, uint32_t colorModes) {
  return Guarded("RegisterFilter", [&](TPluginRegisterBlockFactory& self) {
    // A filter is the only kind registered here that states its own colour modes; the others pass
    // all of them.
    return self.RegisterItem({"RegisterFilter", name, TPluginKind::Filter, TPluginEntry::MenuPath, menuPath,
                              TPluginEntry::MenuItem, menuCaption, ToPluginColorModes(colorModes),
                              TPluginFeatures()});
  });
}

int32_t TPluginRegisterBlockFactory::RegisterFileLoader(const char* name, const char16_t* description,
                                                        const char16_t* extension) {
  return Guarded("RegisterFileLoader", [&](TPluginRegisterBlockFactory& self) {
    return self.RegisterItem({"RegisterFileLoader", name, TPluginKind::FileOpen, TPluginEntry::FileDescription,
                              description, TPluginEntry::FileExtension, extension, AllPluginColorModes(),
                              TPluginFeatures()});
  });
}

int32_t TPluginRegisterBlockFactory::RegisterFileSaver(const char* name, const char16_t* description,
                                                       const char16_t* extension, uint32_t features) {
  return Guarded("RegisterFileSaver", [&](TPluginRegisterBlockFactory& self) {
    // Savers alone pass a feature mask; the other kinds register with an empty set.
    return self.RegisterItem({"RegisterFileSaver", name, TPluginKind::FileSave, TPluginEntry::FileDescription,
                              description, TPluginEntry::FileExtension, extension, AllPluginColorModes(),
                              ToPluginFeatures(features)});
  });
}

int32_t TPluginRegisterBlockFactory::RegisterDummy(const char* name) {
  return Guarded("RegisterDummy", [&](TPluginRegisterBlockFactory& self) {
    // A dummy has no texts, yet RegisterItem expects two pairs, so two different slots are given
    // null.
    return self.RegisterItem({"RegisterDummy", name, TPluginKind::Dummy, TPluginEntry::MenuItem, nullptr,
                              TPluginEntry::MenuPath, nullptr, AllPluginColorModes(), TPluginFeatures()});
  });
}

int32_t TPluginRegisterBlockFactory::RegisterAbout(const char* name, const char16_t* menuCaption) {
  return Guarded("RegisterAbout", [&](TPluginRegisterBlockFactory& self) {
    QByteArray key;
    QString caption;
    if (!AcceptName("RegisterAbout", name, key))
      return PLUGIN_INVALID;
    // The item has to be registered already; RegisterAbout adds to it and never creates one.
    TPluginRegistryItem* item = self.FRegistry.Get(key);
    if (!item || !AcceptText("RegisterAbout", key, menuCaption, caption))
      return PLUGIN_INVALID;
    QString& about = item->FEntries[static_cast<size_t>(TPluginEntry::About)];
    // The first caption that is not empty stays. After "About A", a call with "About B" still
    // answers PLUGIN_OK but changes nothing.
    if (about.isEmpty())
      about = caption;
    return PLUGIN_OK;
  });
}

int32_t TPluginRegisterBlockFactory::RegisterToSelector(const char* name, int32_t selector) {
  return Guarded("RegisterToSelector", [&](TPluginRegisterBlockFactory& self) {
    QByteArray key;
    if (!AcceptName("RegisterToSelector", name, key))
      return PLUGIN_INVALID;
    TPluginRegistryItem* item = self.FRegistry.Get(key);
    // Selectors are delivered only to libraries that stay loaded, so the item must have been
    // registered while the Permanent property was set.
    if (!item || !item->FProperties.Contains(TPluginProperty::Permanent))
      return PLUGIN_INVALID;
    // Every selector a plug-in may subscribe to has to be listed here; one left out is answered
    // with PLUGIN_NOT_AVAILABLE even if SelectorNumber knows it.
    static constexpr TPluginSelector Selectors[] = {TPluginSelector::HostStart, TPluginSelector::HostQuit,
                                                    TPluginSelector::DocumentActivated,
                                                    TPluginSelector::DocumentAllClosed,
                                                    TPluginSelector::DocumentChanged, TPluginSelector::HostShow};
    for (TPluginSelector s : Selectors) {
      if (TPluginLoader::SelectorNumber(s) == selector) {
        item->FSelectors.Include(s);
        return PLUGIN_OK;
      }
    }
    // Tells a plug-in that the name was fine but this host has no such selector, unlike
    // PLUGIN_INVALID above.
    return PLUGIN_NOT_AVAILABLE;
  });
}
