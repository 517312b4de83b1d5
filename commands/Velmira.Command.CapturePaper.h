#pragma once
// Captures the selected pixels of the active layer as a paper grain, in grey. Not recorded.

#include "commands/Velmira.Command.CaptureBase.h"
#include "core/Core.Container.h"

#include <QString>
#include <QUuid>

#include <memory>

class TCapturePaperCommandParameter : public TCommandParameter {
public:
  explicit TCapturePaperCommandParameter(QString name) : FName(std::move(name)) {}

  // The new paper's name.
  QString FName;
};

class TCapturePaperCommand : public TCaptureCommandBase {
public:
  using Inject = TInject<IPaintPresets, IProgress, ILocalization, ICheck>;
  TCapturePaperCommand(std::shared_ptr<IPaintPresets> presets, std::shared_ptr<IProgress> progress,
                       std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Activates the new paper.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  QUuid FPresetID;
  std::shared_ptr<IPaintPresets> FPresets;
};

void RegisterCapturePaperCommand();
