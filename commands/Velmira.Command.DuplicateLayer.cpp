/*
 * Copies one layer, or a group with its linked layers, either into a document created for it or
 * into one that is already open. Execute chooses the route from DstDocument. The new document
 * waits in FNewDocument until Update opens it, while a copy into an open document is recorded
 * there as one history step. The history entry belongs to the destination, which may be a
 * different document from the source.
 */
#include "commands/Velmira.Command.DuplicateLayer.h"

#include "commands/Velmira.Command.FileNames.h"
#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.Layer.Copier.h"

#include <algorithm>

namespace {

const TLayerCopierOptions CopyOptions{TLayerCopierOption::CopyProperties, TLayerCopierOption::ConvertBackground};

int32_t SourceIndex(const TDocumentData& source, int32_t layerIndex) {
  // With three layers, -1 becomes 0 and 7 becomes 2. The inner maximum keeps the upper bound from
  // falling below the lower one, which std::clamp does not allow; an empty list therefore gives 0,
  // and the caller still has to test whether a layer is there.
  return std::clamp(layerIndex, 0, std::max(source.Layer().Count() - 1, 0));
}

// A created layer's properties and content, restored on redo only, and its creation.
void PushCopy(THistoryItem& item, const TPixelLayer& copy) {
  PushCreatedLayer(item, copy);
  item.LayerCreation().Push(&copy);
}

}  // namespace

TDuplicateLayerCommandParameter::TDuplicateLayerCommandParameter(const TPixelLayer& layer, QString newName,
                                                                 int32_t dstDocument)
    : TDuplicateLayerCommandParameter(layer.Index(), std::move(newName), dstDocument) {}

const TEventsPropertyList& TDuplicateLayerCommandParameter::Properties() const {
  using P = TDuplicateLayerCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("LayerIndex", &P::LayerIndex)
                                                    .UnicodeString("NewName", &P::NewName)
                                                    .Integer("DstDocument", &P::DstDocument);
  return properties;
}

std::shared_ptr<TDuplicateLayerCommandParameter> NewDuplicateLayerParameter(const TPixelLayer& layer,
                                                                            const QString& copyName,
                                                                            const QString& documentName,
                                                                            int32_t destination,
                                                                            const ILocalization& localization) {
  const bool toNew = destination == DuplicateToNewDocument;
  // Only the text that belongs to the chosen destination is used; the other one is ignored.
  QString name = toNew ? DocumentNameOrUntitled(documentName, localization) : FileNameSafe(copyName);
  if (name.isEmpty()) name = FormatTranslated(localization, QStringLiteral("%s Copy"), layer.Name());
  return std::make_shared<TDuplicateLayerCommandParameter>(layer, name, destination);
}

TDuplicateLayerCommand::TDuplicateLayerCommand(std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<ICheck> check, std::shared_ptr<IDocuments> documents,
                                               std::shared_ptr<IPreferences> preferences,
                                               std::shared_ptr<IProgress> progress)
    : FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FDocuments(std::move(documents)),
      FPreferences(std::move(preferences)),
      FProgress(std::move(progress)) {}

// Defined here, where TDocumentData is complete; the header only declares it, and FNewDocument
// needs the full type to delete it.
TDuplicateLayerCommand::~TDuplicateLayerCommand() = default;

// A group counts only its linked layers, through recursion, and not pixels of its own. Two members
// with 4 MB of pixels each, one of them with 2 MB of impasto, give 10 MB.
int64_t TDuplicateLayerCommand::LayerEstimate(const TPixelLayer& layer) {
  if (layer.Style() == TLayerStyle::Group) {
    int64_t sum = 0;
    for (const TPixelLayer* member : static_cast<const TGroupLayer&>(layer).LinkedLayers()) sum += LayerEstimate(*member);
    return sum;
  }
  return BitmapBytes(layer.Pixel()) + (layer.HasImpasto() ? BitmapBytes(layer.Impasto()) : 0);
}

