/*
 * Carries out the preset manager's actions on brush categories and variants. An action that asks
 * the user first looks up its target, gives up silently if it is unknown or may not be changed,
 * then shows a dialog, checks names where one is involved, and only then touches the library or
 * the preset. Cancelling therefore changes nothing. A null category id coming back from a dialog
 * stands for a new category given by name, which decides between the overloads of the library
 * calls. The registration function at the end supplies the modal window used for moving.
 */
#include "ui/presetmanager/PresetManagerFormUnit.BrushesHelper.h"

#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/MoveBrushVariantFormUnit.h"

namespace {
const QString CategoryInUse =
    QStringLiteral("That category already exists. Please choose a different name for this category.");
const QString VariantInUse =
    QStringLiteral("That variant already exists. Please choose a different name for this variant.");
} // namespace

TPresetManagerBrushesHelper::TPresetManagerBrushesHelper(std::shared_ptr<IBrushLibrary> brushLibrary,
                                                         std::shared_ptr<IDialogs> dialogs,
                                                         std::shared_ptr<IPresetDialogs> presetDialogs,
                                                         std::shared_ptr<ILocalization> localization,
                                                         TMoveBrushVariantWindow moveWindow)
    : FBrushLibrary(std::move(brushLibrary)), FDialogs(std::move(dialogs)), FPresetDialogs(std::move(presetDialogs)),
      FLocalization(std::move(localization)), FMoveWindow(std::move(moveWindow)) {}

// Searches the categories one after another, since the caller has only the variant's id. The
// category argument is optional and is written only on success, so it may be read only after a
// non-null result.
std::shared_ptr<IBrushVariant> TPresetManagerBrushesHelper::FindVariant(const QUuid& id,
                                                                        std::shared_ptr<IBrushCategory>* category) {
  if (id.isNull())
    return nullptr;
  for (const std::shared_ptr<IBrushCategory>& candidate : FBrushLibrary->Categories())
    if (std::shared_ptr<IBrushVariant> variant = candidate->GetVariant(id)) {
      if (category)
        *category = candidate;
      return variant;
    }
  return nullptr;
}

// Compares the folder form of the typed name, so two spellings that would end in the same folder
// count as one name.
bool TPresetManagerBrushesHelper::CategoryNameExists(const QString& name) {
  const QString safe = PresetFolderSafeName(name);
  for (const std::shared_ptr<IBrushCategory>& category : FBrushLibrary->Categories())
    if (PresetNameMatches(category->GetName(), safe, *FLocalization))
      return true;
  return false;
}

// Looks in one category only, for moves; new and changed names are checked by
// BrushVariantNameExists, which is given the library as a whole.
bool TPresetManagerBrushesHelper::CategoryHasVariantName(const IBrushCategory& category, const QString& name) {
  for (const std::shared_ptr<IBrushVariant>& variant : category.Variants())
    if (variant && PresetNameMatches(variant->GetName(), name, *FLocalization))
      return true;
  return false;
}

// Captions are passed untranslated and translated here. The value goes in as the suggestion and
// comes back as the typed text; false means that the dialog was not confirmed.
bool TPresetManagerBrushesHelper::AskName(const QString& caption, QString& value) {
  return FDialogs->InputQuery(FLocalization->TranslateText(caption),
                              FLocalization->TranslateText(QStringLiteral("Name:")), value);
}

void TPresetManagerBrushesHelper::Warn(const QString& message) { ShowPresetWarning(*FDialogs, *FLocalization, message); }

// The id may name a category or a variant, and the category is tried first. An id that is neither
// gives false.
bool TPresetManagerBrushesHelper::CanRename(const QUuid& presetId) {
  if (const std::shared_ptr<IBrushCategory> category = FBrushLibrary->GetCategory(presetId))
    return !category->IsReadOnly();
  const std::shared_ptr<IBrushVariant> variant = FindVariant(presetId);
  return variant && !variant->IsReadOnly();
}

bool TPresetManagerBrushesHelper::CanDelete(const QUuid& presetId) {
  // A category can be deleted only while another one exists, and likewise a variant within its
  // category: with 1 entry the answer is false, with 2 it is true.
  if (const std::shared_ptr<IBrushCategory> category = FBrushLibrary->GetCategory(presetId))
    return !category->IsReadOnly() && FBrushLibrary->Categories().size() > 1;
  std::shared_ptr<IBrushCategory> category;
  const std::shared_ptr<IBrushVariant> variant = FindVariant(presetId, &category);
  // The category is set whenever the variant is, so the order of these tests keeps a null category
  // from being used.
  return variant && !variant->IsReadOnly() && category->Variants().size() > 1;
}

