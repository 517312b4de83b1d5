#pragma once
// Layer > Duplicate Layer: copies a layer, or a group with its layers, into the same document,
// another open document or a new document.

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
class TPixelLayer;

// The destination for a new document; any other negative value is the active document.
inline constexpr int32_t DuplicateToNewDocument = -1;
inline constexpr int32_t DuplicateToActiveDocument = -2;

class TDuplicateLayerCommandParameter : public TCommandEventsItem {
public:
  TDuplicateLayerCommandParameter() = default;
  TDuplicateLayerCommandParameter(int32_t layerIndex, QString newName, int32_t dstDocument)
      : LayerIndex(layerIndex), NewName(std::move(newName)), DstDocument(dstDocument) {}
  // The layer's list index.
  TDuplicateLayerCommandParameter(const TPixelLayer& layer, QString newName, int32_t dstDocument);

  void SetDefaults() override { *this = TDuplicateLayerCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  // The copy's name; for a new document, the document's file name.
  QString NewName;
  // The ID of the destination document, or DuplicateToNewDocument.
  int32_t DstDocument = DuplicateToNewDocument;
};

// The parameter the Duplicate Layer dialog hands over for the layer it was opened on: for the
// destination DuplicateToNewDocument the document's name typed in "Name:", for any other (the
// active document, or an open document's ID) the copy's name typed in "As:". Characters a file
// name may not hold become "_"; an empty text gives the field's default, "Untitled %d" with
// the next untitled number or "%s Copy" with the layer's name, translated.
std::shared_ptr<TDuplicateLayerCommandParameter> NewDuplicateLayerParameter(const TPixelLayer& layer,
                                                                            const QString& copyName,
                                                                            const QString& documentName,
                                                                            int32_t destination,
                                                                            const ILocalization& localization);

class TDuplicateLayerCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck, IDocuments, IPreferences, IProgress>;
  TDuplicateLayerCommand(std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<ICheck> check, std::shared_ptr<IDocuments> documents,
                         std::shared_ptr<IPreferences> preferences, std::shared_ptr<IProgress> progress);
  ~TDuplicateLayerCommand() override;

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Opens the window of a new document and hands back none, so that the source document
  // neither refreshes nor records the event; a copy into another open document shows when
  // that document is next displayed.
  void Update(std::shared_ptr<IDocument>& document) override;

  // Bytes the copy of the layer allocates: its pixels and impasto, or a group's layers.
  static int64_t LayerEstimate(const TPixelLayer& layer);

private:
  bool DuplicateToNew(TDocumentData& source, const TDuplicateLayerCommandParameter& values);
  bool DuplicateToOpen(TDocumentData& source, const TDuplicateLayerCommandParameter& values);

  std::unique_ptr<TDocumentData> FNewDocument;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IProgress> FProgress;
};

void RegisterDuplicateLayerCommand();
