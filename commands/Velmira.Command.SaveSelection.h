#pragma once
// Select > Save Selection: stores the live selection into the saved selections of this or
// another open document, as a new item or combined into an existing one.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "engine/ZTK.Selection.h"

#include <QString>

#include <cstdint>
#include <memory>

class TSaveSelectionCommandParameter : public TCommandEventsItem {
public:
  TSaveSelectionCommandParameter() = default;
  TSaveSelectionCommandParameter(int32_t dstDocument, int32_t selectionsIndex, QString name, TZTKSelectionAddMode mode)
      : DstDocument(dstDocument), SelectionsIndex(selectionsIndex), Name(std::move(name)), Mode(mode) {}

  void SetDefaults() override;
  // A recorded mode outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  int32_t DstDocument = NoDocumentID;
  // The saved selection to combine into; -1 for a new one.
  int32_t SelectionsIndex = -2;
  // The name of a new saved selection.
  QString Name;
  TZTKSelectionAddMode Mode = TZTKSelectionAddMode::Normal;
};

class TSaveSelectionCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, IDocuments>;
  TSaveSelectionCommand(std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                        std::shared_ptr<IDocuments> documents);

  // NotSupported for the defaults (no destination, no index). InvalidParameter for a mode
  // outside the enumeration and for an index beyond the destination's list, whose item would
  // be added without a record of its creation.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IDocuments> FDocuments;
};

void RegisterSaveSelectionCommand();
