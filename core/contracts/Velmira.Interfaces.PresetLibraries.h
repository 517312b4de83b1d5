#pragma once
// The preset libraries of the five file kinds: captured brushes, papers, image stamps, gradients
// and custom shapes, each with its item and library contract and its two messages. Palettes
// list any of them through IPresetItemsLibrary; painting reads their data.

#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"

#include <cstdint>

class TPaintCoreBuffer;
class TPaintCoreImagestamp;
struct TGradientData;
struct TVectorFigureGroup;

class ICapturedItem : public IPresetItem<TPaintCoreBuffer> {};
class ICapturedLibrary : public IPresetLibrary<ICapturedItem, TPaintCoreBuffer> {};

// The settings of a paper.
struct TPaperItemValues {
  float Scale = 1.0f;
  int16_t Contrast = 0;
  int16_t Brightness = 0;
  bool Invert = false;
};

class IPaperItem : public IPresetItem<TPaintCoreBuffer> {};

class IPaperLibrary : public IPresetLibrary<IPaperItem, TPaintCoreBuffer> {
public:
  // False, values untouched, when the library does not hold the item.
  virtual bool GetItemValues(const QUuid& id, TPaperItemValues& values) = 0;
  // Sets the values on the active paper; when any changed, stores them and sends
  // TPaperItemChangedMessage with Data.
  virtual void AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) = 0;
};

class IImagestampItem : public IPresetItem<TPaintCoreImagestamp> {};
class IImagestampLibrary : public IPresetLibrary<IImagestampItem, TPaintCoreImagestamp> {};

class IGradientItem : public IPresetItem<TGradientData> {
public:
  // The preset's gradient becomes a copy of value, announced with Data; an item that cannot
  // change keeps its gradient.
  virtual void SetData(const TGradientData& value) { (void)value; }
};
class IGradientLibrary : public IPresetLibrary<IGradientItem, TGradientData> {};

class ICustomShapeItem : public IPresetItem<TVectorFigureGroup> {};
class ICustomShapeLibrary : public IPresetLibrary<ICustomShapeItem, TVectorFigureGroup> {};

// Each kind's own messages: a subscriber of one class hears that kind alone.
#define VELMIRA_PRESET_KIND_MESSAGES(Kind)                                                                             \
  class T##Kind##ItemChangedMessage : public TPresetItemChangedMessage {                                               \
  public:                                                                                                              \
    using TPresetItemChangedMessage::TPresetItemChangedMessage;                                                        \
  };                                                                                                                   \
  class T##Kind##LibraryActiveChangedMessage : public TPresetLibraryActiveChangedMessage {                             \
  public:                                                                                                              \
    using TPresetLibraryActiveChangedMessage::TPresetLibraryActiveChangedMessage;                                      \
  };

VELMIRA_PRESET_KIND_MESSAGES(Captured)
VELMIRA_PRESET_KIND_MESSAGES(Paper)
VELMIRA_PRESET_KIND_MESSAGES(Imagestamp)
VELMIRA_PRESET_KIND_MESSAGES(Gradient)
VELMIRA_PRESET_KIND_MESSAGES(CustomShape)

#undef VELMIRA_PRESET_KIND_MESSAGES
