#pragma once
// The outline colours of colouring brushes as the Colorize panel lists them, in the engine's order.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <memory>

class TOVTComboBox;

class TBrushColoringHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TBrushColoringHelper(std::shared_ptr<ILocalization> localization);

  // Replaces the box's rows by the 3 texts, translated; nothing for no box.
  void InitControl(TOVTComboBox* box);
  // The ordinal; a stored value past the list has no row, which shows as no selection.
  static int ColorToIndex(TPaintCoreColoringBorderColor value) { return int(value); }
  // Black for a row outside the list, such as -1 (no selection).
  static TPaintCoreColoringBorderColor IndexToColor(int index) {
    return index >= 0 && index < 3 ? TPaintCoreColoringBorderColor(index) : TPaintCoreColoringBorderColor::Black;
  }

private:
  std::shared_ptr<ILocalization> FLocalization;
};
