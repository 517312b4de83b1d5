#pragma once
// The selection validator: after a selection command, a selection that selects nothing is
// announced (the selection tool's options answer with a warning) and removed.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "tools/selection/Velmira.Tools.Selection.Warning.h"
#include "ui/mainwindow/Velmira.Interfaces.Frames.h"

#include <memory>

class TSelectionValidator : public ISelectionValidator {
public:
  using Inject = TInject<IMessenger, IDocuments, IFrames>;

  TSelectionValidator(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IDocuments> documents,
                      std::shared_ptr<IFrames> frames);

  void Validate(const std::shared_ptr<IDocument>& document, bool forceValidation) override;

private:
  TSelectionToolWarning FWarning;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IFrames> FFrames;
};

void RegisterSelectionValidatorTypes();
