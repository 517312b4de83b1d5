// The brush tool options' brush selector: the library's categories and the selected category's
// variants in the drop-down with their pictures, the recent brushes above them, and the names
// beside the box; the drop-down's look and size are remembered by the preset manager.

#include "ui/panels/BrushToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.PresetPreview.h"

namespace {

using TBrushSelectorLog = TLog<TBrushToolOptionsFrame>;

} // namespace

// Connects the selector box to the library, the brush history and the translations. The callbacks
// ask for the data each time they are called, so the box holds IDs and texts but no library
// objects. Errors are logged and answered with an empty ID, a count of 0 or an unchanged text, so
// a list that is out of date does not break the drop-down.
void TBrushToolOptionsFrame::BindBrushSelector(const TPresetBoxServices& services) {
  TOVTBrushComboBox& box = *FBrushSelector->ComboBox();
  box.History.Visible = true;
  box.History.Prompt = _(QStringLiteral("Recent brushes:"));
  box.SetCategoryStyle(TOVTPresetViewStyle::List);
  box.SetVariantStyle(TOVTPresetViewStyle::Detailed);
  box.SetButtonWidth(16);
  TOVTPresetComboBoxButtonInfo buttons;
  buttons.Visible = TOVTPresetComboBoxButtons{TOVTPresetComboBoxButton::Menu};
  buttons.Images = std::make_shared<const TOVTImageList>(FImages);
  buttons.SetIndex(TOVTPresetComboBoxButton::Menu, 16);
  box.VariantButtons = buttons;
  BindBrushSelectorPictures(services);
  const auto translated = [this](const QString& name) {
    // Without a localization service the name appears as stored.
    return FLocalization ? FLocalization->TranslatePreset(name) : name;
  };
  const auto categories = [this] {
    // Fetched anew at each call, so counts and indices follow the library's current list; without
    // a library the list is empty.
    return FBrushLibrary ? FBrushLibrary->Categories() : std::vector<std::shared_ptr<IBrushCategory>>();
  };
  const auto selected = [this]() -> std::shared_ptr<IBrushCategory> {
    // Uses the category selected in the selector, not the library's active one, so the variants
    // listed belong to what the user is looking at.
    return FBrushLibrary ? FBrushLibrary->GetCategory(FBrushSelector->SelectedCategory()) : nullptr;
  };
  box.CategoryViewEvents.OnGetItemsCount = [categories] { return int(categories().size()); };
  box.CategoryViewEvents.OnCreateItem = [categories](int index, TGUID& id) {
    const auto all = categories();
    // The count and the items are asked for in separate calls, so the index is checked again
    // against the list as it is now.
    if (index >= 0 && size_t(index) < all.size()) {
      id = all[size_t(index)]->Id();
      return;
    }
    TBrushSelectorLog::Error(QStringLiteral("Invalid create category index %1").arg(index));
    id = TGUID();
  };
  box.CategoryViewEvents.OnUpdateItem = [this, translated](TOVTPresetViewItem& item) {
    // Items are looked up by ID rather than by index, so a changed order cannot put a name on the
    // wrong entry. An unknown ID leaves the item's text as it was.
    if (const auto category = FBrushLibrary ? FBrushLibrary->GetCategory(item.ID()) : nullptr)
      item.Text = translated(category->GetName());
    else
      TBrushSelectorLog::Error(QStringLiteral("Invalid update category %1").arg(item.ID().toString()));
  };
  box.VariantViewEvents.OnGetItemsCount = [selected] {
    if (const auto category = selected())
      return int(category->Variants().size());
    TBrushSelectorLog::Error(QStringLiteral("Invalid category to get variant count"));
    return 0;
  };
  box.VariantViewEvents.OnCreateItem = [selected](int index, TGUID& id) {
    const auto category = selected();
    // A missing category gives an empty list, so each index then fails the check below and takes
    // the same error path.
    const auto variants = category ? category->Variants() : std::vector<std::shared_ptr<IBrushVariant>>();
    if (index >= 0 && size_t(index) < variants.size()) {
      id = variants[size_t(index)]->GetID();
      return;
    }
    TBrushSelectorLog::Error(QStringLiteral("Invalid create variant index %1").arg(index));
    id = TGUID();
  };
  box.VariantViewEvents.OnUpdateItem = [selected, translated](TOVTPresetViewItem& item) {
    const auto category = selected();
    if (!category) {
      TBrushSelectorLog::Error(QStringLiteral("Invalid update variant"));
      return;
    }
    // The variant is searched within the selected category only; an ID from another category is
    // logged and its text left alone.
    if (const auto variant = category->GetVariant(item.ID()))
      item.Text = translated(variant->GetName());
    else
      TBrushSelectorLog::Error(QStringLiteral("Invalid update variant %1").arg(item.ID().toString()));
  };
  box.HistoryEvents.OnGetItemsCount = [this] { return FBrushHistory ? int(FBrushHistory->ItemCount()) : 0; };
  box.HistoryEvents.OnCreateItem = [this](int index, TGUID& id) {
    if (FBrushHistory && index >= 0 && index < FBrushHistory->ItemCount()) {
      id = FBrushHistory->GetItem(index);
      return;
    }
    TBrushSelectorLog::Error(QStringLiteral("Invalid create history index %1").arg(index));
    id = TGUID();
  };
  box.HistoryEvents.OnGetViewItem = [this](TOVTPresetHistoryItem& item, TGUID& categoryID, TGUID& variantID) {
    // The history stores only variant IDs, so the category is looked up here. If none is found,
    // both output IDs keep the values the caller gave them.
    if (const auto category = FBrushLibrary ? FBrushLibrary->GetCategoryOfVariant(item.ID()) : nullptr) {
      categoryID = category->Id();
      variantID = item.ID();
    }
  };
  FBrushSelector->OnUpdateText = [this, translated](QString& categoryText, QString& variantText) {
    if (!FBrushLibrary)
      return;
    const auto category = FBrushLibrary->GetCategory(FBrushSelector->SelectedCategory());
    // The texts are replaced only when their object is found: an unknown category leaves both
    // unchanged, an unknown variant leaves just the variant's text.
    if (!category)
      return;
    categoryText = translated(category->GetName());
    if (const auto variant = category->GetVariant(FBrushSelector->SelectedVariant()))
      variantText = translated(variant->GetName());
  };
  FBrushSelector->OnChanged = [this](QWidget*) { BrushSelectorChanged(); };
}

