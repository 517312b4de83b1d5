#pragma once
// The colour variabilities as the Color panel lists them, in the engine's order.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <memory>

class TOVTComboBox;

class TBrushColorVariationHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TBrushColorVariationHelper(std::shared_ptr<ILocalization> localization);

  // Replaces the box's rows by the 4 texts, translated; nothing for no box.
  void InitControl(TOVTComboBox* box);
  // The ordinal; a stored value past the list has no row, which shows as no selection.
  static int VariationToIndex(TPaintCoreColorVariation value) { return int(value); }
  // HSL for a row outside the list, such as -1 (no selection).
  static TPaintCoreColorVariation IndexToVariation(int index) {
    return index >= 0 && index < 4 ? TPaintCoreColorVariation(index) : TPaintCoreColorVariation::HSL;
  }

private:
  std::shared_ptr<ILocalization> FLocalization;
};
