#pragma once
// Stand-ins for the preset libraries, until they exist: the operations the start-up and
// shut-down ask of them, each only recorded. The names live in StandIn so that the real
// contracts can land beside them.

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace StandIn {

// The libraries that load presets from a standard and a user folder and keep a session.
enum class TPresetLibrary : uint8_t { Captured, Papers, Imagestamps, Gradients, Brushes, CustomShapes, PalettesLayouts };

QString PresetLibraryName(TPresetLibrary library);

class IPresets {
public:
  virtual ~IPresets();
  // The document size presets; `custom` marks the user's own.
  virtual void LoadDocumentSizePresets(const QString& fileName, bool custom) = 0;
  virtual void SaveDocumentSizePresets(const QString& fileName) = 0;
  virtual void LoadPresets(TPresetLibrary library, const QString& folder) = 0;
  virtual void LoadColorSet(const QString& fileName) = 0;
  virtual void LoadDefaultColorSet() = 0;
  virtual void SaveColorSet(const QString& fileName) = 0;
  // The brush library: its settings folder, then its brush folders.
  virtual void InitializeBrushes(const QString& settingsFolder) = 0;
  virtual void LoadBrushes(const QString& folder) = 0;
  virtual void ReleaseBrushes() = 0;
  virtual void LoadSession(TPresetLibrary library, const TSessionValues& values) = 0;
  virtual void SaveSession(TPresetLibrary library, TSessionValues& values) = 0;
};

class IPresetsMigrator {
public:
  virtual ~IPresetsMigrator();
  virtual void Migrate() = 0;
};

class IBitmapCache {
public:
  virtual ~IBitmapCache();
  virtual void Initialize(const QString& cacheFileName) = 0;
};

// Records every operation. The brush library, where the program has one, keeps its active
// variant in the session through these presets, as the start-up and shut-down tasks expect.
class TStandInPresets : public IPresets, public TStandInRecorder {
public:
  using Inject = TInject<TAll<IBrushLibrary>>;
  TStandInPresets() = default;
  explicit TStandInPresets(std::vector<std::shared_ptr<IBrushLibrary>> brushLibraries);

  void LoadDocumentSizePresets(const QString& fileName, bool custom) override;
  void SaveDocumentSizePresets(const QString& fileName) override;
  void LoadPresets(TPresetLibrary library, const QString& folder) override;
  void LoadColorSet(const QString& fileName) override;
  void LoadDefaultColorSet() override;
  void SaveColorSet(const QString& fileName) override;
  void InitializeBrushes(const QString& settingsFolder) override;
  void LoadBrushes(const QString& folder) override;
  void ReleaseBrushes() override;
  void LoadSession(TPresetLibrary library, const TSessionValues& values) override;
  void SaveSession(TPresetLibrary library, TSessionValues& values) override;

private:
  std::vector<std::shared_ptr<IBrushLibrary>> FBrushLibraries;
};

class TStandInPresetsMigrator : public IPresetsMigrator, public TStandInRecorder {
public:
  void Migrate() override;
};

class TStandInBitmapCache : public IBitmapCache, public TStandInRecorder {
public:
  void Initialize(const QString& cacheFileName) override;
};

} // namespace StandIn

// Registers the three stand-ins, one object each.
void RegisterStandInPresetsTypes();
