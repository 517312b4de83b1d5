#pragma once
// Enumerations of the preset libraries: the kinds of preset a recording can carry.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

// A preset item's events key is 3000 plus its position.
enum class TPresetEventsID : uint8_t { Paper, Captured, Imagestamp, Gradient };

// The preset libraries as the brush engine's callers read them, with the data in the engine's
// own types (a facet of the preset libraries beside the plain-data view that recordings use).
// The libraries hand out copies, so a stroke keeps what it read while a library changes.

#include "engine/base/ZTK.ColorTypes.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

class TPaintCoreBuffer;
class TPaintCoreImagestamp;
struct TGradientData;

template <class TData>
class IPaintPresetItem {
public:
  virtual ~IPaintPresetItem() = default;
  virtual QUuid GetID() const = 0;
  virtual QString GetName() const = 0;
  // A copy of the item's data.
  virtual TData GetData() const = 0;
};

// Every operation may be called from any thread.
template <class TData>
class IPaintPresetLibrary {
public:
  virtual ~IPaintPresetLibrary() = default;
  // The active item's identifier; the empty identifier when the library is empty.
  virtual QUuid GetActiveItem() = 0;
  // Null for an unknown identifier.
  virtual std::shared_ptr<IPaintPresetItem<TData>> GetItem(const QUuid& id) = 0;
  // The active item's data (empty without one). asCopy False lets the library share what it
  // holds; the value handed out is the caller's either way.
  virtual TData GetActiveItemData(bool asCopy) = 0;
  // Adds a preset under exactly that identifier and name; answers the identifier, or the empty
  // one when the identifier is empty or taken, or the name or data is empty.
  virtual QUuid AddItem(const QUuid& id, const QString& name, const TData& data) = 0;
};

class IColorSetLibrary {
public:
  virtual ~IColorSetLibrary() = default;
  // The active colour set's colours in their order.
  virtual std::vector<TColorRGB8> Swatches() = 0;
};

class IBrushLibrary;

class IPaintPresets {
public:
  virtual ~IPaintPresets() = default;
  virtual std::shared_ptr<IBrushLibrary> Brushes() = 0;
  virtual std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() = 0;
  virtual std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() = 0;
  virtual std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() = 0;
  virtual std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() = 0;
  virtual std::shared_ptr<IColorSetLibrary> ColorSet() = 0;
};
