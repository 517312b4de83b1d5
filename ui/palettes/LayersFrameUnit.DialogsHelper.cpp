/*
 * Turns the layer commands' questions into message boxes and their answers into booleans, and
 * picks the dialog that suits a layer. The questions pass through Ask, which chooses the buttons,
 * and AskConfirmation, which translates the text and shows it. The overloads taking a document
 * first look up its active layer and then hand over to the ones taking a layer.
 */
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"

#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

namespace {

// A missing document, missing data and no active layer all end as null, so callers need a single
// test.
TPixelLayer* ActiveLayer(const std::shared_ptr<IDocument>& document) {
  const TDocumentData* data = document ? document->Data() : nullptr;
  return data != nullptr ? data->Layer().Active() : nullptr;
}

} // namespace

int AskConfirmation(IDialogs& dialogs, const ILocalization& localization, const QString& text, const QString& name,
                    const TOVTMsgDlgButtons& buttons) {
  // Translated first, so that the name never meets the translation tables.
  QString message = localization.TranslateText(text);
  // Replaces every "%s": a layer named Sky gives Delete the layer "Sky" ?. A text without the
  // mark, such as the impasto question, ignores the name.
  message.replace(QStringLiteral("%s"), name);
  return dialogs.MessageBox(message, TOVTMsgDlgType::Confirmation, buttons);
}

// Only the first of the registered layer dialogs is kept; an empty list leaves a null pointer,
// which LayerDialog tests for.
TLayersDialogHelper::TLayersDialogHelper(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization,
                                         std::vector<std::shared_ptr<ILayerDialogs>> layerDialogs)
    : FDialogs(std::move(dialogs)), FLocalization(std::move(localization)),
      FLayerDialogs(layerDialogs.empty() ? nullptr : layerDialogs.front()) {}

int TLayersDialogHelper::Ask(const QString& text, const QString& name, bool withCancel) const {
  TOVTMsgDlgButtons buttons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No};
  if (withCancel) {
    buttons.Include(TOVTMsgDlgBtn::Cancel);
  }
  return AskConfirmation(*FDialogs, *FLocalization, text, name, buttons);
}

bool TLayersDialogHelper::DeleteLayer(const TPixelLayer& layer, bool& deleteGrouped) const {
  // Cleared before asking, so Cancel and ordinary layers don't leave the caller's old value
  // behind.
  deleteGrouped = false;
  if (layer.Style() == TLayerStyle::Group) {
    const int answer =
        Ask(QStringLiteral("Delete the layer group \"%s\" and its contents or delete only the group?"), layer.Name(),
            true);
    if (answer == ModalResult::Cancel) {
      return false;
    }
    // Yes and No both delete the group; they differ only in whether its contents go too.
    deleteGrouped = answer == ModalResult::Yes;
    return true;
  }
  return Ask(QStringLiteral("Delete the layer \"%s\" ?"), layer.Name(), false) != ModalResult::No;
}

bool TLayersDialogHelper::DeleteLayer(const std::shared_ptr<IDocument>& document, bool& deleteGrouped) const {
  // Cleared here as well, because without an active layer the other overload is not reached.
  deleteGrouped = false;
  const TPixelLayer* layer = ActiveLayer(document);
  return layer != nullptr && DeleteLayer(*layer, deleteGrouped);
}

TCommandDialogClass TLayersDialogHelper::LayerDialog(TLayerDialogKind kind) const {
  return FLayerDialogs ? FLayerDialogs->DialogClass(kind) : TCommandDialogClass();
}

TCommandDialogClass TLayersDialogHelper::LayerPropertiesDialog(const TPixelLayer* layer) const {
  if (layer == nullptr) {
    return {};
  }
  return LayerDialog(layer->Style() == TLayerStyle::Group ? TLayerDialogKind::LayerGroupProperties
                                                          : TLayerDialogKind::LayerProperties);
}

TCommandDialogClass TLayersDialogHelper::LayerPropertiesDialog(const std::shared_ptr<IDocument>& document) const {
  return LayerPropertiesDialog(ActiveLayer(document));
}

bool TLayersDialogHelper::ApplyImpasto() const {
  return Ask(QStringLiteral("Apply impasto effect before deleting it?"), QString(), false) == ModalResult::Yes;
}
