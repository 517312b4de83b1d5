#pragma once
// What the preset manager and the custom palettes' command window read of a selector frame:
// the kinds of presets a frame lists, the two selector interfaces and the messages a frame
// sends when its selection changes.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "ui/controls/OVT.FMX.PresetView.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <cstdint>

// The combo box of the preset manager lists the kinds in this order.
enum class TPresetSelectorPreset : uint8_t { Brushes, Paper, Imagestamp, Captured, Gradient, CustomShape };

inline constexpr int PresetSelectorPresetCount = 6;

class IPresetSelector {
public:
  virtual ~IPresetSelector() = default;
  virtual TPresetSelectorPreset GetContent() const = 0;
  // The selected preset; the empty identifier when nothing is selected.
  virtual QUuid GetValue() const = 0;
  virtual TOVTPresetViewStyle GetViewStyle() const = 0;
  virtual void SetViewStyle(TOVTPresetViewStyle value) = 0;
};

class IBrushesSelector {
public:
  virtual ~IBrushesSelector() = default;
  virtual QUuid GetCategory() const = 0;
  virtual QUuid GetVariant() const = 0;
  virtual TOVTPresetViewStyle GetCategoryViewStyle() const = 0;
  // The category list shows no stroke previews: Detailed is ignored.
  virtual void SetCategoryViewStyle(TOVTPresetViewStyle value) = 0;
  virtual TOVTPresetViewStyle GetVariantViewStyle() const = 0;
  virtual void SetVariantViewStyle(TOVTPresetViewStyle value) = 0;
};

// A preset frame's selection changed: the selected preset.
class TPresetSelectorChangedMessage : public TNotifyMessageOf<QUuid> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// The brush frame's selection changed: the selected category and variant.
class TBrushesSelectorChangedMessage : public TNotifyMessageOf<QUuid, QUuid> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// A preview as the preset views keep it; a null image for an empty or short bitmap.
QImage SelectorPreviewImage(const TPresetPreviewBitmap& bitmap);

// The position to select after a list lost entries: the one before the formerly selected
// position, within the list; -1 (nothing) for an empty list.
int SelectorIndexAfterRemoval(int formerIndex, int count);
