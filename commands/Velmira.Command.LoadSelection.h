#pragma once
// Select > Load Selection: brings a saved selection of this or another open document back into
// the live selection, combined with what is there.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "engine/ZTK.Selection.h"

#include <cstdint>
#include <memory>

class TLoadSelectionCommandParameter : public TCommandEventsItem {
public:
  TLoadSelectionCommandParameter() = default;
  TLoadSelectionCommandParameter(int32_t srcDocument, int32_t selectionsIndex, TZTKSelectionAddMode mode, bool invert)
      : SrcDocument(srcDocument), SelectionsIndex(selectionsIndex), Mode(mode), Invert(invert) {}

  void SetDefaults() override;
  // A recorded mode outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  int32_t SrcDocument = NoDocumentID;
  int32_t SelectionsIndex = -1;
  TZTKSelectionAddMode Mode = TZTKSelectionAddMode::Normal;
  bool Invert = false;
};

class TLoadSelectionCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, IDocuments, ISelectionValidator>;
  TLoadSelectionCommand(std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                        std::shared_ptr<IDocuments> documents, std::shared_ptr<ISelectionValidator> selectionValidator);

  // NotSupported for the defaults (no source, no index); InvalidParameter for a mode outside
  // the enumeration.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Leaves the document's modified flag as it was.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
};

void RegisterLoadSelectionCommand();
