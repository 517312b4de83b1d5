/*
 * Computes in one pass the state that the menu commands test, and asks the user about rasterizing
 * text. Update reads the active document and the interaction block, then derives each flag from
 * the document and layer pointers it has just stored. Queries afterwards return those stored
 * values, so Update must run again after the document, layer or selection changes.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Status.h"

#include "core/Core.Translation.Hash.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

TMenuCommandStatus::TMenuCommandStatus(std::shared_ptr<IDocuments> documents,
                                       std::shared_ptr<IUserInteraction> userInteraction,
                                       std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization)
    : FTranslateSource(SuperFastHash(QStringLiteral("MainForm"))), FDocuments(std::move(documents)),
      FUserInteraction(std::move(userInteraction)), FDialogs(std::move(dialogs)),
      FLocalization(std::move(localization)) {}

void TMenuCommandStatus::Update() {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  // Only the raw data pointer is stored, so the snapshot does not keep the document alive. With no
  // active document it becomes null, and the flags below fall to false, except the one for an
  // empty layer, which becomes true.
  FDocumentData = document ? document->Data() : nullptr;
  FIsUnlocked = !FUserInteraction->IsBlocked(TInteraction::MainMenu);
  FHasDocument = FDocumentData != nullptr;

  FHasImpasto = FHasDocument && FDocumentData->Layer().HasImpasto();
  FIsProtected = FHasDocument && FDocumentData->Events().Protection().Enabled();
  FHasSelection = FHasDocument && FDocumentData->Selection().IsPresent();

  // Must follow FHasDocument and precede the layer flags, which test FHasLayer before they touch
  // FLayer.
  FLayer = FHasDocument ? FDocumentData->Layer().Active() : nullptr;
  FHasLayer = FLayer != nullptr;

  FHasLayerBackground = FHasLayer && FDocumentData->Layer().HasBackground();
  FIsLayerBackground = FHasLayer && FLayer->IsBackground();
  FIsLayerPixel = FHasLayer && FLayer->Style() == TLayerStyle::Pixel;
  FIsLayerGroup = FHasLayer && FLayer->Style() == TLayerStyle::Group;
  FIsLayerText = FHasLayer && FLayer->Style() == TLayerStyle::Text;
  FIsLayerVisible = FHasLayer && FLayer->Visible();
  FIsLayerImpasto = FHasLayer && FLayer->HasImpasto();
  FIsLayerGrouped = FHasLayer && FLayer->Options().Contains(TLayerOption::Grouped);
  // A missing layer counts as empty, so a false answer also tells the caller that a layer exists.
  FIsLayerEmpty = !FHasLayer || FLayer->Pixel().Empty();

  // The casts are unchecked and rely on the layer's style matching its class. For any other style
  // the pointer is null, so at most one of the two is set.
  FGroupLayer = FIsLayerGroup ? static_cast<TGroupLayer*>(FLayer) : nullptr;
  FTextLayer = FIsLayerText ? static_cast<TTextLayer*>(FLayer) : nullptr;
}

// Only asks and changes no layer. True means the command may go on, either because there is no
// text layer to lose or because the user agreed.
bool TMenuCommandStatus::TextRasterized() {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data || data->Layer().Count(TLayerCountType::TextLayer) <= 0)
    return true;
  const QString question = FLocalization->Translate(
      QStringLiteral("All text layers must be rasterized before proceeding. The text will no longer be editable. "
                     "Rasterize all text?"),
      FTranslateSource);
  // Any result other than Yes counts as a refusal.
  return FDialogs->MessageBox(question, TMsgDlgType::Warning, TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}) ==
         ModalResult::Yes;
}

void RegisterMenuCommandStatusTypes() {
  // A single shared instance, so one Update serves every command that has it injected.
  TTypesRegistry::Add<IMenuCommandStatus, TMenuCommandStatus>().AsSingleton();
}
