#pragma once
// The clone modes and clone colour methods as the Clone panel and the stamp tool's options list
// them, in the engine's order. One instance serves both.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <memory>

class TOVTComboBox;

class TBrushCloneHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TBrushCloneHelper(std::shared_ptr<ILocalization> localization);

  // Replaces the box's rows by the 3 texts, translated; nothing for no box.
  void InitModeControl(TOVTComboBox* box);
  // The ordinal; a stored value past the list has no row, which shows as no selection.
  static int ModeToIndex(TPaintCoreCloneMode value) { return int(value); }
  // RepeatEdgePixels for a row outside the list, such as -1 (no selection).
  static TPaintCoreCloneMode IndexToMode(int index) {
    return index >= 0 && index < 3 ? TPaintCoreCloneMode(index) : TPaintCoreCloneMode::RepeatEdgePixels;
  }

  // Replaces the box's rows by the 2 texts, translated; nothing for no box.
  void InitMethodControl(TOVTComboBox* box);
  // The ordinal; a stored value past the list has no row, which shows as no selection.
  static int MethodToIndex(TPaintCoreCloneColorMethod value) { return int(value); }
  // WithTransparency for a row outside the list, such as -1 (no selection).
  static TPaintCoreCloneColorMethod IndexToMethod(int index) {
    return index >= 0 && index < 2 ? TPaintCoreCloneColorMethod(index) : TPaintCoreCloneColorMethod::WithTransparency;
  }

private:
  std::shared_ptr<ILocalization> FLocalization;
};
