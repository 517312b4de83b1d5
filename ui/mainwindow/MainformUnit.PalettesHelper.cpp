/*
 * Loads the first usable palette layout at the start, trying the stored one, then the standard
 * one, then empty values, and stores the current layout again on Release.
 */
#include "ui/mainwindow/MainformUnit.PalettesHelper.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

const QUuid TPalettesHelper::StandardLayoutId{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144EAE7EC82B}")};

TPalettesHelper::TPalettesHelper(std::shared_ptr<IPalettes> palettes,
                                 std::shared_ptr<IPalettesLayoutLibrary> palettesLayout,
                                 std::shared_ptr<IPreferences> preferences)
    : FPalettes(std::move(palettes)), FPalettesLayout(std::move(palettesLayout)),
      FPreferences(std::move(preferences)) {}

TSessionValues TPalettesHelper::LayoutToApply() {
  TSessionValues data = FPalettesLayout->GetActiveData();
  // Empty data means that nothing is stored, so the standard layout is tried without a warning.
  if (!data.empty()) {
    if (FPalettes->IsValidLayout(data))
      return data;
    TLog<TPalettesHelper>::Warning("The stored palette layout is damaged; the standard layout is used instead");
  }
  TSessionValues standard;
  if (FPalettesLayout->GetItemData(StandardLayoutId, standard) && FPalettes->IsValidLayout(standard))
    return standard;
  // The registry's own defaults.
  return {};
}

void TPalettesHelper::Initialize(TOVTPropertyBarArea& barArea, TOVTDockArea& dockArea) {
  // The areas are attached first, so that the registry has them when the layout is applied.
  FPalettes->Attach(&barArea, &dockArea);
  FPalettes->LoadFrom(LayoutToApply());
}

void TPalettesHelper::Release() {
  const TVariantValue save = FPreferences->GetValue(TPreferencesEntry::SavePalettesLayout);
  // A preference that is not a boolean counts as off, and AsBoolean is reached only for a boolean.
  if (!save.IsBoolean() || !save.AsBoolean())
    return;
  TSessionValues data;
  // When SaveTo fails, the layout stored before stays as it is.
  if (FPalettes->SaveTo(data))
    FPalettesLayout->SetActiveData(data);
}

void RegisterPalettesHelperTypes() {
  TTypesRegistry::Add<IMainFormPalettesHelper, TPalettesHelper>().AsSingleton();
}
