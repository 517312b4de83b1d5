#pragma once
// The stroke's merge modes as the Stroke panel lists them, in the order of the engine's
// stroke attributes; Substractive shows as "Linear Burn".

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <memory>

class TOVTComboBox;

class TBrushStrokeAttributeHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TBrushStrokeAttributeHelper(std::shared_ptr<ILocalization> localization);

  // Replaces the box's rows by the 14 texts, translated; nothing for no box.
  void InitControl(TOVTComboBox* box);
  // The ordinal; a stored value past the list has no row, which shows as no selection.
  static int AttributeToIndex(TPaintCoreStrokeAttribute value) { return int(value); }
  // None for a row outside the list, such as -1 (no selection).
  static TPaintCoreStrokeAttribute IndexToAttribute(int index) {
    return index >= 0 && index < 14 ? TPaintCoreStrokeAttribute(index) : TPaintCoreStrokeAttribute::None;
  }

private:
  std::shared_ptr<ILocalization> FLocalization;
};
