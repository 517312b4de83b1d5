#pragma once
// Stand-in for the preset libraries that recordings read and fill, until they land: each keeps
// its presets in memory by identifier and counts what it was asked.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"
#include "presets/Velmira.PresetLibrary.Views.h"

#include <map>
#include <mutex>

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

// The program's libraries: the captured brushes and the papers are the program's libraries of
// their kinds.
class TStandInProgramRecordingPresets : public TMemoryPresets {
public:
  using Inject = TInject<ICapturedLibrary, IPaperLibrary>;
  TStandInProgramRecordingPresets(std::shared_ptr<ICapturedLibrary> captured, std::shared_ptr<IPaperLibrary> paper)
      : FCaptured(std::move(captured)), FPaper(std::move(paper)) {}
  IRecordingPresetLibrary& Captured() override { return FCaptured; }
  IRecordingPresetLibrary& Paper() override { return FPaper; }

private:
  TRecordingPresetLibraryView<ICapturedLibrary> FCaptured;
  TRecordingPresetLibraryView<IPaperLibrary> FPaper;
};

// Registers the libraries as the program's one IRecordingPresets for recordings.
void RegisterStandInRecordingPresetsTypes();
