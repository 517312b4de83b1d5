#pragma once
// Preset libraries in memory, for the recording tests until the preset libraries land: each
// keeps its presets by identifier and counts what it was asked.

#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"

#include <map>
#include <mutex>

class TMemoryPresetLibrary : public IPresetLibrary {
public:
  std::optional<TPresetData> GetItem(const QUuid& id) override {
    std::lock_guard lock(FLock);
    const auto it = FItems.find(id);
    return it == FItems.end() ? std::nullopt : std::optional<TPresetData>(it->second);
  }
  QUuid AddItem(const QUuid& id, const QString& name, const TPresetData& data) override {
    std::lock_guard lock(FLock);
    ++Added;
    if (id.isNull() || name.isEmpty() || FItems.count(id) != 0)
      return {};
    TPresetData stored = data;
    stored.Name = name;
    FItems[id] = stored;
    return id;
  }
  int32_t Count() const {
    std::lock_guard lock(FLock);
    return int32_t(FItems.size());
  }

  int32_t Added = 0;

private:
  mutable std::mutex FLock;
  std::map<QUuid, TPresetData> FItems;
};

class TMemoryPresets : public IPresets {
public:
  IPresetLibrary& Paper() override { return PaperLibrary; }
  IPresetLibrary& Captured() override { return CapturedLibrary; }
  IPresetLibrary& Imagestamp() override { return ImagestampLibrary; }
  IPresetLibrary& Gradient() override { return GradientLibrary; }

  TMemoryPresetLibrary PaperLibrary;
  TMemoryPresetLibrary CapturedLibrary;
  TMemoryPresetLibrary ImagestampLibrary;
  TMemoryPresetLibrary GradientLibrary;
};

// A gray paper of w × h with its pixel bytes counting up.
inline TPresetData TestPaper(const QString& name, int32_t w, int32_t h) {
  TPresetData data;
  data.Name = name;
  data.Pixels = {w, h, 1, TZTKColorFormat::Gray8, QByteArray(w * h, '\0')};
  for (int32_t i = 0; i < w * h; ++i)
    data.Pixels.Data[i] = char(i);
  return data;
}