TCanExecuteResult TDuplicateLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TDuplicateLayerCommandParameter>(parameter);
  if (!data || !values || !IsRecordableName(values->NewName)) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  // The size test reads the layer's own pixels, so it is left out for a group; the memory estimate
  // below still covers the group's members.
  if (layer->Style() != TLayerStyle::Group && !FCheck->IsSizeOk(layer->Pixel().Width(), layer->Pixel().Height()))
    return TCanExecuteResult::SizeNotSupported;
  if (!IsVirtualMemoryOk(*FCheck, LayerEstimate(*layer))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TDuplicateLayerCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TDuplicateLayerCommandParameter>(parameter);
  if (!data || !values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  // DuplicateToActiveDocument (-2) is not the value tested here, so it takes the second route,
  // where the destination is looked up.
  return values->DstDocument == DuplicateToNewDocument ? DuplicateToNew(*data, *values)
                                                       : DuplicateToOpen(*data, *values);
}

bool TDuplicateLayerCommand::DuplicateToNew(TDocumentData& source, const TDuplicateLayerCommandParameter& values) {
  // Takes the size, resolution and colour mode of the source, so the layer arrives in a document
  // of the same kind. The history length comes from the preferences.
  auto created = std::make_unique<TDocumentData>(
      values.NewName, source.Width(), source.Height(), source.Dpi(), source.Mode(),
      FLocalization->TranslateText(QStringLiteral("New")),
      FPreferences->GetValue(TPreferencesEntry::HistoryCount).AsInteger(), true, ApplicationNameWithVersion());
  const int32_t index = SourceIndex(source, values.LayerIndex);
  // The name given names the document; the copy keeps the layer's own.
  const QString name = source.Layer().GetLayer(index) ? source.Layer().GetLayer(index)->Name() : QString();
  const int32_t copy = TLayerCopier(*created).CopyFrom(source, index, name, CopyOptions);
  if (copy >= 0) {
    // Only a valid index may become active, hence the test; the copier reports failure with a
    // negative one.
    created->Layer().SetActiveIndex(copy);
    created->SetModified(true);
  }
  FNewDocument = std::move(created);
  return copy >= 0;
}

bool TDuplicateLayerCommand::DuplicateToOpen(TDocumentData& source, const TDuplicateLayerCommandParameter& values) {
  TDocumentData* destination = DocumentDataOf(FindDocumentOrActive(*FDocuments, values.DstDocument));
  if (!destination) return false;
  // Drops a new document left by an earlier run; otherwise Update would open it and clear the
  // document it was given.
  FNewDocument.reset();
  const int32_t index = SourceIndex(source, values.LayerIndex);
  const TPixelLayer* original = source.Layer().GetLayer(index);
  if (!original) return false;
  const bool group = original->Style() == TLayerStyle::Group;
  // Undo makes the layer active before the copy active again.
  const TPixelLayer* previous = destination->Layer().Active();
  const int32_t copyIndex = TLayerCopier(*destination).CopyFrom(source, index, values.NewName, CopyOptions);
  // Returning here leaves the destination without a history entry, with its active layer and
  // modified flag unchanged by this method.
  if (copyIndex < 0) return false;
  destination->Layer().SetActiveIndex(copyIndex);
  const TPixelLayer& copy = *destination->Layer().GetLayer(copyIndex);
  {
    // The entry is opened after the copy because its records describe layers that exist only now.
    // This also means that a failed copy adds no step to the history.
    TCommandHistoryEntry entry(*destination, *FLocalization,
                               group ? QStringLiteral("Duplicate layer group") : QStringLiteral("Duplicate layer"));
    if (THistoryItem* item = entry.Item()) {
      // There is no previous layer when the destination had no active one; the record is then left
      // out.
      if (previous) item->ActiveLayer().Push(previous);
      if (group) item->LayerArrangement().Push(*destination);
      PushCopy(*item, copy);
      // Each linked layer gets its own creation record, since the copier created it along with the
      // group. The group itself is recorded first, by the call above.
      if (group)
        for (const TPixelLayer* member : static_cast<const TGroupLayer&>(copy).LinkedLayers()) PushCopy(*item, *member);
    }
  }
  destination->SetModified(true);
  return true;
}

void TDuplicateLayerCommand::Update(std::shared_ptr<IDocument>& document) {
  // Only the route to a new document fills FNewDocument. After a copy into an open document the
  // caller keeps its document.
  if (FNewDocument) {
    FDocuments->New(std::move(FNewDocument));
    document = nullptr;
  }
}

void RegisterDuplicateLayerCommand() {
  RegisterCommand<TDuplicateLayerCommand, TDuplicateLayerCommandParameter>(TCommandName::DuplicateLayer);
}
