/*
 * Builds the popup menu of a preset kind and keeps a list style and size per kind. ShowPopupMenu
 * asks CreatePresetMenu for a menu, which takes its entries from the kind's library and lets
 * AddEditEntries append the kind's own action. Whether an action is enabled is decided while the
 * menu is built, whereas the windows and the command factory are resolved again when it is
 * clicked. Styles and sizes live in arrays indexed by the selector and last as long as this
 * object.
 */
#include "app/standins/Velmira.StandIn.PresetSelector.h"

#include "commands/Velmira.Command.CaptureBase.h"
#include "commands/Velmira.Command.CaptureImagestamp.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.PresetDialogs.h"
#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>

TStandInPresetSelectorHelper::TStandInPresetSelectorHelper(std::shared_ptr<ITools> tools,
                                                           std::shared_ptr<IPaperLibrary> paper,
                                                           std::shared_ptr<ICapturedLibrary> captured,
                                                           std::shared_ptr<IImagestampLibrary> imagestamp,
                                                           std::shared_ptr<IGradientLibrary> gradient)
    : FTools(std::move(tools)), FPaper(std::move(paper)), FCaptured(std::move(captured)),
      FImagestamp(std::move(imagestamp)), FGradient(std::move(gradient)) {
  // The arrays have no initializers of their own, so GetStyle would read an indeterminate value
  // without this.
  FStyles.fill(DefaultStyle);
  FSizes.fill(DefaultSize);
}

// The pointer is borrowed from the shared members and must not outlive this object. Null, for a
// kind not listed or a library not given, makes CreatePresetMenu return no menu.
IPresetItemsLibrary* TStandInPresetSelectorHelper::Library(TPresetManagerSelector selector) const {
  switch (selector) {
  case TPresetManagerSelector::Paper:
    return FPaper.get();
  case TPresetManagerSelector::Captured:
    return FCaptured.get();
  case TPresetManagerSelector::Imagestamp:
    return FImagestamp.get();
  case TPresetManagerSelector::Gradient:
    return FGradient.get();
  default:
    return nullptr;
  }
}

namespace {

// The active document has a selection and its active layer is a pixel layer with transparency.
bool CanCaptureImagestamp(TContainer& container) {
  // Asked first, so that Resolve is called only for a registered service.
  if (!container.HasService<IDocuments>())
    return false;
  const std::shared_ptr<IDocument> document = container.Resolve<IDocuments>()->GetActive();
  const TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* layer = data ? CapturedLayer(*data) : nullptr;
  // The style is tested before Pixel() is read below, since the layer may be of another kind.
  if (!layer || layer->Style() != TLayerStyle::Pixel || !data->Selection().IsPresent())
    return false;
  const TZTKColorFormat format = layer->Pixel().ColorFormat();
  return format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
}

}  // namespace

// Having no active tool counts as not in use.
bool TStandInPresetSelectorHelper::ToolInUse() const {
  const std::shared_ptr<ITool> active = FTools->GetActive();
  return active && active->GetInUse();
}

QMenu* TStandInPresetSelectorHelper::CreatePresetMenu(TPresetManagerSelector selector, QWidget* parent) {
  IPresetItemsLibrary* library = Library(selector);
  if (!library)
    return nullptr;
  // The parent owns the menu; with a null parent the caller has to delete it.
  auto* menu = new QMenu(parent);
  const QUuid active = library->GetActiveItem();
  const int32_t count = library->Count();
  for (int32_t i = 0; i < count; ++i) {
    const QUuid id = library->GetItemID(i);
    QString name;
    // The library can change between Count and this call, so an item whose name is no longer found
    // is left out.
    if (!library->GetItemName(id, name))
      continue;
    QAction* action = menu->addAction(name);
    action->setCheckable(true);
    action->setChecked(id == active);
    // Chosen in a preset box, the item is the box's choice, as if picked from its drop-down: the
    // box makes it active and hands it to whoever paints with it.
    auto* box = qobject_cast<TOVTPresetComboBox*>(parent);
    // The box is held by a QPointer, which turns null if the box is destroyed first. The library
    // is held by a plain pointer, so it must outlive the menu.
    QObject::connect(action, &QAction::triggered, menu, [library, id, box = QPointer<TOVTPresetComboBox>(box)] {
      // A box that already shows the item is passed over and the library is set directly. If the
      // box shows A while B is active in the library, choosing A still makes A active.
      if (box && box->Selected() != id)
        box->SetSelected(id);
      else
        library->SetActiveItem(id);
    });
  }
  AddEditEntries(selector, *menu);
  return menu;
}

