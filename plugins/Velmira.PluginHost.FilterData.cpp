#include "plugins/Velmira.PluginHost.FilterData.h"

#include <cstring>

IPluginHostFilterData::~IPluginHostFilterData() = default;

TPluginHostFilterData::TPluginHostFilterData() = default;
TPluginHostFilterData::~TPluginHostFilterData() = default;

bool TPluginHostFilterData::Accepted(const QByteArray& name, uint32_t size) {
  return !name.isEmpty() && size >= 1 && size <= PluginFilterDataMaxSize;
}

uint8_t* TPluginHostFilterData::Find(const QByteArray& name, uint32_t size) {
  if (!Accepted(name, size))
    return nullptr;
  auto it = FData.find(name);
  return it != FData.end() && it->second.Size == size ? it->second.Data.get() : nullptr;
}

uint8_t* TPluginHostFilterData::Get(const QByteArray& name, uint32_t size) {
  std::lock_guard lock(FLock);
  return Find(name, size);
}

bool TPluginHostFilterData::Add(const QByteArray& name, uint32_t size) {
  if (!Accepted(name, size))
    return false;
  std::lock_guard lock(FLock);
  FData[name] = TBlock{size, std::make_unique<uint8_t[]>(size)};
  return true;
}

uint32_t TPluginHostFilterData::Size(const QByteArray& name) {
  std::lock_guard lock(FLock);
  auto it = FData.find(name);
  return it == FData.end() ? 0 : it->second.Size;
}

uint64_t TPluginHostFilterData::TotalSize() {
  std::lock_guard lock(FLock);
  uint64_t total = 0;
  for (const auto& [name, block] : FData)
    total += block.Size;
  return total;
}

bool TPluginHostFilterData::Read(const QByteArray& name, void* data, uint32_t size) {
  if (!data)
    return false;
  std::lock_guard lock(FLock);
  const uint8_t* block = Find(name, size);
  if (!block)
    return false;
  std::memcpy(data, block, size);
  return true;
}

bool TPluginHostFilterData::Write(const QByteArray& name, const void* data, uint32_t size) {
  if (!data || !Accepted(name, size))
    return false;
  auto block = std::make_unique<uint8_t[]>(size);
  std::memcpy(block.get(), data, size);
  std::lock_guard lock(FLock);
  FData[name] = TBlock{size, std::move(block)};
  return true;
}

bool TPluginHostFilterData::Remove(const QByteArray& name) {
  std::lock_guard lock(FLock);
  return FData.erase(name) > 0;
}

bool FilterTakesSettings(IPluginHost& host, IPluginHostFilterData& data, const QByteArray& filterName, int64_t size) {
  if (size < 1 || size > int64_t(PluginFilterDataMaxSize) || !host.IsSupported(filterName))
    return false;
  const uint32_t stored = data.Size(filterName);
  return stored == 0 || stored == uint32_t(size);
}
