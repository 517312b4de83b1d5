#pragma once
// The questions asked before a layer or layer group is deleted or its impasto removed, and the
// choice of the properties dialog for a layer. The layers palette and the main window's layer
// commands share one instance.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

class TOVTMsgDlgButtons;
class TPixelLayer;

// Asks a confirmation with the buttons: text is translated, then "%s" in it becomes name.
// Answers the modal result.
int AskConfirmation(IDialogs& dialogs, const ILocalization& localization, const QString& text, const QString& name,
                    const TOVTMsgDlgButtons& buttons);

class TLayersDialogHelper {
public:
  using Inject = TInject<IDialogs, ILocalization>;
  TLayersDialogHelper(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization);

  // Whether to delete: a group asks Yes (with its contents), No (the group only) or Cancel;
  // any other layer asks Yes or No. deleteGrouped is true only for Yes on a group.
  bool DeleteLayer(const TPixelLayer& layer, bool& deleteGrouped) const;
  // The same for the document's active layer; false without document data or active layer.
  bool DeleteLayer(const std::shared_ptr<IDocument>& document, bool& deleteGrouped) const;
  // The group properties dialog for a group, the layer properties dialog for any other layer,
  // none (an empty function) for no layer.
  TCommandDialogClass LayerPropertiesDialog(const TPixelLayer* layer) const;
  TCommandDialogClass LayerPropertiesDialog(const std::shared_ptr<IDocument>& document) const;
  // True only when the user answers Yes.
  bool ApplyImpasto() const;

private:
  int Ask(const QString& text, const QString& name, bool withCancel) const;

  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
};
