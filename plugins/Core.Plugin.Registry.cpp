#include "plugins/Core.Plugin.Registry.h"

#include <atomic>

namespace {

std::atomic<int32_t> ItemCounter{0};

int32_t NextItemID() {
  return ItemCounter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

TPluginColorModes ToPluginColorModes(uint32_t mask) {
  return TPluginColorModes::FromBits(static_cast<uint8_t>(mask & 0xFF));
}

TPluginFeatures ToPluginFeatures(uint32_t mask) {
  return TPluginFeatures::FromBits(static_cast<uint8_t>(mask & PluginFeaturesMask));
}

TPluginProperties ToPluginProperties(uint32_t mask) {
  return TPluginProperties::FromBits(static_cast<uint8_t>(mask & PluginPropertiesMask));
}

TPluginColorModes AllPluginColorModes() {
  return TPluginColorModes::FromBits(0xFF);
}

TPluginFeatures AllPluginFeatures() {
  return TPluginFeatures::FromBits(PluginFeaturesMask);
}

TPluginEntries FilterPluginEntries(const QString& menuPath, const QString& menuCaption) {
  TPluginEntries entries;
  entries[static_cast<size_t>(TPluginEntry::MenuItem)] = menuCaption;
  entries[static_cast<size_t>(TPluginEntry::MenuPath)] = menuPath;
  return entries;
}

TPluginEntries FileFormatPluginEntries(const QString& description, const QString& extension) {
  TPluginEntries entries;
  entries[static_cast<size_t>(TPluginEntry::FileDescription)] = description;
  entries[static_cast<size_t>(TPluginEntry::FileExtension)] = extension;
  return entries;
}

// ====================================================================================
// TPluginRegistryItem

TPluginRegistryItem::TPluginRegistryItem() : FID(NextItemID()) {}

TPluginRegistryItem::TPluginRegistryItem(const TPluginRegistryItem& other)
    : FID(NextItemID()),
      FName(other.FName),
      FModule(other.FModule),
      FKind(other.FKind),
      FProperties(other.FProperties),
      FSelectors(other.FSelectors),
      FColorModes(other.FColorModes),
      FFeatures(other.FFeatures),
      FEntries(other.FEntries) {}

TPluginRegistryItem::TPluginRegistryItem(const QByteArray& name, const QString& libraryPath, TPluginKind kind,
                                         TPluginProperties properties, TPluginSelectors selectors,
                                         TPluginColorModes colorModes, TPluginFeatures features,
                                         const TPluginEntries& entries)
    : FID(NextItemID()),
      FName(name),
      FModule{TPluginModuleVerb::Lib, libraryPath},
      FKind(kind),
      FProperties(properties),
      FSelectors(selectors),
      FColorModes(colorModes),
      FFeatures(features),
      FEntries(entries) {}

TPluginRegistryItem::TPluginRegistryItem(const QByteArray& name, TPluginEntryPoint function, TPluginKind kind,
                                         TPluginProperties properties, TPluginSelectors selectors,
                                         TPluginColorModes colorModes, TPluginFeatures features,
                                         const TPluginEntries& entries)
    : TPluginRegistryItem(name, QString(), kind, properties, selectors, colorModes, features, entries) {
  FModule.Verb = TPluginModuleVerb::Func;
  FModule.Path = QString::number(reinterpret_cast<quint64>(function));
}

TPluginRegistryItem::~TPluginRegistryItem() = default;

// ====================================================================================
// TPluginRegistry

TPluginRegistry::TPluginRegistry() = default;
TPluginRegistry::~TPluginRegistry() = default;

bool TPluginRegistry::Add(std::unique_ptr<TPluginRegistryItem>& item) {
  if (!item || FItems.contains(item->FName))
    return false;
  FItems.emplace(item->FName, item.get());
  FOrder.push_back(std::move(item));
  return true;
}

TPluginRegistryItem* TPluginRegistry::Get(const QByteArray& name) const {
  auto it = FItems.find(name);
  return it == FItems.end() ? nullptr : it->second;
}

bool TPluginRegistry::Contains(const QByteArray& name) const {
  return FItems.contains(name);
}

std::vector<TPluginRegistryItem*> TPluginRegistry::GetItems() const {
  std::vector<TPluginRegistryItem*> items;
  items.reserve(FOrder.size());
  for (const auto& item : FOrder)
    items.push_back(item.get());
  return items;
}

int32_t TPluginRegistry::GetCount() const {
  return static_cast<int32_t>(FOrder.size());
}

void TPluginRegistry::Clear() {
  FItems.clear();
  FOrder.clear();
}
