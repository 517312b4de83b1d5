#pragma once
// The questions asked before a layer or layer group is deleted or its impasto removed, and the
// layer dialogs for the command factory, the properties dialog chosen by the layer's kind. The
// layers palette and the main window's layer commands share one instance.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.LayerDialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>
#include <vector>

class TOVTMsgDlgButtons;
class TPixelLayer;

// Asks a confirmation with the buttons: text is translated, then "%s" in it becomes name.
// Answers the modal result.
int AskConfirmation(IDialogs& dialogs, const ILocalization& localization, const QString& text, const QString& name,
                    const TOVTMsgDlgButtons& buttons);

class TLayersDialogHelper {
public:
  // The layer dialogs are optional: without them no layer dialog opens.
  using Inject = TInject<IDialogs, ILocalization, TAll<ILayerDialogs>>;
  TLayersDialogHelper(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization,
                      std::vector<std::shared_ptr<ILayerDialogs>> layerDialogs);

  // Whether to delete: a group asks Yes (with its contents), No (the group only) or Cancel;
  // any other layer asks Yes or No. deleteGrouped is true only for Yes on a group.
  bool DeleteLayer(const TPixelLayer& layer, bool& deleteGrouped) const;
  // The same for the document's active layer; false without document data or active layer.
  bool DeleteLayer(const std::shared_ptr<IDocument>& document, bool& deleteGrouped) const;
  // The dialog of the kind; none (an empty function) without the layer dialogs.
  TCommandDialogClass LayerDialog(TLayerDialogKind kind) const;
  // The group properties dialog for a group, the layer properties dialog for any other layer,
  // none for no layer.
  TCommandDialogClass LayerPropertiesDialog(const TPixelLayer* layer) const;
  TCommandDialogClass LayerPropertiesDialog(const std::shared_ptr<IDocument>& document) const;
  // True only when the user answers Yes.
  bool ApplyImpasto() const;

private:
  int Ask(const QString& text, const QString& name, bool withCancel) const;

  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ILayerDialogs> FLayerDialogs;
};
