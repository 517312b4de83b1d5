/*
 * Encodes and decodes the frame's header and name field. The header calls have an order: Read may
 * give fewer than 8 bytes, Check refuses such an array, and only then may Count index bytes 4 to
 * 7, which it does without testing the size. Writing a name and judging it storable both go
 * through PresetStoredName, so they see the same cut text.
 */
#include "presets/Velmira.PresetFile.h"

#include "core/Core.Stream.h"
#include "core/Core.StreamHelper.h"

#include <cstring>

QByteArray TPresetFileHeader::Create(const char* magic, uint8_t version, int32_t count) {
  QByteArray bytes(int(PresetFileHeaderSize), '\0');
  std::memcpy(bytes.data(), magic, 3);
  bytes[3] = char(version);
  const uint32_t value = uint32_t(count);
  // Low byte first on every host: a count of 258 is stored as 02 01 00 00.
  for (int i = 0; i < 4; ++i)
    bytes[4 + i] = char(value >> (8 * i) & 0xFF);
  return bytes;
}

bool TPresetFileHeader::Check(const QByteArray& bytes, const char* magic, uint8_t version) {
  return bytes.size() >= PresetFileHeaderSize && std::memcmp(bytes.constData(), magic, 3) == 0 &&
         uint8_t(bytes[3]) == version;
}

int32_t TPresetFileHeader::Count(const QByteArray& bytes) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= uint32_t(uint8_t(bytes[4 + i])) << (8 * i);
  return int32_t(value);
}

QByteArray TPresetFileHeader::Read(TStream& stream) {
  QByteArray bytes(int(PresetFileHeaderSize), '\0');
  stream.SetPosition(0);
  // A negative result from Read becomes an empty array, which Check then refuses.
  bytes.truncate(int(std::max<int64_t>(stream.Read(bytes.data(), PresetFileHeaderSize), 0)));
  return bytes;
}

QString PresetStoredName(const QString& name, int32_t units) {
  if (name.size() <= units)
    return name;
  if (units <= 0)
    return {};
  // When unit 255 is a high surrogate its partner would be cut off, so 254 units are kept.
  return name.left(name.at(units - 1).isHighSurrogate() ? units - 1 : units);
}

bool IsStorablePresetName(const QString& name) {
  // The cut name is tested: 255 spaces followed by a letter are not storable.
  for (const QChar unit : PresetStoredName(name))
    if (unit.unicode() >= 0x21)
      return true;
  return false;
}

void WritePresetNameField(TStreamHelper& helper, const QString& name) {
  helper.WriteFixedUnicodeString(PresetStoredName(name), PresetNameUnits);
}

QString ReadPresetNameField(TStreamHelper& helper) { return helper.ReadFixedUnicodeString(PresetNameUnits); }

QString PresetFileDamageText(TPresetFileDamage damage, const QString& fileName) {
  switch (damage) {
  case TPresetFileDamage::None:
    break;
  case TPresetFileDamage::Cut:
    return QStringLiteral("The preset file \"%1\" is cut short or its count is damaged").arg(fileName);
  case TPresetFileDamage::Refused:
    return QStringLiteral("The preset file \"%1\" holds an entry that cannot be read").arg(fileName);
  }
  return {};
}