// Adds the pictures and, if there is a preset manager selector, the stored look and size of the
// drop-down. Both services are optional. The callbacks hold their own shared pointers to them, so
// they do not depend on the services argument after this method returns.
void TBrushToolOptionsFrame::BindBrushSelectorPictures(const TPresetBoxServices& services) {
  TOVTBrushComboBox& box = *FBrushSelector->ComboBox();
  const std::shared_ptr<IPresetPreview> preview = services.Preview;
  const std::shared_ptr<IPresetManagerSelectorHelper> selector = services.Selector;
  if (selector)
    box.SetDropDownMinSize(selector->GetMinSize(TPresetManagerSelector::Category));
  const auto shown = [](const TPresetPreviewBitmap& bitmap, QSize& size) {
    QImage image = PresetPreviewImage(bitmap);
    // The size changes only for a real picture; with a null image the caller's size stays.
    if (!image.isNull())
      size = image.size();
    return image;
  };
  box.CategoryViewEvents.OnGetItemPreview = [this, preview, shown](TOVTPresetViewItem& item,
                                                                   TOVTPresetViewItemPreviewSource source, QSize& size) {
    // Categories have just the small picture; a request for another source is logged and gets an
    // empty image.
    if (source != TOVTPresetViewItemPreviewSource::SmallPreview) {
      TBrushSelectorLog::Error(QStringLiteral("Unsupported category preview source"));
      return QImage();
    }
    return preview ? shown(preview->GetBrushCategoryPreview(item.ID(), FPresetPreviewSettings), size) : QImage();
  };
  box.VariantViewEvents.OnGetItemPreview = [this, preview, shown](TOVTPresetViewItem& item,
                                                                  TOVTPresetViewItemPreviewSource source, QSize& size) {
    if (!preview)
      return QImage();
    // The big preview uses the stroke settings, and any other source uses the ordinary ones.
    const TPreviewSettings& settings = source == TOVTPresetViewItemPreviewSource::BigPreview
                                           ? FPresetPreviewStrokeSettings
                                           : FPresetPreviewSettings;
    return shown(preview->GetBrushVariantPreview(item.ID(), settings), size);
  };
  box.HistoryEvents.OnGetItemPreview = [this, preview, shown](TOVTPresetHistoryItem& item, QSize& size) {
    if (!preview)
      return QImage();
    // With its category known, the brush is drawn from category and variant together. A variant
    // without a category still gets a picture below, drawn from the variant alone, along with a
    // warning.
    if (const auto category = FBrushLibrary ? FBrushLibrary->GetCategoryOfVariant(item.ID()) : nullptr)
      return shown(preview->GetBrushPreview(category->Id(), item.ID(), FPresetPreviewSettings), size);
    TBrushSelectorLog::Warning(
        QStringLiteral("Cannot find category for variant %1 for its history preview").arg(item.ID().toString()));
    return shown(preview->GetBrushVariantPreview(item.ID(), FPresetPreviewSettings), size);
  };
  box.OnGetPreview = [this, preview](QWidget*, QSizeF size) {
    if (!preview)
      return QImage();
    // The box's own picture is drawn for the size it asks for, so the settings are resized at each
    // call instead of using the fixed size of the list pictures.
    return PresetPreviewImage(preview->GetBrushPreview(FBrushSelector->SelectedCategory(),
                                                       FBrushSelector->SelectedVariant(),
                                                       FPresetPreviewSettings.Resized(size)));
  };
  // The pictures above work without the selector. What follows needs it; without it the styles set
  // in BindBrushSelector stay in use.
  if (!selector)
    return;
  // Styles and size are read at each opening, so changes made elsewhere show the next time. The
  // raw pointer to the box is enough because the box itself stores this callback.
  box.OnShowDropDown = [selector, control = &box](QWidget*) {
    control->SetCategoryStyle(TOVTPresetViewStyle(selector->GetStyle(TPresetManagerSelector::Category)));
    control->SetVariantStyle(TOVTPresetViewStyle(selector->GetStyle(TPresetManagerSelector::Variant)));
    control->SetDropDownSize(selector->GetSize(TPresetManagerSelector::Category));
  };
  box.OnCloseDropDown = [selector, control = &box](QWidget*) {
    // Only the size is written back on closing, under the same Category key that is read on
    // opening; the styles are not saved here.
    selector->SetSize(TPresetManagerSelector::Category, control->DropDownSize());
  };
  box.VariantViewEvents.OnButtonClick = [this, selector](QWidget*, TOVTPresetComboBoxButton button) {
    if (button == TOVTPresetComboBoxButton::Menu)
      selector->ShowPopupMenu(FBrushSelector, TPresetManagerSelector::Variant);
  };
  box.OnPreviewDblClick = [selector](QWidget*) { selector->AsCommand(TPresetManagerSelector::Variant); };
}

