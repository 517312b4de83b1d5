/*
 * Builds a four-item popup for a frame and turns a click into a document command. When the menu is
 * about to open, UpdateEntries reads the active document's selection and layer and enables the
 * items to match. A click calls Execute with the item's object name, and Execute looks the active
 * document up again before it hands a parameter object to the command factory.
 */
#include "ui/panels/SelectionToolOptionsFrameUnit.SelectionMenu.h"

#include "commands/Velmira.Command.Deselect.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "commands/Velmira.Command.SelectInverse.h"
#include "commands/Velmira.Command.SelectLayerContent.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>

namespace {

// Gives null when there is no service, no active document or no data in it, so the caller needs
// one test.
TDocumentData* ActiveDocumentData(IDocuments* documents) {
  const std::shared_ptr<IDocument> document = documents ? documents->GetActive() : nullptr;
  return document ? document->Data() : nullptr;
}

} // namespace

// updateCount is stored as a reference and must outlive this object. The connected lambdas hold
// this, so the object must also stay at its address while the menu can fire.
TSelectionMenu::TSelectionMenu(QWidget* frame, int32_t& updateCount, std::shared_ptr<IDocuments> documents,
                               std::shared_ptr<ICommandFactory> commandFactory,
                               const std::function<QString(const QString&)>& text)
    : FUpdateCount(updateCount), FDocuments(std::move(documents)), FCommandFactory(std::move(commandFactory)) {
  FMenu = new TOVTPopupMenu(frame);
  FMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  const struct {
    QAction** Item;
    const char* Name;
    const char* Text;
  } items[] = {{&FSelectAll, "MenuToolSelectAll", "Select all"},
               {&FSelectContent, "MenuToolSelectContent", "Select layer content"},
               {&FDeselect, "MenuToolDeselect", "Deselect"},
               {&FInverse, "MenuToolInverse", "Inverse"}};
  for (const auto& item : items) {
    *item.Item = AddFrameMenuItem(FMenu, QString::fromLatin1(item.Name), text(QString::fromLatin1(item.Text)));
    // The names are string literals, so the captured pointer stays valid for later clicks.
    const char* name = item.Name;
    QObject::connect(*item.Item, &QAction::triggered, frame, [this, name] { Execute(name); });
  }
  QObject::connect(FMenu, &QMenu::aboutToShow, frame, [this] { UpdateEntries(); });
}

void TSelectionMenu::UpdateEntries() {
  TDocumentData* data = ActiveDocumentData(FDocuments.get());
  if (!data) {
    for (QAction* item : {FSelectAll, FSelectContent, FDeselect, FInverse})
      item->setEnabled(false);
    return;
  }
  const bool present = data->Selection().IsPresent();
  FSelectAll->setEnabled(!present);
  FDeselect->setEnabled(present);
  FInverse->setEnabled(present);
  const TPixelLayer* layer = data->Layer().Active();
  // With no active layer the test stops at the null pointer and the item is disabled. A background
  // layer is refused whatever its style.
  FSelectContent->setEnabled(layer && (layer->Style() == TLayerStyle::Pixel || layer->Style() == TLayerStyle::Text) &&
                             !layer->IsBackground());
}

void TSelectionMenu::Execute(const char* item) {
  // A raised counter means the frame is writing its controls, so the click is dropped, as it is
  // without a factory or a document service.
  if (FUpdateCount != 0 || !FCommandFactory || !FDocuments)
    return;
  // The shared pointer is kept because the commands below take the document itself, not just its
  // data.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return;
  const QString name = QString::fromLatin1(item);
  if (name == QLatin1String("MenuToolSelectAll")) {
    FCommandFactory->Execute(document, CommandNameToString(TCommandName::SelectAll),
                             std::make_shared<TSelectAllCommandParameter>());
  } else if (name == QLatin1String("MenuToolSelectContent")) {
    // The layer is the one active at the click; without one there is nothing to select from.
    const TPixelLayer* layer = data->Layer().Active();
    if (!layer)
      return;
    FCommandFactory->Execute(document, CommandNameToString(TCommandName::SelectLayerContent),
                             std::make_shared<TSelectLayerContentCommandParameter>(*layer));
  } else if (name == QLatin1String("MenuToolDeselect")) {
    FCommandFactory->Execute(document, CommandNameToString(TCommandName::Deselect),
                             std::make_shared<TDeselectCommandParameter>());
  } else if (name == QLatin1String("MenuToolInverse")) {
    FCommandFactory->Execute(document, CommandNameToString(TCommandName::SelectInverse),
                             std::make_shared<TSelectInverseCommandParameter>());
  }
}
