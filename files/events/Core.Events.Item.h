#pragma once
// The base of every recorded item: command parameters, tool operations and presets carried in
// a recording. An item streams its published properties through its class's property table;
// the stream names a property by its position in that table, so properties are only ever
// appended.

#include "core/Core.Stream.h"
#include "engine/base/ZTK.EnumSet.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

// The stream codes of the property kinds; fixed by the file formats.
enum class TEventsPropertyKind : uint8_t {
  Integer = 1,
  Enumeration = 3,
  Float = 4,
  Set = 6,
  AnsiString = 10,
  WideString = 11,
  Int64 = 16,
  DynArray = 17,
  UnicodeString = 18
};

bool IsStreamableKind(uint8_t code);

// A property's value on its way to or from the stream: ordinals and integers as int64_t, floats
// as float (the stream's precision), 8-bit strings and byte arrays as QByteArray, texts as QString.
using TEventsPropertyValue = std::variant<int64_t, float, QByteArray, QString>;

class TEventsItem;

struct TEventsProperty {
  QString Name;
  TEventsPropertyKind Kind = TEventsPropertyKind::Integer;
  // Enumerations: the number of values; sets: the mask of their valid bits. A stored value
  // outside it is skipped, the property keeps its value.
  uint32_t Range = 0;
  std::function<TEventsPropertyValue(const TEventsItem&)> Read;       // empty: not readable
  std::function<void(TEventsItem&, const TEventsPropertyValue&)> Write;  // empty: not writeable
  // A byte array declared as a GUID (TEventsGUID): a preset that a saved recording may carry.
  bool IsGUID = false;
};

using TEventsPropertyList = std::vector<TEventsProperty>;

class TEventsItem {
public:
  virtual ~TEventsItem();

  // Gives every property its default value; NewEventsItem calls it after construction.
  virtual void SetDefaults() = 0;
  // The class's whole property list: its bases' properties first, then its own, in order.
  virtual const TEventsPropertyList& Properties() const;

  // Reads the property stream from the stream's position. False for no stream or fewer than
  // four bytes left. Values are bounded by the bytes left: a damaged stream raises
  // EStreamReadError, never allocates beyond it. A value of an unknown index, of another kind
  // than the property's or of an ordinal outside its range is skipped by its stored kind.
  bool LoadFrom(TStream* stream);
  // Writes the property stream; False for no stream.
  virtual bool SaveTo(TStream* stream) const;
};

// Creates an item of class T with its defaults set. Constructors of item classes that take
// values call SetDefaults first themselves.
template <class T>
std::shared_ptr<T> NewEventsItem() {
  auto item = std::make_shared<T>();
  item->SetDefaults();
  return item;
}

// Builds a class's property table from pointers to its fields:
//   static const TEventsPropertyList list = TEventsPropertiesOf<TFoo>(TBase::Properties())
//       .Integer("Width", &TFoo::FWidth).Boolean("Visible", &TFoo::FVisible);
template <class TItem>
class TEventsPropertiesOf {
public:
  explicit TEventsPropertiesOf(const TEventsPropertyList& base = {}) : FList(base) {}

  template <class V>
  TEventsPropertiesOf&& Integer(const char* name, V TItem::*field) && {
    static_assert(std::is_integral_v<V> && sizeof(V) <= 4);
    return Add(name, TEventsPropertyKind::Integer, 0, Getter<int64_t>(field), Setter<int64_t>(field));
  }

  TEventsPropertiesOf&& Int64(const char* name, int64_t TItem::*field) && {
    return Add(name, TEventsPropertyKind::Int64, 0, Getter<int64_t>(field), Setter<int64_t>(field));
  }

  TEventsPropertiesOf&& Boolean(const char* name, bool TItem::*field) && {
    return Add(name, TEventsPropertyKind::Enumeration, 2, Getter<int64_t>(field), Setter<int64_t>(field));
  }

