#pragma once
// Filling the list boxes of the brush panels: an expression box or a plain combo box gets its
// texts, each row shown with the image of the same index, and the width of its rows.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.ImageList.h"
#include "ui/palettes/Velmira.Palettes.Images.h"

#include <QStringList>

#include <memory>
#include <span>

class TOVTComboBox;
class TOVTExpressionComboBox;

struct TBrushListItems {
  QStringList Texts;
  int ItemWidth = 0;
  // None: the rows show no images.
  std::shared_ptr<const TOVTImageList> Images;
  // Whether the texts replace the box's rows or follow them.
  bool Replace = false;
};

// The names translated, with the shared images' list when there are shared images.
TBrushListItems BrushListItems(const ILocalization& localization, std::span<const char* const> names, int itemWidth,
                               IPaletteImages* images, TPaletteImages list);

void FillBrushListBox(TOVTExpressionComboBox& box, const TBrushListItems& items);
// The box's selection stays as it was and no change is announced while the rows are added.
void FillBrushListBox(TOVTComboBox& box, const TBrushListItems& items);
