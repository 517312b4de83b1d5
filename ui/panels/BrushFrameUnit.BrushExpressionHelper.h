#pragma once
// The expressions (input controllers) of the brush engine as the panels list them: the eight
// rows of every expression box, and the row of each controller.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "ui/palettes/Velmira.Palettes.Images.h"

#include <memory>
#include <vector>

class TOVTComboBox;
class TOVTExpressionComboBox;

class TBrushExpressionHelper {
public:
  static constexpr int ItemWidth = 152;

  using Inject = TInject<ILocalization, TAll<IPaletteImages>>;
  // The expression images come from the shared images, when there are any.
  TBrushExpressionHelper(std::shared_ptr<ILocalization> localization,
                         std::vector<std::shared_ptr<IPaletteImages>> images);

  // Adds the eight texts after the box's rows, rows 152 wide; nothing for no box.
  void InitControl(TOVTExpressionComboBox* box);
  void InitControl(TOVTComboBox* box);
  // The controller's row; -1 (no selection) for a stored value past the list.
  static int InputToIndex(TPaintCoreInputController controller);
  // None for a row outside the list, such as -1 (no selection).
  static TPaintCoreInputController IndexToInput(int index);

private:
  template <class TBox>
  void Init(TBox* box);

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPaletteImages> FImages;
};