void TStandInPresetSelectorHelper::AddEditEntries(TPresetManagerSelector selector, QMenu& menu) {
  TContainer& container = GlobalContainer();
  if (selector == TPresetManagerSelector::Gradient && FGradient) {
    menu.addSeparator();
    QAction* edit = menu.addAction(QStringLiteral("Edit Gradient..."));
    edit->setObjectName(QStringLiteral("EditGradientItem"));
    // The item is fetched now and kept by the action, so the edit applies to the gradient that was
    // active when the menu was built, even if another becomes active meanwhile.
    const std::shared_ptr<IGradientItem> item = FGradient->GetItem(FGradient->GetActiveItem());
    // Without an item the entry stays disabled, which keeps the handler below from using a null
    // pointer.
    edit->setEnabled(container.HasService<IGradientEditorForm>() && item);
    QObject::connect(edit, &QAction::triggered, &menu, [item] {
      const std::shared_ptr<const TGradientData> data = item->GetData();
      // The editor works on a copy, or on a default gradient if the item has no data. The item is
      // written only when Show returns true, so cancelling leaves it as it was.
      TGradientData gradient = data ? *data : TGradientData::CreateDefault();
      if (GlobalContainer().Resolve<IGradientEditorForm>()->Show(gradient))
        item->SetData(gradient);
    });
  } else if (selector == TPresetManagerSelector::Captured && FCaptured) {
    menu.addSeparator();
    QAction* generate = menu.addAction(QStringLiteral("Generate Captured..."));
    generate->setObjectName(QStringLiteral("GenerateCapturedItem"));
    generate->setEnabled(container.HasService<IPresetDialogs>());
    QObject::connect(generate, &QAction::triggered, &menu, [captured = FCaptured] {
      QString name = QStringLiteral("New captured");
      TPaintCoreBuffer data;
      // A cancelled window, an empty name or empty data ends here with the library unchanged.
      if (!GlobalContainer().Resolve<IPresetDialogs>()->GenerateCaptured(QStringLiteral("Generate Captured"), name,
                                                                           data) ||
          name.isEmpty() || data.IsEmpty())
        return;
      const QUuid id = captured->AddItem(QUuid::createUuid(), name, data);
      // AddItem answers a refusal with a null identifier; the active item is then kept.
      if (!id.isNull())
        captured->SetActiveItem(id);
    });
  } else if (selector == TPresetManagerSelector::Imagestamp && FImagestamp) {
    menu.addSeparator();
    QAction* capture = menu.addAction(QStringLiteral("Capture Imagestamp..."));
    capture->setObjectName(QStringLiteral("CaptureImagestampItem"));
    // The selection and layer are examined once, as the menu is built; each popup builds a new
    // menu and so examines them afresh.
    capture->setEnabled(container.HasService<IPresetDialogs>() && container.HasService<ICommandFactory>() &&
                        CanCaptureImagestamp(container));
    QObject::connect(capture, &QAction::triggered, &menu, [] {
      QString name = QStringLiteral("New imagestamp");
      QSize segmentSize(0, 0);
      int32_t segmentCount = 1;
      if (!GlobalContainer().Resolve<IPresetDialogs>()->SaveImagestamp(
              QStringLiteral("Capture Imagestamp"), QStringLiteral("Name:"), name, segmentSize, segmentCount) ||
          name.isEmpty())
        return;
      // The capture runs as a command with the chosen name and segments; this handler does not
      // touch the library itself.
      GlobalContainer().Resolve<ICommandFactory>()->Execute(
          QStringLiteral("CaptureImagestamp"),
          std::make_shared<TCaptureImagestampCommandParameter>(name, TSize{segmentSize.width(), segmentSize.height()},
                                                               segmentCount));
    });
  }
}

void TStandInPresetSelectorHelper::ShowPopupMenu(QWidget* control, TPresetManagerSelector selector) {
  // No menu opens while a tool is working, so a choice from it cannot switch the preset midway.
  if (ToolInUse())
    return;
  if (QMenu* menu = CreatePresetMenu(selector, control)) {
    // popup returns at once, so the menu has to outlive this function. Deleting itself on close
    // keeps used menus from piling up under the control.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
  }
}

// The selector serves as the array index. The arrays end at Variant, so a selector with a higher
// number would be out of range.
int32_t TStandInPresetSelectorHelper::GetStyle(TPresetManagerSelector selector) { return FStyles[size_t(selector)]; }

void TStandInPresetSelectorHelper::SetStyle(TPresetManagerSelector selector, int32_t style) {
  FStyles[size_t(selector)] = style;
}

QSizeF TStandInPresetSelectorHelper::GetSize(TPresetManagerSelector selector) { return FSizes[size_t(selector)]; }

void TStandInPresetSelectorHelper::SetSize(TPresetManagerSelector selector, const QSizeF& size) {
  // Each dimension is raised to the minimum separately: 100 by 400 is stored as 120 by 400. There
  // is no upper limit.
  FSizes[size_t(selector)] = size.expandedTo(QSizeF(MinSize));
}

QSize TStandInPresetSelectorHelper::GetMinSize(TPresetManagerSelector) { return MinSize; }

void TStandInPresetSelectorHelper::AsCommand(TPresetManagerSelector) {}

// One shared object is what lets different callers see the same remembered styles and sizes.
void RegisterStandInPresetSelectorTypes() {
  TTypesRegistry::Add<IPresetManagerSelectorHelper, TStandInPresetSelectorHelper>().AsSingleton();
}
