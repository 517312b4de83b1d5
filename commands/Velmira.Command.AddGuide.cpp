/*
 * Adds one guide to a document's grid, makes the guides visible and records the step in the
 * history. CanExecute turns down a missing document, a parameter of another class or an
 * orientation out of range. Execute then clamps the position to the canvas, changes the grid and
 * only afterwards pushes the guides into the history entry, so the order of these steps decides
 * what the history holds.
 */
#include "commands/Velmira.Command.AddGuide.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.Guides.h"

#include <algorithm>

void TAddGuideCommandParameter::SetDefaults() {
  Orientation = TZTKGuideOrientation::Vertical;
  Position = 0;
}

const TEventsPropertyList& TAddGuideCommandParameter::Properties() const {
  using P = TAddGuideCommandParameter;
  // Built on the first call and shared by all parameters: it holds member pointers, not values.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Enumeration("Orientation", &P::Orientation, 2).Integer("Position", &P::Position);
  return properties;
}

TGuideCommandBase::TGuideCommandBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<IProgress> progress)
    : FDocuments(std::move(documents)), FLocalization(std::move(localization)), FProgress(std::move(progress)) {}

TAddGuideCommand::TAddGuideCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IProgress> progress)
    : TGuideCommandBase(std::move(documents), std::move(localization), std::move(progress)) {}

int32_t TAddGuideCommand::ClampPosition(const TDocumentData& document, TZTKGuideOrientation orientation,
                                        int32_t position) {
  // The end itself is allowed, so a guide can lie on the far edge: with a width of 800, position
  // 900 becomes 800 and -5 becomes 0.
  const int32_t end = orientation == TZTKGuideOrientation::Vertical ? document.Width() : document.Height();
  return std::clamp(position, 0, end);
}

TCanExecuteResult TAddGuideCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                               const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TAddGuideCommandParameter>(parameter);
  if (!DocumentDataOf(document) || !values || uint8_t(values->Orientation) > uint8_t(TZTKGuideOrientation::Horizontal))
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TAddGuideCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TAddGuideCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  TGridAccess& grid = FDocumentData->Grid();
  grid.AddGuide(ClampPosition(*FDocumentData, values->Orientation, values->Position), values->Orientation);
  grid.SetGuidesVisible(true);
  // Both records hold the guides with the new one: undo removes the last guide.
  {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("New guide"));
    // Without an item the guide is still added and the document still marked as modified, but no
    // guide records are pushed.
    if (THistoryItem* item = entry.Item()) {
      item->GuideData().Push(FDocumentData);
      item->GuideCreation().Push(FDocumentData);
    }
  }
  FDocumentData->SetModified(true);
  return true;
}

void TAddGuideCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterAddGuideCommand() {
  RegisterCommand<TAddGuideCommand, TAddGuideCommandParameter>(TCommandName::AddGuide);
}
