/*
 * Supplies items with known values for reading and writing events. Properties() ties each field of
 * the main item to a name and a streamable kind, and SetDefaults() gives the values to expect.
 * RegisterTestEventsItems() puts two of the three classes under fixed keys and must run before a
 * test relies on those keys.
 */
#pragma once
// Events items for tests and fuzz targets: one property of every streamable kind, an item
// without properties, and a class derived from a registered one without a key of its own.

#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

// Properties() repeats the extent of both enumerations: 3 values for the mode, and the mask 0b111
// for flags A to C. A new enumerator needs a change there too.
enum class TTestEventsMode : uint8_t { First, Second, Third };
enum class TTestEventsFlag : uint8_t { A, B, C };

class TTestEventsItem : public TEventsItem {
public:
  // The initial values differ from those of SetDefaults() in each field but FGuid, which is empty
  // in both, so a test can tell whether the defaults were applied.
  int32_t FInteger = 0;
  uint8_t FByte = 0;
  bool FBoolean = false;
  TTestEventsMode FMode = TTestEventsMode::First;
  TZTKEnumSet<TTestEventsFlag> FFlags;
  float FSingle = 0;
  double FDouble = 0;
  QByteArray FAnsi;
  QString FWide;
  int64_t FInt64 = 0;
  TEventsType FGuid;
  QString FText;

  void SetDefaults() override {
    FInteger = 7;
    // Above 127, so a byte read as signed would show up as -56.
    FByte = 200;
    FBoolean = true;
    FMode = TTestEventsMode::Second;
    FFlags = {TTestEventsFlag::A};
    // 1.5 and 2.25 are exact in binary, so they can be compared without a tolerance.
    FSingle = 1.5f;
    FDouble = 2.25;
    FAnsi = "ansi";
    FWide = QStringLiteral("wide");
    // 2 to the power of 40 does not fit in 32 bits; cut to its low half it would be 0.
    FInt64 = int64_t(1) << 40;
    FGuid.clear();
    FText = QStringLiteral("text");
  }

  const TEventsPropertyList& Properties() const override {
    // Built at the first call and shared by all items of the class. It starts from the base
    // class's list, so inherited properties are kept.
    static const TEventsPropertyList list = TEventsPropertiesOf<TTestEventsItem>(TEventsItem::Properties())
                                                .Integer("Integer", &TTestEventsItem::FInteger)
                                                .Integer("Byte", &TTestEventsItem::FByte)
                                                .Boolean("Boolean", &TTestEventsItem::FBoolean)
                                                .Enumeration("Mode", &TTestEventsItem::FMode, 3)
                                                .Set("Flags", &TTestEventsItem::FFlags, 0b111)
                                                .Float("Single", &TTestEventsItem::FSingle)
                                                .Float("Double", &TTestEventsItem::FDouble)
                                                .AnsiString("Ansi", &TTestEventsItem::FAnsi)
                                                .WideString("Wide", &TTestEventsItem::FWide)
                                                .Int64("Int64", &TTestEventsItem::FInt64)
                                                .DynArray("Guid", &TTestEventsItem::FGuid)
                                                .UnicodeString("Text", &TTestEventsItem::FText);
    return list;
  }
};

class TEmptyTestEventsItem : public TEventsItem {
public:
  void SetDefaults() override {}
};

// Inherits the fields and the property list, but is left out of RegisterTestEventsItems() on
// purpose.
class TDerivedTestEventsItem : public TTestEventsItem {};

// Keys of no command, so that suites may register stand-ins of real commands beside them.
inline constexpr TEventsItemID TestEventsItemKey = 1900;
inline constexpr TEventsItemID EmptyTestEventsItemKey = 1901;

inline void RegisterTestEventsItems() {
  RegisterEventsItem<TTestEventsItem>(TestEventsItemKey);
  RegisterEventsItem<TEmptyTestEventsItem>(EmptyTestEventsItemKey);
}
