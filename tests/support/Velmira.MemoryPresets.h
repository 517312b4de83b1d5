/*
 * Each of the four libraries is a map of its own behind its own lock, so an identifier added to
 * one is not found in another. A lookup hands back a copy, which later additions do not touch.
 */
#pragma once
// The preset libraries that recordings read and fill, for tests: each keeps its presets in
// memory by identifier and counts what it was asked.

#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"

#include <map>
#include <mutex>
#include <optional>

class TMemoryPresetLibrary : public IRecordingPresetLibrary {
public:
  std::optional<TPresetData> GetItem(const QUuid& id) override {
    std::lock_guard lock(FLock);
    const auto it = FItems.find(id);
    return it == FItems.end() ? std::nullopt : std::optional<TPresetData>(it->second);
  }
  QUuid AddItem(const QUuid& id, const QString& name, const TPresetData& data) override {
    std::lock_guard lock(FLock);
    ++Added;
    // A refused preset gives a null identifier back, and a duplicate leaves the stored one
    // unchanged.
    if (id.isNull() || name.isEmpty() || FItems.count(id) != 0)
      return {};
    // The name argument replaces whatever Name came in data.
    TPresetData stored = data;
    stored.Name = name;
    FItems[id] = stored;
    return id;
  }
  int32_t Count() const {
    std::lock_guard lock(FLock);
    return int32_t(FItems.size());
  }

  // Counts refused calls too: adding one new identifier twice leaves Added at 2 and Count() at 1.
  int32_t Added = 0;

private:
  mutable std::mutex FLock;
  std::map<QUuid, TPresetData> FItems;
};

class TMemoryPresets : public IRecordingPresets {
public:
  IRecordingPresetLibrary& Paper() override { return PaperLibrary; }
  IRecordingPresetLibrary& Captured() override { return CapturedLibrary; }
  IRecordingPresetLibrary& Imagestamp() override { return ImagestampLibrary; }
  IRecordingPresetLibrary& Gradient() override { return GradientLibrary; }

  TMemoryPresetLibrary PaperLibrary;
  TMemoryPresetLibrary CapturedLibrary;
  TMemoryPresetLibrary ImagestampLibrary;
  TMemoryPresetLibrary GradientLibrary;
};
