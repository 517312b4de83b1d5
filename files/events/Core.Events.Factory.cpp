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

bool InRange(TEventsItemID key, TEventsItemID first) { return key >= first && key <= first + 999; }

// The enumeration value whose ordinal is the low byte of key − first; none past its last value.
template <class E>
std::optional<E> FromLowByte(TEventsItemID key, TEventsItemID first, int count) {
  const int ordinal = (key - first) & 0xFF;
  if (ordinal >= count)
    return std::nullopt;
  return static_cast<E>(ordinal);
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
  return FromLowByte<TCommandName>(key, CommandKeys, CommandCount);
}

bool IsCommandEventsItemId(TEventsItemID key) { return InRange(key, CommandKeys); }

TEventsItemID ToolEventsKey(TToolEventsID id) { return ToolKeys + int(id); }

std::optional<TToolEventsID> ToolEventsIDFromKey(TEventsItemID key) {
  return FromLowByte<TToolEventsID>(key, ToolKeys, ToolEventsCount);
}

bool IsToolEventsKey(TEventsItemID key) { return InRange(key, ToolKeys); }

TEventsItemID PresetEventsKey(TPresetEventsID id) { return PresetKeys + int(id); }

std::optional<TPresetEventsID> PresetEventsIDFromKey(TEventsItemID key) {
  return FromLowByte<TPresetEventsID>(key, PresetKeys, PresetEventsCount);
}

bool IsPresetEventsKey(TEventsItemID key) { return InRange(key, PresetKeys); }
