#pragma once
// The process-wide table from events key to item class, and the keys' three ranges: command
// parameters (1000 + command), tool operations (2000 + operation), presets (3000 + preset).
// Classes are registered by the modules' registration functions before any other thread
// starts; afterwards the table is only read, so it takes no lock.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Item.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

using TEventsItemID = int32_t;
inline constexpr TEventsItemID InvalidEventsItemID = -1;

using TEventsItemCreator = std::function<std::shared_ptr<TEventsItem>()>;

// Adds the class under the key; a key that is taken keeps its first class.
void RegisterEventsItem(TEventsItemID key, std::type_index itemClass, TEventsItemCreator create);

template <class T>
void RegisterEventsItem(TEventsItemID key) {
  RegisterEventsItem(key, typeid(T), [] { return NewEventsItem<T>(); });
}

// A new item of the key's class with its defaults; null for an unknown key.
std::shared_ptr<TEventsItem> CreateEventsItem(TEventsItemID key);
// The lowest key registered for exactly this class (a derived class does not match its
// base's key); InvalidEventsItemID when there is none.
TEventsItemID GetEventsItemKey(std::type_index itemClass);
TEventsItemID GetEventsItemKey(const TEventsItem& item);
bool IsEventsKeyRegistered(TEventsItemID key);
bool IsEventsItemRegistered(std::type_index itemClass);

TEventsItemID CommandEventsItemId(TCommandName name);
// The command at key − 1000; none for keys outside 1000..1083.
std::optional<TCommandName> EventsItemIdToCommandName(TEventsItemID key);
bool IsCommandEventsItemId(TEventsItemID key);

TEventsItemID ToolEventsKey(TToolEventsID id);
std::optional<TToolEventsID> ToolEventsIDFromKey(TEventsItemID key);
bool IsToolEventsKey(TEventsItemID key);

TEventsItemID PresetEventsKey(TPresetEventsID id);
std::optional<TPresetEventsID> PresetEventsIDFromKey(TEventsItemID key);
bool IsPresetEventsKey(TEventsItemID key);
