#pragma once
// Stand-ins of recorded command parameters, registered under the real commands' keys, for the
// recording tests until the commands that own them record themselves; and a tool item that
// names a paper, for embedding presets.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

class TTestNewDocumentItem : public TEventsItem, public TCommandParameter {
public:
  QString Name;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Resolution = 0;
  TZTKColorMode ColorMode = TZTKColorMode::RGB8;
  bool Transparent = false;
  TEventsType Color;

  void SetDefaults() override {
    Name.clear();
    Width = Height = Resolution = 0;
    ColorMode = TZTKColorMode::RGB8;
    Transparent = false;
    Color.clear();
  }
  const TEventsPropertyList& Properties() const override {
    using T = TTestNewDocumentItem;
    static const TEventsPropertyList list = TEventsPropertiesOf<T>()
                                                .UnicodeString("Name", &T::Name)
                                                .Integer("Width", &T::Width)
                                                .Integer("Height", &T::Height)
                                                .Integer("Resolution", &T::Resolution)
                                                .Enumeration("ColorMode", &T::ColorMode, 3)
                                                .Boolean("Transparent", &T::Transparent)
                                                .DynArray("Color", &T::Color);
    return list;
  }
};

class TTestNewLayerItem : public TEventsItem, public TCommandParameter {
public:
  uint8_t Style = 0;
  QString Name;
  int32_t Opacity = 0;

  void SetDefaults() override {
    Style = 0;
    Name.clear();
    Opacity = 0;
  }
  const TEventsPropertyList& Properties() const override {
    using T = TTestNewLayerItem;
    static const TEventsPropertyList list = TEventsPropertiesOf<T>()
                                                .Integer("Style", &T::Style)
                                                .UnicodeString("Name", &T::Name)
                                                .Integer("Opacity", &T::Opacity);
    return list;
  }
};

// NewSelection: a name.
class TTestNewSelectionItem : public TEventsItem, public TCommandParameter {
public:
  QString Name;

  void SetDefaults() override { Name.clear(); }
  const TEventsPropertyList& Properties() const override {
    static const TEventsPropertyList list =
        TEventsPropertiesOf<TTestNewSelectionItem>().UnicodeString("Name", &TTestNewSelectionItem::Name);
    return list;
  }
};

// SaveDocument: the file it writes.
class TTestSaveDocumentItem : public TEventsItem, public TCommandParameter {
public:
  QString FileName;

  void SetDefaults() override { FileName.clear(); }
  const TEventsPropertyList& Properties() const override {
    static const TEventsPropertyList list =
        TEventsPropertiesOf<TTestSaveDocumentItem>().UnicodeString("FileName", &TTestSaveDocumentItem::FileName);
    return list;
  }
};

// ApplyFilter: the plug-in's name and its settings data.
class TTestApplyFilterItem : public TEventsItem, public TCommandParameter {
public:
  QByteArray Name;
  TEventsRawData Data;

  void SetDefaults() override {
    Name.clear();
    Data.clear();
  }
  const TEventsPropertyList& Properties() const override {
    using T = TTestApplyFilterItem;
    static const TEventsPropertyList list =
        TEventsPropertiesOf<T>().AnsiString("Name", &T::Name).DynArray("Data", &T::Data);
    return list;
  }
};

// A command item whose class was never registered.
class TUnregisteredCommandItem : public TTestNewLayerItem {};

// A painting operation naming its paper and its stamp by GUID.
class TTestPaintItem : public TEventsItem {
public:
  TEventsType Paper;
  TEventsType Stamp;
  TEventsType Area;  // 16 bytes, like a GUID, but no preset

  void SetDefaults() override {
    Paper.clear();
    Stamp.clear();
    Area.clear();
  }
  const TEventsPropertyList& Properties() const override {
    using T = TTestPaintItem;
    static const TEventsPropertyList list =
        TEventsPropertiesOf<T>().GUID("Paper", &T::Paper).DynArray("Area", &T::Area).GUID("Stamp", &T::Stamp);
    return list;
  }
};

inline constexpr TEventsItemID TestPaintItemKey = 2900;

inline void RegisterTestCommandItems() {
  RegisterEventsItem<TTestNewDocumentItem>(CommandEventsItemId(TCommandName::NewDocument));
  RegisterEventsItem<TTestNewLayerItem>(CommandEventsItemId(TCommandName::NewLayer));
  RegisterEventsItem<TTestNewSelectionItem>(CommandEventsItemId(TCommandName::NewSelection));
  RegisterEventsItem<TTestSaveDocumentItem>(CommandEventsItemId(TCommandName::SaveDocument));
  RegisterEventsItem<TTestApplyFilterItem>(CommandEventsItemId(TCommandName::ApplyFilter));
  RegisterEventsItem<TTestPaintItem>(TestPaintItemKey);
}
