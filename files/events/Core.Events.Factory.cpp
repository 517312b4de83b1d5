#include "files/events/Core.Events.Factory.h"

#include <map>

namespace {
struct TRegistration {
  std::type_index Class;
  TEventsItemCreator Create;
};

// Ordered by key, so that a class registered under two keys answers the lowest one.
std::map<TEventsItemID, TRegistration>& Registry() {
  static std::map<TEventsItemID, TRegistration> registry;
  return registry;
}

constexpr TEventsItemID CommandKeys = 1000, ToolKeys = 2000, PresetKeys = 3000;
constexpr int CommandCount = int(TCommandName::CloneDocument) + 1;
constexpr int ToolEventsCount = int(TToolEventsID::Stamp) + 1;
constexpr int PresetEventsCount = int(TPresetEventsID::Gradient) + 1;

bool InItemRange(TEventsItemID key, TEventsItemID first) { return key >= first && key <= first + 999; }

// The enumeration value at key − first. Only keys of the range's own values are accepted: taking
// the low byte alone would read 1256 as the first command and 1084..1255 past the list.
template <class E>
std::optional<E> FromKey(TEventsItemID key, TEventsItemID first, int count) {
  if (key < first || key >= first + count)
    return std::nullopt;
  return static_cast<E>(key - first);
}
}  // namespace

void RegisterEventsItem(TEventsItemID key, std::type_index itemClass, TEventsItemCreator create) {
  Registry().try_emplace(key, TRegistration{itemClass, std::move(create)});
}

std::shared_ptr<TEventsItem> CreateEventsItem(TEventsItemID key) {
  const auto found = Registry().find(key);
  return found == Registry().end() ? nullptr : found->second.Create();
}

TEventsItemID GetEventsItemKey(std::type_index itemClass) {
  for (const auto& [key, registration] : Registry())
    if (registration.Class == itemClass)
      return key;
  return InvalidEventsItemID;
}

TEventsItemID GetEventsItemKey(const TEventsItem& item) { return GetEventsItemKey(typeid(item)); }

bool IsEventsKeyRegistered(TEventsItemID key) { return Registry().count(key) != 0; }

bool IsEventsItemRegistered(std::type_index itemClass) { return GetEventsItemKey(itemClass) != InvalidEventsItemID; }

TEventsItemID CommandEventsItemId(TCommandName name) { return CommandKeys + int(name); }

std::optional<TCommandName> EventsItemIdToCommandName(TEventsItemID key) {
  return FromKey<TCommandName>(key, CommandKeys, CommandCount);
}

bool IsCommandEventsItemId(TEventsItemID key) { return InItemRange(key, CommandKeys); }

TEventsItemID ToolEventsKey(TToolEventsID id) { return ToolKeys + int(id); }

std::optional<TToolEventsID> ToolEventsIDFromKey(TEventsItemID key) {
  return FromKey<TToolEventsID>(key, ToolKeys, ToolEventsCount);
}

bool IsToolEventsKey(TEventsItemID key) { return InItemRange(key, ToolKeys); }

TEventsItemID PresetEventsKey(TPresetEventsID id) { return PresetKeys + int(id); }

std::optional<TPresetEventsID> PresetEventsIDFromKey(TEventsItemID key) {
  return FromKey<TPresetEventsID>(key, PresetKeys, PresetEventsCount);
}

bool IsPresetEventsKey(TEventsItemID key) { return InItemRange(key, PresetKeys); }
