/*
 * Copies a saved selection into an open document as another saved selection, or turns its mask
 * into the background layer of a new document. Execute chooses the route by DstDocument, where
 * NoDocumentID stands for a new document. The two routes leave their outcome in FNewDocument and
 * FDstDocument, and Update reads these to open the new window or refresh the other document. Into
 * an open document the copy is one history step of the destination.
 */
#include "commands/Velmira.Command.DuplicateSelection.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.NewSelection.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selections.Copier.h"

#include <algorithm>

namespace {

// Names that differ only in case count as equal, so "Mask" collides with "mask".
bool HasSelectionNamed(const TDocumentData& document, const QString& name) {
  const TSelections& selections = document.Selections();
  for (int32_t i = 0; i < selections.Count(); ++i)
    if (selections.Get(i)->Name().compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

int32_t SourceSelectionIndex(const TDocumentData& source, int32_t index) {
  return std::clamp(index, 0, std::max(source.Selections().Count() - 1, 0));
}

} // namespace

// Where "Mask" and "Mask Copy" are both taken, the result is "Mask Copy Copy". A free name comes
// back unchanged. MaxCopyRenames guarantees that the loop ends, so after that many renames the
// name returned may still be taken.
QString UniqueSelectionName(const TDocumentData& document, const ILocalization& localization, const QString& name) {
  QString candidate = name;
  for (int32_t i = 0; i < MaxCopyRenames && HasSelectionNamed(document, candidate); ++i)
    candidate = FormatTranslated(localization, QStringLiteral("%s Copy"), candidate);
  return candidate;
}

void TDuplicateSelectionCommandParameter::SetDefaults() {
  SelectionIndex = -1;
  NewName.clear();
  Invert = false;
  // This value selects the route to a new document, so a parameter with defaults does not add to
  // an open one.
  DstDocument = NoDocumentID;
}

const TEventsPropertyList& TDuplicateSelectionCommandParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TDuplicateSelectionCommandParameter>()
          .Integer("SelectionIndex", &TDuplicateSelectionCommandParameter::SelectionIndex)
          .UnicodeString("NewName", &TDuplicateSelectionCommandParameter::NewName)
          .Boolean("Invert", &TDuplicateSelectionCommandParameter::Invert)
          .Integer("DstDocument", &TDuplicateSelectionCommandParameter::DstDocument);
  return properties;
}

TDuplicateSelectionCommand::TDuplicateSelectionCommand(std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<ICheck> check,
                                                       std::shared_ptr<IDocuments> documents,
                                                       std::shared_ptr<IPreferences> preferences,
                                                       std::shared_ptr<IProgress> progress)
    : FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FDocuments(std::move(documents)),
      FPreferences(std::move(preferences)),
      FProgress(std::move(progress)) {}

TDuplicateSelectionCommand::~TDuplicateSelectionCommand() = default;

TCanExecuteResult TDuplicateSelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                         const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TDuplicateSelectionCommandParameter>(parameter);
  if (!data || !values) return TCanExecuteResult::InvalidParameter;
  // The index is used as given here, whereas the two copy routes clamp it into the list. A
  // selection that cannot be found is refused before its mask is read.
  const TSelectionItem* selection = data->Selections().Get(values->SelectionIndex);
  if (!selection) return TCanExecuteResult::InvalidParameter;
  const TZTKBitmap& mask = selection->Mask();
  if (!FCheck->IsSizeOk(mask.Width(), mask.Height())) return TCanExecuteResult::SizeNotSupported;
  if (!IsVirtualMemoryOk(*FCheck, BitmapBytes(mask))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TDuplicateSelectionCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TDuplicateSelectionCommandParameter>(parameter);
  // The clamp gives 0 for an empty list, and IntoNewDocument reads the selection at that index
  // without a further test, so an empty list must stop here.
  if (!data || !values || data->Selections().Count() == 0) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  return values->DstDocument == NoDocumentID ? IntoNewDocument(*data, *values) : IntoDocument(*data, *values);
}

bool TDuplicateSelectionCommand::IntoDocument(TDocumentData& source, const TDuplicateSelectionCommandParameter& values) {
  TDocumentData* destination = DocumentDataOf(FindDocumentOrActive(*FDocuments, values.DstDocument));
  if (!destination) return false;
  // Kept for Update, which runs later and has no access to the parameter.
  FDstDocument = values.DstDocument;
  // Read before the copy is made and activated, because the history record needs the selection
  // that was active until then.
  const int32_t previousActive = destination->Selections().ActiveIndex();
  // Uniqueness is checked in the destination, where the name will live, and not in the source.
  const QString name = UniqueSelectionName(*destination, *FLocalization, values.NewName);
  const int32_t index =
      TSelectionCopier(*destination).CopyFrom(source, SourceSelectionIndex(source, values.SelectionIndex), name, values.Invert);
  if (index < 0) return false;
  destination->Selections().SetActiveIndex(index);
  {
    // Opened once the copy exists and is active, since the creation record is made from the active
    // selection.
    TCommandHistoryEntry entry(*destination, *FLocalization, QStringLiteral("Duplicate selection"));
    if (THistoryItem* item = entry.Item())
      PushSelectionsCreation(*item, *destination, *destination->Selections().Active(), previousActive);
  }
  destination->SetModified(true);
  return true;
}

bool TDuplicateSelectionCommand::IntoNewDocument(TDocumentData& source,
                                                 const TDuplicateSelectionCommandParameter& values) {
  const int32_t index = SourceSelectionIndex(source, values.SelectionIndex);
  const TZTKBitmap& mask = source.Selections().Get(index)->Mask();
  // Keeps the depth of the mask: a Gray16 mask gives a 16-bit document, any other format an 8-bit
  // one.
  const TZTKColorMode mode = mask.ColorFormat() == TZTKColorFormat::Gray16 ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8;
  auto created = std::make_unique<TDocumentData>(
      values.NewName, mask.Width(), mask.Height(), source.Dpi(), mode, FLocalization->TranslateText(QStringLiteral("New")),
      FPreferences->GetValue(TPreferencesEntry::HistoryCount).AsInteger(), true, ApplicationNameWithVersion());
  // The mask is written into an existing layer's pixels, so the background has to be created and
  // made active before the copier asks for the active layer. The document has the mask's width and
  // height, so the two match.
  created->Layer().NewBackground(FLocalization->TranslateText(QStringLiteral("Background")), TColorRGB8{0, 0, 0},
                                 TLayerColor::Default());
  created->Layer().SetActiveIndex(0);
  TSelectionCopier(source).CopyTo(created->Layer().Active()->Pixel(), index, values.Invert);
  created->SetModified(true);
  // Clears the destination of an earlier run; otherwise Update would go on to refresh that
  // document after opening the new one.
  FDstDocument = NoDocumentID;
  FNewDocument = std::move(created);
  return true;
}

void TDuplicateSelectionCommand::Update(std::shared_ptr<IDocument>& document) {
  if (FNewDocument) {
    FDocuments->New(std::move(FNewDocument));
    document = nullptr;
  }
  // Run on document 3 with destination 5, this refreshes 5 and hands back no document; with
  // destination 3 the document stays with the caller. After a new document was opened the first
  // test fails, so the cleared pointer is not looked at.
  if (FDstDocument != NoDocumentID && FDstDocument != DocumentID(document)) {
    FDocuments->Update(FDstDocument);
    document = nullptr;
  }
}

void RegisterDuplicateSelectionCommand() {
  RegisterCommand<TDuplicateSelectionCommand, TDuplicateSelectionCommandParameter>(TCommandName::DuplicateSelection);
}
