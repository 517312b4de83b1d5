#pragma once
// The one facade through which the program reaches the nine preset services; the colour set;
// the kinds of preset a recording can carry; and the preset libraries as the brush engine's
// callers read them, with the data in the engine's own types (a facet beside the plain-data
// view that recordings use). That facet hands out copies, so a stroke keeps what it read while
// a library changes.
// The enumerations' ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

// A preset item's events key is 3000 plus its position.
enum class TPresetEventsID : uint8_t { Paper, Captured, Imagestamp, Gradient };

class TPaintCoreBuffer;
class TPaintCoreImagestamp;
class TZTKBitmap;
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
  // Adds a copy of the preset under exactly that identifier and name; answers the identifier,
  // or the empty one when the identifier is empty or taken, the name is empty or the data is
  // not usable for the kind (empty, a captured brush that is not Gray8, a stamp that is not
  // RGBA8, a gradient without segments).
  virtual QUuid AddItem(const QUuid& id, const QString& name, const TData& data) = 0;
  // Makes the item the active preset; nothing for an identifier the library does not hold.
  virtual void SetActiveItem(const QUuid& id) = 0;
};

// Stored by the palettes as its ordinal: append only.
enum class TColorSetSortOrder : uint8_t { Hue, Saturation, Luminance };

// Sent by the colour set after every change of its list.
class TColorSetChangedMessage : public TNotifyMessage {};

class IColorSetLibrary {
public:
  virtual ~IColorSetLibrary() = default;
  virtual int32_t SwatchCount() = 0;
  // Raises EArgumentOutOfRange outside 0 .. SwatchCount() - 1.
  virtual TColorRGB8 GetSwatch(int32_t index) = 0;
  // The index of the colour appended; -1, nothing changed, when the list is full.
  virtual int32_t AddSwatch(TColorRGB8 color) = 0;
  // False outside 0 .. SwatchCount() - 1.
  virtual bool DeleteSwatch(int32_t index) = 0;
  // False for an empty list.
  virtual bool SortSwatches(TColorSetSortOrder order, bool dsc) = 0;
  // Appends the built-in colours, after emptying the list unless append.
  virtual void LoadDefault(bool append) = 0;
  // Appends the colours of the colour swatch file, after emptying the list unless append; false,
  // nothing changed, when the file does not exist.
  virtual bool LoadFromFile(const QString& fileName, bool append) = 0;
  // Writes every colour into the file; raises when it cannot be written.
  virtual bool SaveToFile(const QString& fileName) = 0;
  // The colours in their order.
  virtual std::vector<TColorRGB8> Swatches() = 0;
  // Collects the colours of the bitmap's pixels inside area (bitmap coordinates, clipped to
  // it), pixels with alpha 0 left out: each colour that differs from every swatch present by
  // more than the threshold (tolerance × 0.75, at most 150, on some channel) is appended,
  // after emptying the list unless append; black when the list would stay empty. False,
  // nothing changed, for no bitmap, an empty bitmap or an empty area.
  virtual bool CaptureSwatches(const TZTKBitmap* bitmap, const TRect& area, uint8_t tolerance, bool append) = 0;
};

class IBrushLibrary;
class IDocumentSizePresets;
class ICapturedLibrary;
class IPaperLibrary;
class IImagestampLibrary;
class IGradientLibrary;
class IPalettesLayoutLibrary;
class ICustomShapeLibrary;

class IPresets {
public:
  virtual ~IPresets() = default;
  virtual std::shared_ptr<IDocumentSizePresets> DocumentSizes() = 0;
  virtual std::shared_ptr<IBrushLibrary> Brushes() = 0;
  virtual std::shared_ptr<ICapturedLibrary> Captured() = 0;
  virtual std::shared_ptr<IPaperLibrary> Paper() = 0;
  virtual std::shared_ptr<IImagestampLibrary> Imagestamp() = 0;
  virtual std::shared_ptr<IGradientLibrary> Gradient() = 0;
  virtual std::shared_ptr<IColorSetLibrary> ColorSet() = 0;
  virtual std::shared_ptr<IPalettesLayoutLibrary> PalettesLayout() = 0;
  virtual std::shared_ptr<ICustomShapeLibrary> CustomShape() = 0;
};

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
