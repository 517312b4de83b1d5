#pragma once
// What impasto brushes paint into and how, as the Impasto panel lists them, in the engine's order.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <memory>

class TOVTComboBox;

class TBrushImpastoHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TBrushImpastoHelper(std::shared_ptr<ILocalization> localization);

  // Replaces the box's rows by the 3 texts, translated; nothing for no box.
  void InitDrawToControl(TOVTComboBox* box);
  // The ordinal; a stored value past the list has no row, which shows as no selection.
  static int DrawToToIndex(TPaintCoreImpastoDrawTo value) { return int(value); }
  // Color for a row outside the list, such as -1 (no selection).
  static TPaintCoreImpastoDrawTo IndexToDrawTo(int index) {
    return index >= 0 && index < 3 ? TPaintCoreImpastoDrawTo(index) : TPaintCoreImpastoDrawTo::Color;
  }

  // Replaces the box's rows by the 2 texts, translated; nothing for no box.
  void InitMethodControl(TOVTComboBox* box);
  // The ordinal; a stored value past the list has no row, which shows as no selection.
  static int MethodToIndex(TPaintCoreImpastoMethod value) { return int(value); }
  // Uniform for a row outside the list, such as -1 (no selection).
  static TPaintCoreImpastoMethod IndexToMethod(int index) {
    return index >= 0 && index < 2 ? TPaintCoreImpastoMethod(index) : TPaintCoreImpastoMethod::Uniform;
  }

private:
  std::shared_ptr<ILocalization> FLocalization;
};
