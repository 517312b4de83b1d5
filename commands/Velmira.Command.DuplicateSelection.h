#pragma once
// Selections palette > Duplicate: copies a saved selection into this or another open
// document, or into a new document in which the mask becomes a grey image.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;

class TDuplicateSelectionCommandParameter : public TCommandEventsItem {
public:
  TDuplicateSelectionCommandParameter() = default;
  TDuplicateSelectionCommandParameter(int32_t selectionIndex, QString newName, bool invert, int32_t dstDocument)
      : SelectionIndex(selectionIndex), NewName(std::move(newName)), Invert(invert), DstDocument(dstDocument) {}

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  int32_t SelectionIndex = -1;
  QString NewName;
  bool Invert = false;
  // A document ID; the no-document ID for a new document.
  int32_t DstDocument = NoDocumentID;
};

class TDuplicateSelectionCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck, IDocuments, IPreferences, IProgress>;
  TDuplicateSelectionCommand(std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<ICheck> check, std::shared_ptr<IDocuments> documents,
                             std::shared_ptr<IPreferences> preferences, std::shared_ptr<IProgress> progress);
  ~TDuplicateSelectionCommand() override;

  // InvalidParameter when the source has no saved selection at the index.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Opens the new document's window, or refreshes the other document; then nothing is
  // recorded into the source.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  bool IntoDocument(TDocumentData& source, const TDuplicateSelectionCommandParameter& values);
  bool IntoNewDocument(TDocumentData& source, const TDuplicateSelectionCommandParameter& values);

  int32_t FDstDocument = NoDocumentID;
  std::unique_ptr<TDocumentData> FNewDocument;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IProgress> FProgress;
};

// The most times " Copy" is appended to make a name unique.
inline constexpr int32_t MaxCopyRenames = 99;

// name, or name with the translated "%s Copy" applied until no saved selection of the
// document bears it (ignoring case), at most MaxCopyRenames times.
QString UniqueSelectionName(const TDocumentData& document, const ILocalization& localization, const QString& name);

void RegisterDuplicateSelectionCommand();
