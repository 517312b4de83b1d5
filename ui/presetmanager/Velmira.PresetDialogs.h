#pragma once
// The preset dialogs service: each operation hands its arguments to one window's access
// service and answers what that answers; without an image-stamp window, SaveImagestamp answers
// false.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetDialogs.h"
#include "core/contracts/Velmira.Interfaces.PresetForms.h"

#include <memory>

class TPresetDialogs : public IPresetDialogs {
public:
  TPresetDialogs(std::shared_ptr<ISaveBrushForm> saveBrush, std::shared_ptr<ISaveCapturedForm> saveCaptured,
                 std::shared_ptr<ISaveImagestampForm> saveImagestamp,
                 std::shared_ptr<IGenerateCapturedForm> generateCaptured);

  bool SaveBrush(const QString& caption, const QString& prompt, QString& name, QUuid& categoryId,
                 QString& categoryName) override;
  bool SaveCaptured(const QString& caption, const QString& prompt, QString& name, bool& updateBrush, bool& createBrush,
                    QString& brushName) override;
  bool SaveImagestamp(const QString& caption, const QString& prompt, QString& name, QSize& segmentSize,
                      int32_t& segmentCount) override;
  bool GenerateCaptured(const QString& caption, QString& name, TPaintCoreBuffer& data) override;

private:
  std::shared_ptr<ISaveBrushForm> FSaveBrushForm;
  std::shared_ptr<ISaveCapturedForm> FSaveCapturedForm;
  std::shared_ptr<ISaveImagestampForm> FSaveImagestampForm;
  std::shared_ptr<IGenerateCapturedForm> FGenerateCapturedForm;
};

// Registers TPresetDialogs under IPresetDialogs as a singleton.
void RegisterPresetDialogsTypes();