  template <class E>
  TEventsPropertiesOf&& Enumeration(const char* name, E TItem::*field, uint32_t valueCount) && {
    static_assert(std::is_enum_v<E>);
    auto read = [field](const TEventsItem& item) -> TEventsPropertyValue {
      return static_cast<int64_t>(static_cast<const TItem&>(item).*field);
    };
    auto write = [field](TEventsItem& item, const TEventsPropertyValue& value) {
      static_cast<TItem&>(item).*field = static_cast<E>(std::get<int64_t>(value));
    };
    return Add(name, TEventsPropertyKind::Enumeration, valueCount, read, write);
  }

  template <class E>
  TEventsPropertiesOf&& Set(const char* name, TZTKEnumSet<E> TItem::*field, uint32_t validMask) && {
    auto read = [field](const TEventsItem& item) -> TEventsPropertyValue {
      return static_cast<int64_t>((static_cast<const TItem&>(item).*field).Bits());
    };
    auto write = [field](TEventsItem& item, const TEventsPropertyValue& value) {
      static_cast<TItem&>(item).*field = TZTKEnumSet<E>::FromBits(static_cast<uint32_t>(std::get<int64_t>(value)));
    };
    return Add(name, TEventsPropertyKind::Set, validMask, read, write);
  }

  template <class V>
  TEventsPropertiesOf&& Float(const char* name, V TItem::*field) && {
    static_assert(std::is_floating_point_v<V>);
    return Add(name, TEventsPropertyKind::Float, 0, Getter<float>(field), Setter<float>(field));
  }

  TEventsPropertiesOf&& UnicodeString(const char* name, QString TItem::*field) && {
    return Add(name, TEventsPropertyKind::UnicodeString, 0, Getter<QString>(field), Setter<QString>(field));
  }

  TEventsPropertiesOf&& WideString(const char* name, QString TItem::*field) && {
    return Add(name, TEventsPropertyKind::WideString, 0, Getter<QString>(field), Setter<QString>(field));
  }

  TEventsPropertiesOf&& AnsiString(const char* name, QByteArray TItem::*field) && {
    return Add(name, TEventsPropertyKind::AnsiString, 0, Getter<QByteArray>(field), Setter<QByteArray>(field));
  }

  // A byte array, or one of the value types of Core.Events.Types.
  TEventsPropertiesOf&& DynArray(const char* name, QByteArray TItem::*field) && {
    return Add(name, TEventsPropertyKind::DynArray, 0, Getter<QByteArray>(field), Setter<QByteArray>(field));
  }

  // A GUID (TEventsGUID), streamed as a byte array; saving a recording with its presets
  // embeds the preset each such property names.
  TEventsPropertiesOf&& GUID(const char* name, QByteArray TItem::*field) && {
    Add(name, TEventsPropertyKind::DynArray, 0, Getter<QByteArray>(field), Setter<QByteArray>(field));
    FList.back().IsGUID = true;
    return std::move(*this);
  }

  // A property with accessors of its own (or without one of them).
  TEventsPropertiesOf&& Custom(TEventsProperty property) && {
    FList.push_back(std::move(property));
    return std::move(*this);
  }

  operator TEventsPropertyList() && { return std::move(FList); }

private:
  TEventsPropertyList FList;

  TEventsPropertiesOf&& Add(const char* name, TEventsPropertyKind kind, uint32_t range,
                            std::function<TEventsPropertyValue(const TEventsItem&)> read,
                            std::function<void(TEventsItem&, const TEventsPropertyValue&)> write) {
    FList.push_back({QString::fromUtf8(name), kind, range, std::move(read), std::move(write)});
    return std::move(*this);
  }

  template <class TStored, class V>
  static auto Getter(V TItem::*field) {
    return [field](const TEventsItem& item) -> TEventsPropertyValue {
      return static_cast<TStored>(static_cast<const TItem&>(item).*field);
    };
  }

  // Integers narrower than 32 bits take the stored value's low bits, as the stream's readers always have.
  template <class TStored, class V>
  static auto Setter(V TItem::*field) {
    return [field](TEventsItem& item, const TEventsPropertyValue& value) {
      static_cast<TItem&>(item).*field = static_cast<V>(std::get<TStored>(value));
    };
  }
};
