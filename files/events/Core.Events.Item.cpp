#include "files/events/Core.Events.Item.h"

#include "core/Core.StreamHelper.h"

namespace {
class EEventsPropertyError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

int64_t BytesLeft(TStream& stream) { return stream.Size() - stream.Position(); }

// Reads one value as its stored kind says; a byte array longer than the stream's rest is damage.
TEventsPropertyValue ReadValue(TStream& stream, TEventsPropertyKind kind) {
  TStreamHelper helper(stream);
  switch (kind) {
  case TEventsPropertyKind::Integer:
  case TEventsPropertyKind::Enumeration:
  case TEventsPropertyKind::Set:
    return static_cast<int64_t>(helper.ReadInteger());
  case TEventsPropertyKind::Float:
    return helper.ReadSingle();
  case TEventsPropertyKind::AnsiString:
    return helper.ReadAnsiString();
  case TEventsPropertyKind::WideString:
  case TEventsPropertyKind::UnicodeString:
    return helper.ReadUnicodeString();
  case TEventsPropertyKind::Int64:
    return helper.ReadInt64();
  case TEventsPropertyKind::DynArray: {
    const uint32_t length = helper.ReadCardinal();
    if (int64_t(length) > BytesLeft(stream))
      throw EStreamReadError();
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    stream.ReadBuffer(bytes.data(), length);
    return bytes;
  }
  }
  throw EStreamReadError();
}

void WriteValue(TStream& stream, TEventsPropertyKind kind, const TEventsPropertyValue& value) {
  TStreamHelper helper(stream);
  switch (kind) {
  case TEventsPropertyKind::Integer:
  case TEventsPropertyKind::Enumeration:
  case TEventsPropertyKind::Set:
    helper.WriteInteger(static_cast<int32_t>(std::get<int64_t>(value)));
    return;
  case TEventsPropertyKind::Float:
    helper.WriteSingle(std::get<float>(value));
    return;
  case TEventsPropertyKind::AnsiString:
    helper.WriteAnsiString(std::get<QByteArray>(value));
    return;
  case TEventsPropertyKind::WideString:
  case TEventsPropertyKind::UnicodeString:
    helper.WriteUnicodeString(std::get<QString>(value));
    return;
  case TEventsPropertyKind::Int64:
    helper.WriteInt64(std::get<int64_t>(value));
    return;
  case TEventsPropertyKind::DynArray: {
    const QByteArray& bytes = std::get<QByteArray>(value);
    helper.WriteCardinal(static_cast<uint32_t>(bytes.size()));
    stream.WriteBuffer(bytes.constData(), bytes.size());
    return;
  }
  }
}

// Whether a stored ordinal fits the property: enumerations below their value count, sets
// within their valid bits.
bool InRange(const TEventsProperty& property, const TEventsPropertyValue& value) {
  if (property.Kind == TEventsPropertyKind::Enumeration) {
    const int64_t ordinal = std::get<int64_t>(value);
    return ordinal >= 0 && ordinal < int64_t(property.Range);
  }
  if (property.Kind == TEventsPropertyKind::Set)
    return (uint32_t(std::get<int64_t>(value)) & ~property.Range) == 0;
  return true;
}
}  // namespace

bool IsStreamableKind(uint8_t code) {
  switch (code) {
  case 1: case 3: case 4: case 6: case 10: case 11: case 16: case 17: case 18:
    return true;
  default:
    return false;
  }
}

TEventsItem::~TEventsItem() = default;

const TEventsPropertyList& TEventsItem::Properties() const {
  static const TEventsPropertyList none;
  return none;
}

bool TEventsItem::SaveTo(TStream* stream) const {
  if (!stream)
    return false;
  const TEventsPropertyList& properties = Properties();
  TStreamHelper helper(*stream);
  helper.WriteCardinal(static_cast<uint32_t>(properties.size()));
  for (size_t index = 0; index < properties.size(); ++index) {
    const TEventsProperty& property = properties[index];
    if (!IsStreamableKind(uint8_t(property.Kind)))
      throw EEventsPropertyError(QStringLiteral("Property %1 kind %2").arg(property.Name).arg(int(property.Kind)));
    if (!property.Read)
      throw EEventsPropertyError(QStringLiteral("Property %1 is not readable").arg(property.Name));
    helper.WriteWord(static_cast<uint16_t>(index));
    helper.WriteByte(uint8_t(property.Kind));
    WriteValue(*stream, property.Kind, property.Read(*this));
  }
  return true;
}

bool TEventsItem::LoadFrom(TStream* stream) {
  if (!stream || BytesLeft(*stream) < 4)
    return false;
  TStreamHelper helper(*stream);
  const int32_t count = helper.ReadInteger();
  const TEventsPropertyList& properties = Properties();
  if (count <= 0 || properties.empty())
    return true;
  for (int32_t i = 0; i < count; ++i) {
    const int16_t index = static_cast<int16_t>(helper.ReadWord());
    const TEventsProperty* property =
        index >= 0 && size_t(index) < properties.size() ? &properties[size_t(index)] : nullptr;
    if (property && !property->Write)
      throw EEventsPropertyError(QStringLiteral("Property %1 is not writeable").arg(property->Name));
    const uint8_t code = helper.ReadByte();
    if (!IsStreamableKind(code))
      break;
    const auto kind = static_cast<TEventsPropertyKind>(code);
    const TEventsPropertyValue value = ReadValue(*stream, kind);
    if (property && property->Kind == kind && InRange(*property, value))
      property->Write(*this, value);
  }
  return true;
}
