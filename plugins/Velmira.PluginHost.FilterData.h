#pragma once
// Each filter's settings block, kept under its entry point's name for the life of the
// program: plug-ins read and write it through the host block, and the apply-filter command
// records and replays it with the run.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.FilterSettingsCheck.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

inline constexpr uint32_t PluginFilterDataMaxSize = 8192;

class IPluginHostFilterData {
public:
  virtual ~IPluginHostFilterData();

  // The block stored under the name when it has exactly `size` bytes; null for an empty
  // name, a size outside 1..8192, an unknown name or another size.
  virtual uint8_t* Get(const QByteArray& name, uint32_t size) = 0;
  // Replaces the block under the name by a new one of `size` bytes (contents undefined
  // until written); false for an empty name or a size outside 1..8192.
  virtual bool Add(const QByteArray& name, uint32_t size) = 0;
  // 0 for an unknown or empty name.
  virtual uint32_t Size(const QByteArray& name) = 0;
  virtual uint64_t TotalSize() = 0;
  // Copies the block of exactly `size` bytes into `data`; false, leaving `data`, when there is none.
  virtual bool Read(const QByteArray& name, void* data, uint32_t size) = 0;
  // Stores `size` bytes from `data`; false as Add refuses.
  virtual bool Write(const QByteArray& name, const void* data, uint32_t size) = 0;
  // Drops the block stored under the name; false when there was none.
  virtual bool Remove(const QByteArray& name) = 0;
};

class TPluginHostFilterData : public IPluginHostFilterData {
public:
  TPluginHostFilterData();
  ~TPluginHostFilterData() override;

  uint8_t* Get(const QByteArray& name, uint32_t size) override;
  bool Add(const QByteArray& name, uint32_t size) override;
  uint32_t Size(const QByteArray& name) override;
  uint64_t TotalSize() override;
  bool Read(const QByteArray& name, void* data, uint32_t size) override;
  bool Write(const QByteArray& name, const void* data, uint32_t size) override;
  bool Remove(const QByteArray& name) override;

private:
  struct TBlock {
    uint32_t Size = 0;
    std::unique_ptr<uint8_t[]> Data;
  };

  static bool Accepted(const QByteArray& name, uint32_t size);
  uint8_t* Find(const QByteArray& name, uint32_t size);

  // The command that records a run may read while no plug-in call runs on another thread.
  std::mutex FLock;
  std::map<QByteArray, TBlock> FData;
};

// A recorded block goes only to an installed filter, in a size the store takes and, when the
// user has settings for the filter, in the size of those.
bool FilterTakesSettings(IPluginHost& host, IPluginHostFilterData& data, const QByteArray& filterName, int64_t size);

class TPluginHostFilterSettingsCheck : public IFilterSettingsCheck {
public:
  using Inject = TInject<IPluginHost, IPluginHostFilterData>;
  TPluginHostFilterSettingsCheck(std::shared_ptr<IPluginHost> host, std::shared_ptr<IPluginHostFilterData> data)
      : FHost(std::move(host)), FData(std::move(data)) {}

  bool Accepts(const QByteArray& filterName, int64_t size) override {
    return FilterTakesSettings(*FHost, *FData, filterName, size);
  }

private:
  std::shared_ptr<IPluginHost> FHost;
  std::shared_ptr<IPluginHostFilterData> FData;
};