bool TPresetManagerBrushesHelper::CanSave(const QUuid& presetId) { return CanRename(presetId); }

void TPresetManagerBrushesHelper::RenameCategory(const QUuid& categoryId) {
  const std::shared_ptr<IBrushCategory> category = FBrushLibrary->GetCategory(categoryId);
  if (!category || category->IsReadOnly())
    return;
  // The user sees and edits the translated name, so the comparison below has to use the translated
  // one as well.
  const QString current = FLocalization->TranslatePreset(category->GetName());
  QString value = current;
  if (!AskName(QStringLiteral("Rename category"), value))
    return;
  // Categories are folders: the name is compared as its folder would be called.
  if (PresetFolderSafeName(value) == current)
    return;
  // Comes after the test for an unchanged name; otherwise the category would find its own name in
  // the library and warn about it. The folder form serves the comparisons only, and SetName gets
  // the text as typed.
  if (CategoryNameExists(value)) {
    Warn(CategoryInUse);
    return;
  }
  category->SetName(value);
}

void TPresetManagerBrushesHelper::RenameVariant(const QUuid& variantId) {
  const std::shared_ptr<IBrushVariant> variant = FindVariant(variantId);
  if (!variant || variant->IsReadOnly())
    return;
  const QString current = FLocalization->TranslatePreset(variant->GetName());
  QString value = current;
  // An unchanged name ends here without a warning, as the search below would meet the variant
  // itself.
  if (!AskName(QStringLiteral("Rename variant"), value) || value == current)
    return;
  if (BrushVariantNameExists(*FBrushLibrary, value, *FLocalization)) {
    Warn(VariantInUse);
    return;
  }
  variant->SetName(value);
}

void TPresetManagerBrushesHelper::DeleteCategory(const QUuid& categoryId) {
  const std::shared_ptr<IBrushCategory> category = FBrushLibrary->GetCategory(categoryId);
  if (!category || category->IsReadOnly())
    return;
  // The lookup above also provides the name for the question. The library is called by id, and
  // only after a yes.
  if (ConfirmPresetQuestion(*FDialogs, *FLocalization, QStringLiteral("Delete the category \"%s\"?"),
                            FLocalization->TranslatePreset(category->GetName())))
    FBrushLibrary->RemoveCategory(categoryId);
}

void TPresetManagerBrushesHelper::DeleteVariant(const QUuid& variantId) {
  const std::shared_ptr<IBrushVariant> variant = FindVariant(variantId);
  if (!variant || variant->IsReadOnly())
    return;
  if (ConfirmPresetQuestion(*FDialogs, *FLocalization, QStringLiteral("Delete the variant \"%s\"?"),
                            FLocalization->TranslatePreset(variant->GetName())))
    FBrushLibrary->RemoveVariant(variantId);
}

void TPresetManagerBrushesHelper::SetDefaultVariant(const QUuid& variantId) {
  const std::shared_ptr<IBrushVariant> variant = FindVariant(variantId);
  if (!variant || variant->IsReadOnly())
    return;
  // This question has no placeholder, hence the empty argument.
  if (ConfirmPresetQuestion(*FDialogs, *FLocalization,
                            QStringLiteral("Do you want to create your own default for this variant?"), QString()))
    FBrushLibrary->SetDefaultVariant(variantId);
}

// Goes straight to the library, with no lookup and no question, unlike the restore of all variants
// below.
void TPresetManagerBrushesHelper::RestoreDefaultVariant(const QUuid& variantId) {
  FBrushLibrary->RestoreDefaultVariant(variantId);
}

void TPresetManagerBrushesHelper::RestoreAllDefaultVariants() {
  if (ConfirmPresetQuestion(*FDialogs, *FLocalization,
                            QStringLiteral("Really delete all current variants and restore to original state?"),
                            QString()))
    FBrushLibrary->RestoreAllDefaultVariants();
}

