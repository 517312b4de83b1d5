/*
 * Gives recordings access to four preset libraries in two ways. TMemoryPresets holds its own
 * in-memory libraries, open to direct inspection, while TStandInProgramRecordingPresets wraps the
 * injected program libraries in views. The registration uses the second.
 */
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
  // Returns a copy made under the lock, so the caller can keep it while others add items; an
  // unknown identifier gives nullopt.
  std::optional<TPresetData> GetItem(const QUuid& id) override {
    std::lock_guard lock(FLock);
    const auto it = FItems.find(id);
    return it == FItems.end() ? std::nullopt : std::optional<TPresetData>(it->second);
  }
  QUuid AddItem(const QUuid& id, const QString& name, const TPresetData& data) override {
    std::lock_guard lock(FLock);
    // Counted before the checks, so refused calls count too: adding the same valid preset twice
    // leaves Added at 2 and Count() at 1.
    ++Added;
    // A null or known identifier or an empty name is refused with a null identifier, and a preset
    // already stored is never overwritten.
    if (id.isNull() || name.isEmpty() || FItems.count(id) != 0)
      return {};
    TPresetData stored = data;
    // The name argument replaces whatever name the data carries.
    stored.Name = name;
    FItems[id] = stored;
    return id;
  }
  int32_t Count() const {
    std::lock_guard lock(FLock);
    return int32_t(FItems.size());
  }

  // Written under the lock but read without it, so read it when no other thread is adding.
  int32_t Added = 0;

private:
  mutable std::mutex FLock;
  std::map<QUuid, TPresetData> FItems;
};

class TMemoryPresets : public IRecordingPresets {
public:
  // The references point into this object and are valid only while it lives.
  IRecordingPresetLibrary& Paper() override { return PaperLibrary; }
  IRecordingPresetLibrary& Captured() override { return CapturedLibrary; }
  IRecordingPresetLibrary& Imagestamp() override { return ImagestampLibrary; }
  IRecordingPresetLibrary& Gradient() override { return GradientLibrary; }

  TMemoryPresetLibrary PaperLibrary;
  TMemoryPresetLibrary CapturedLibrary;
  TMemoryPresetLibrary ImagestampLibrary;
  TMemoryPresetLibrary GradientLibrary;
};

// The program's libraries, each the program's one library of its kind.
class TStandInProgramRecordingPresets : public IRecordingPresets {
public:
  using Inject = TInject<ICapturedLibrary, IPaperLibrary, IImagestampLibrary, IGradientLibrary>;
  // The parameters follow the order of the Inject list, with captured before paper.
  TStandInProgramRecordingPresets(std::shared_ptr<ICapturedLibrary> captured, std::shared_ptr<IPaperLibrary> paper,
                                  std::shared_ptr<IImagestampLibrary> imagestamp,
                                  std::shared_ptr<IGradientLibrary> gradient)
      : FCaptured(std::move(captured)), FPaper(std::move(paper)), FImagestamp(std::move(imagestamp)),
        FGradient(std::move(gradient)) {}
  IRecordingPresetLibrary& Paper() override { return FPaper; }
  IRecordingPresetLibrary& Captured() override { return FCaptured; }
  IRecordingPresetLibrary& Imagestamp() override { return FImagestamp; }
  IRecordingPresetLibrary& Gradient() override { return FGradient; }

private:
  // Each view is built from its injected library; no presets are stored in this class itself.
  TRecordingPresetLibraryView<ICapturedLibrary> FCaptured;
  TRecordingPresetLibraryView<IPaperLibrary> FPaper;
  TRecordingPresetLibraryView<IImagestampLibrary> FImagestamp;
  TRecordingPresetLibraryView<IGradientLibrary> FGradient;
};

// Registers the libraries as the program's one IRecordingPresets for recordings.
void RegisterStandInRecordingPresetsTypes();
