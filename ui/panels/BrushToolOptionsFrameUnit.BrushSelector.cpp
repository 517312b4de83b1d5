// The brush tool options' brush selector: the library's categories and the selected category's
// variants in the drop-down, the recent brushes above them, and the names beside the box.

#include "ui/panels/BrushToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

namespace {

using TBrushSelectorLog = TLog<TBrushToolOptionsFrame>;

} // namespace

void TBrushToolOptionsFrame::BindBrushSelector() {
  TOVTBrushComboBox& box = *FBrushSelector->ComboBox();
  box.History.Visible = true;
  box.History.Prompt = _(QStringLiteral("Recent brushes:"));
  box.SetCategoryStyle(TOVTPresetViewStyle::List);
  box.SetVariantStyle(TOVTPresetViewStyle::Detailed);
  const auto translated = [this](const QString& name) {
    return FLocalization ? FLocalization->TranslatePreset(name) : name;
  };
  const auto categories = [this] {
    return FBrushLibrary ? FBrushLibrary->Categories() : std::vector<std::shared_ptr<IBrushCategory>>();
  };
  const auto selected = [this]() -> std::shared_ptr<IBrushCategory> {
    return FBrushLibrary ? FBrushLibrary->GetCategory(FBrushSelector->SelectedCategory()) : nullptr;
  };
  box.CategoryViewEvents.OnGetItemsCount = [categories] { return int(categories().size()); };
  box.CategoryViewEvents.OnCreateItem = [categories](int index, TGUID& id) {
    const auto all = categories();
    if (index >= 0 && size_t(index) < all.size()) {
      id = all[size_t(index)]->Id();
      return;
    }
    TBrushSelectorLog::Error(QStringLiteral("Invalid create category index %1").arg(index));
    id = TGUID();
  };
  box.CategoryViewEvents.OnUpdateItem = [this, translated](TOVTPresetViewItem& item) {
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
    if (const auto category = FBrushLibrary ? FBrushLibrary->GetCategoryOfVariant(item.ID()) : nullptr) {
      categoryID = category->Id();
      variantID = item.ID();
    }
  };
  FBrushSelector->OnUpdateText = [this, translated](QString& categoryText, QString& variantText) {
    if (!FBrushLibrary)
      return;
    const auto category = FBrushLibrary->GetCategory(FBrushSelector->SelectedCategory());
    if (!category)
      return;
    categoryText = translated(category->GetName());
    if (const auto variant = category->GetVariant(FBrushSelector->SelectedVariant()))
      variantText = translated(variant->GetName());
  };
  FBrushSelector->OnChanged = [this](QWidget*) { BrushSelectorChanged(); };
}

void TBrushToolOptionsFrame::UpdateSelector() {
  if (!FBrushLibrary)
    return;
  TUpdateGuard guard(FSelectorUpdateCount);
  FBrushSelector->SetSelectedCategory(FBrushLibrary->GetActiveCategory());
  FBrushSelector->SetSelectedVariant(FBrushLibrary->GetActiveVariant());
  FBrushSelector->UpdateText();
}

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
    FBrushSelector->SetSelectedCategory(FBrushLibrary->GetActiveCategory());
    FBrushSelector->SetSelectedVariant(FBrushLibrary->GetActiveVariant());
    FBrushSelector->UpdateText();
    return;
  }
  FBrushLibrary->SetActiveVariant(FBrushSelector->SelectedVariant());
}