void TPresetManagerBrushesHelper::MoveVariant(const QUuid& variantId) {
  const std::shared_ptr<IBrushVariant> variant = FindVariant(variantId);
  // An empty window function would throw when called, so without one a move does nothing.
  if (!variant || variant->IsReadOnly() || !FMoveWindow)
    return;
  QUuid targetId;
  QString categoryName;
  if (!FMoveWindow(variantId, targetId, categoryName))
    return;
  // Example: a null id with the name "Inks" is checked against all categories and then moved by
  // name, which selects the QString overload. With an id the name is ignored, and only the
  // target's variants are checked.
  if (targetId.isNull()) {
    if (CategoryNameExists(categoryName)) {
      Warn(CategoryInUse);
      return;
    }
    FBrushLibrary->MoveVariant(variantId, categoryName);
    return;
  }
  const std::shared_ptr<IBrushCategory> target = FBrushLibrary->GetCategory(targetId);
  // The lookup takes place after the window has closed, so the chosen category is tested again.
  if (!target)
    return;
  // Choosing the category the variant is already in also ends with this warning, since its own
  // name is found there.
  if (CategoryHasVariantName(*target, variant->GetName())) {
    Warn(VariantInUse);
    return;
  }
  FBrushLibrary->MoveVariant(variantId, targetId);
}

void TPresetManagerBrushesHelper::SaveVariantAs(const QUuid& variantId) {
  // Only existence is tested: a read-only variant may be copied, because the source itself is not
  // changed.
  if (!FindVariant(variantId))
    return;
  QString name = FLocalization->TranslateText(QStringLiteral("New variant"));
  // The active category is the dialog's starting choice; all three values may come back changed.
  QUuid categoryId = FBrushLibrary->GetActiveCategory();
  QString categoryName;
  if (!FPresetDialogs->SaveBrush(FLocalization->TranslateText(QStringLiteral("Save variant")),
                                 FLocalization->TranslateText(QStringLiteral("Name:")), name, categoryId,
                                 categoryName))
    return;
  // A copy needs a name and a place: either a category id or the name of a new category.
  if (name.isEmpty() || (categoryId.isNull() && categoryName.isEmpty()))
    return;
  if (BrushVariantNameExists(*FBrushLibrary, name, *FLocalization)) {
    Warn(VariantInUse);
    return;
  }
  const QUuid id = categoryId.isNull() ? FBrushLibrary->AddVariant(variantId, name, categoryName)
                                       : FBrushLibrary->AddVariant(variantId, name, categoryId);
  // A null id means that no variant was added, and the active variant then stays as it was.
  if (!id.isNull())
    FBrushLibrary->SetActiveVariant(id);
}

void TPresetManagerBrushesHelper::ArrangeCategory(const QUuid& categoryId, TBrushLibraryArrangePosition newPos) {
  FBrushLibrary->ArrangeCategory(categoryId, newPos);
}

void TPresetManagerBrushesHelper::ArrangeVariant(const QUuid& variantId, TBrushLibraryArrangePosition newPos) {
  FBrushLibrary->ArrangeVariant(variantId, newPos);
}

// Uses a factory because the constructor needs the move window as a function. That function holds
// its own references to the library and the localization, and builds a new form for each call.
void RegisterPresetManagerBrushesHelperTypes() {
  TTypesRegistry::Add(typeid(IPresetManagerBrushesHelper), typeid(TPresetManagerBrushesHelper), {},
                      [](TContainer& container) {
                        std::shared_ptr<IBrushLibrary> brushes = container.Resolve<IBrushLibrary>();
                        std::shared_ptr<ILocalization> localization = container.Resolve<ILocalization>();
                        TMoveBrushVariantWindow window = [brushes, localization](const QUuid& variantId,
                                                                                 QUuid& targetId,
                                                                                 QString& categoryName) {
                          TMoveBrushVariantForm form(brushes, localization);
                          form.SetVariantID(variantId);
                          // The outputs are written only on acceptance, and read while the form
                          // still exists.
                          if (form.exec() != QDialog::Accepted)
                            return false;
                          targetId = form.TargetID();
                          categoryName = form.CategoryName();
                          return true;
                        };
                        // Converted to the interface before it becomes a void pointer, so that the
                        // stored address is that of the interface under which the type is
                        // registered.
                        std::shared_ptr<void> helper = std::shared_ptr<IPresetManagerBrushesHelper>(
                            std::make_shared<TPresetManagerBrushesHelper>(
                                brushes, container.Resolve<IDialogs>(), container.Resolve<IPresetDialogs>(),
                                localization, std::move(window)));
                        return helper;
                      });
}
