#pragma once
// The brush profiles as the Size and bristles panels list them: six rows, in the list's own
// order; the Flat profile has no row and shows as the first.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "ui/palettes/Velmira.Palettes.Images.h"

#include <memory>
#include <vector>

class TOVTComboBox;
class TOVTExpressionComboBox;

class TBrushProfileHelper {
public:
  static constexpr int ItemWidth = 140;

  using Inject = TInject<ILocalization, TAll<IPaletteImages>>;
  // The profile images come from the shared images, when there are any.
  TBrushProfileHelper(std::shared_ptr<ILocalization> localization, std::vector<std::shared_ptr<IPaletteImages>> images);

  // Replaces the box's rows by the six profiles, rows 140 wide; nothing for no box.
  void InitControl(TOVTExpressionComboBox* box);
  void InitControl(TOVTComboBox* box);
  // The profile's row: 0 for Flat, which has none; -1 (no selection) for a stored value past
  // the enumeration.
  static int ProfileToIndex(TPaintCoreBrushProfile profile);
  // Raises EArgumentOutOfRange for a row outside the list (-1 included).
  static TPaintCoreBrushProfile IndexToProfile(int index);

private:
  template <class TBox>
  void Init(TBox* box);

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPaletteImages> FImages;
};
