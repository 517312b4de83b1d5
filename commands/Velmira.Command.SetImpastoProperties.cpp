/*
 * Applies a light position, three lighting strengths and the visibility to a document's impasto as
 * one undoable step. The parameter keeps the light position as bytes, which CanExecute checks for
 * size and content before anything decodes them for use. Execute stores the old state in a history
 * item, sets the new values inside an update bracket and then recalculates.
 */
#include "commands/Velmira.Command.SetImpastoProperties.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ImpastoProperties.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/events/Core.Events.Types.h"

#include <cmath>

TSetImpastoPropertiesCommandParameter::TSetImpastoPropertiesCommandParameter(TFloatPoint lightPos, float highlight,
                                                                             float diffuse, float specular,
                                                                             bool visible)
    : LightPos(TEventsPointF::Create(lightPos)),
      Highlight(highlight),
      Diffuse(diffuse),
      Specular(specular),
      Visible(visible) {}

// Repeats the member initialisers of the class. Change both together, or a reset parameter will
// differ from a newly constructed one.
void TSetImpastoPropertiesCommandParameter::SetDefaults() {
  LightPos = TEventsPointF::Create(TFloatPoint{-0.5f, -0.5f});
  Highlight = 5.0f;
  Diffuse = 0.5f;
  Specular = 0.5f;
  Visible = true;
}

const TEventsPropertyList& TSetImpastoPropertiesCommandParameter::Properties() const {
  using P = TSetImpastoPropertiesCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .DynArray("LightPos", &P::LightPos)
                                                    .Float("Highlight", &P::Highlight)
                                                    .Float("Diffuse", &P::Diffuse)
                                                    .Float("Specular", &P::Specular)
                                                    .Boolean("Visible", &P::Visible);
  return properties;
}

TFloatPoint TSetImpastoPropertiesCommandParameter::LightPosition() const { return TEventsPointF::ToPointF(LightPos); }

TSetImpastoPropertiesCommand::TSetImpastoPropertiesCommand(std::shared_ptr<ILocalization> localization,
                                                           std::shared_ptr<IProgress> progress)
    : FLocalization(std::move(localization)), FProgress(std::move(progress)) {}

TCanExecuteResult TSetImpastoPropertiesCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                           const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TSetImpastoPropertiesCommandParameter>(parameter);
  // The recorded position is two 4-byte floats, hence 8 bytes. The length has to be tested before
  // LightPosition() decodes the array, and the null test on the parameter has to come before its
  // length is read.
  if (!DocumentDataOf(document) || !values || values->LightPos.size() != 8) return TCanExecuteResult::InvalidParameter;
  const TFloatPoint light = values->LightPosition();
  // One NaN or infinity among the five numbers refuses the whole parameter. No range is checked
  // here, so a negative highlight passes this test.
  for (float value : {light.X, light.Y, values->Highlight, values->Diffuse, values->Specular})
    if (!std::isfinite(value)) return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TSetImpastoPropertiesCommand::Execute(const std::shared_ptr<IDocument>& document,
                                           const TCommandParameterPtr& parameter) {
  // A non-owning pointer, looked up again on each run, so one left from an earlier document is not
  // used.
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TSetImpastoPropertiesCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  // Declared before the history entry and therefore destroyed after it; both objects live until
  // the lighting has been changed.
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("Impasto properties"));
  // The push has to come before ChangeImpasto, since afterwards the old lighting would be gone and
  // undo would have nothing to return to. Without an item the change is still made, but no state
  // is stored here.
  if (THistoryItem* item = entry.Item()) item->ImpastoProperties().Push(FDocumentData);
  FDocumentData->ChangeImpasto([values](TZTKImpasto& impasto) {
    {
      // The inner block ends the bracket's life before Calculate() is called, so the setters run
      // as one group. Moving Calculate() into the block would run it while the update is still
      // open.
      TZTKUpdateBracket update(impasto);
      const TFloatPoint light = values->LightPosition();
      impasto.SetLightPosition(0, light.X);
      impasto.SetLightPosition(1, light.Y);
      impasto.SetHighlight(values->Highlight);
      impasto.SetDiffuse(values->Diffuse);
      impasto.SetSpecular(values->Specular);
      impasto.SetVisible(values->Visible);
    }
    impasto.Calculate();
  });
  // Set on every successful run, even when the new values equal the old ones.
  FDocumentData->SetModified(true);
  return true;
}

void TSetImpastoPropertiesCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetImpastoPropertiesCommand() {
  RegisterCommand<TSetImpastoPropertiesCommand, TSetImpastoPropertiesCommandParameter>(
      TCommandName::SetImpastoProperties);
}
