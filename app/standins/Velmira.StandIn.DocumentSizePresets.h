#pragma once
// Stand-in for the document-size presets until the dialogs bring them: the list is kept in
// memory; loading and saving the XML files are only recorded.

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/contracts/Velmira.Interfaces.DocumentSizePresets.h"

#include <mutex>
#include <vector>

class TStandInDocumentSizePresets : public IDocumentSizePresets, public TStandInRecorder {
public:
  void LoadFromFile(const QString& fileName, TPresetFlags flags) override;
  void SaveToFile(const QString& fileName, TPresetFlags flags) override;
  int32_t IndexOf(const QString& caption) override;
  int32_t IndexOf(const TSizePreset& preset) override;
  int32_t AddPreset(const TSizePreset& preset) override;
  bool DeletePreset(int32_t index) override;
  TSizePreset GetPreset(int32_t index) override;
  int32_t PresetCount() override;

private:
  std::mutex FLock;
  std::vector<TSizePreset> FPresets;
};

// Registers the stand-in as the one IDocumentSizePresets.
void RegisterStandInDocumentSizePresetsTypes();