void TBrushToolOptionsFrame::UpdateSelector() {
  if (!FBrushLibrary)
    return;
  // Setting the selection can call OnChanged. With the count raised, BrushSelectorChanged ignores
  // that, so the library's state is not written back to it.
  TUpdateGuard guard(FSelectorUpdateCount);
  FBrushSelector->SetSelectedCategory(FBrushLibrary->GetActiveCategory());
  FBrushSelector->SetSelectedVariant(FBrushLibrary->GetActiveVariant());
  // Comes after both IDs are set, because OnUpdateText looks for the variant inside the selected
  // category; earlier it could pair the new category with the old variant.
  FBrushSelector->UpdateText();
}

// Handles a choice made by the user. A new category activates that category's own active variant,
// and the selector's variant is not used, since it may still belong to the previous category.
// Within the same category the chosen variant goes straight to the library.
void TBrushToolOptionsFrame::BrushSelectorChanged() {
  if (FSelectorUpdateCount > 0 || !FBrushLibrary)
    return;
  TUpdateGuard guard(FSelectorUpdateCount);
  const QUuid chosen = FBrushSelector->SelectedCategory();
  if (chosen != FBrushLibrary->GetActiveCategory()) {
    const std::shared_ptr<IBrushCategory> category = FBrushLibrary->GetCategory(chosen);
    // A category the library does not know: the selector shows the active one again.
    if (category)
      FBrushLibrary->SetActiveVariant(category->GetActiveVariant());
    // Read back from the library instead of reusing the chosen ID, so the selector shows what is
    // really active, whether or not the change took place. The guard above keeps these calls from
    // entering this method again.
    FBrushSelector->SetSelectedCategory(FBrushLibrary->GetActiveCategory());
    FBrushSelector->SetSelectedVariant(FBrushLibrary->GetActiveVariant());
    FBrushSelector->UpdateText();
    return;
  }
  FBrushLibrary->SetActiveVariant(FBrushSelector->SelectedVariant());
}
