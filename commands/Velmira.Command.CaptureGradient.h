#pragma once
// Makes a gradient from the colours along the first row of the selected pixels of the active
// layer: one flat band per run of one colour. Not recorded.

#include "commands/Velmira.Command.CaptureBase.h"
#include "core/Core.Container.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>

class TCaptureGradientCommandParameter : public TCommandParameter {
public:
  explicit TCaptureGradientCommandParameter(QString name) : FName(std::move(name)) {}

  // The new gradient's name.
  QString FName;
};

// A linear custom gradient of the row's runs of one colour. The row's width + 1 steps share
// the range; a band ends at the step where the next run starts, and the last band reaches 1.
// A row of one colour gives one band from 0 to 1. An empty row gives the empty gradient.
TGradientData GradientFromRow(const TColorRGBA8* row, int32_t width);

class TCaptureGradientCommand : public TCaptureCommandBase {
public:
  using Inject = TInject<IPaintPresets, IProgress, ILocalization, ICheck>;
  TCaptureGradientCommand(std::shared_ptr<IPaintPresets> presets, std::shared_ptr<IProgress> progress,
                          std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Activates the new gradient.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  QUuid FPresetID;
  std::shared_ptr<IPaintPresets> FPresets;
};

void RegisterCaptureGradientCommand();
