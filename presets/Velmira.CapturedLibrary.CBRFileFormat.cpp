/*
 * Supplies the captured-brush specifics that the preset file templates are instantiated with: it
 * reads and writes entry heads, decides which buffers can be stored, and turns older heads into
 * the current layout. Reading and migrating both return a byte count, or -1 for a head they
 * refuse. RecordOf, WriteHead and WriteData do not test the buffer or its sizes, so Fits has to be
 * asked before an entry is stored.
 */
#include "presets/Velmira.CapturedLibrary.CBRFileFormat.h"

#include "core/Core.StreamHelper.h"
#include "presets/Velmira.PresetLibrary.h"

QByteArray TCapturedCBRFileHeader::Create(int32_t count) {
  return TPresetFileHeader::Create(TCapturedCBRTraits::Magic, TCapturedCBRTraits::Version, count);
}

bool TCapturedCBRFileHeader::Check(const QByteArray& bytes, uint8_t version) {
  return TPresetFileHeader::Check(bytes, TCapturedCBRTraits::Magic, version);
}

QUuid TCapturedCBRTraits::Version40BaseId() { return QUuid(QStringLiteral("{722582D5-077E-4178-B1FD-3745AE7730BC}")); }

QUuid TCapturedCBRTraits::DefaultActiveId() { return QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")); }

// The result counts the pixel bytes alone, without the name field: 48 wide by 64 high gives 3072.
// The record has its sizes and id even when -1 is returned.
int64_t TCapturedCBRTraits::ReadHead(TStreamHelper& helper, TCapturedCBRItem& record) {
  TCapturedCBRItemHeader head;
  head.Height = helper.ReadInteger();
  head.Width = helper.ReadInteger();
  head.BytesPerPixel = helper.ReadByte();
  head.ID = helper.ReadGUID();
  record.Height = head.Height;
  record.Width = head.Width;
  record.ID = head.ID;
  // No file of ours holds another pixel size; stepping over such an entry would only guess.
  if (!IsPresetSide(head.Width) || !IsPresetSide(head.Height) || head.BytesPerPixel != 1)
    return -1;
  return int64_t(head.Width) * int64_t(head.Height);
}

void TCapturedCBRTraits::WriteHead(TStreamHelper& helper, const TCapturedCBRItem& record) {
  helper.WriteInteger(record.Height);
  helper.WriteInteger(record.Width);
  helper.WriteByte(1);
  helper.WriteGUID(record.ID);
}

bool TCapturedCBRTraits::Fits(const TPaintCoreBuffer& data) {
  return !data.IsEmpty() && data.Format() == TZTKColorFormat::Gray8 && data.Bpp() == 1 && IsPresetSide(data.Width()) &&
         IsPresetSide(data.Height());
}

// The sizes come from the buffer itself, so the head and the pixels written after it agree.
TCapturedCBRItem TCapturedCBRTraits::RecordOf(const QUuid& id, const QString& name, const TPaintCoreBuffer& data) {
  return TCapturedCBRItem::Create(name, 0, id, data.Width(), data.Height());
}

void TCapturedCBRTraits::WriteData(TStream& stream, const TPaintCoreBuffer& data) {
  stream.WriteBuffer(data.Data(), int64_t(data.Size()));
}

TPaintCoreBuffer TCapturedCBRTraits::CreateData(const TCapturedCBRItem& record) {
  if (record.Width <= 0 || record.Height <= 0)
    return {};
  return TPaintCoreBuffer::Create(record.Width, record.Height, TZTKColorFormat::Gray8);
}

// Consumes the old head and writes the new one; the result counts what still follows in the
// source, the name field and the pixels. On -1 nothing has been written to the target, but the
// source has moved on.
int64_t TCapturedCBRTraits::MigrateHead(uint8_t version, TStream& source, TStream& target) {
  TStreamHelper in(source);
  TCapturedCBRItem record;
  record.Height = in.ReadInteger();
  record.Width = in.ReadInteger();
  // Version 30 had no ids; version 40's 32-bit ids keep their meaning in the base id.
  record.ID = version == 40 ? TPresetLibrary::ConvertId(Version40BaseId(), in.ReadCardinal()) : QUuid::createUuid();
  if (!IsPresetSide(record.Width) || !IsPresetSide(record.Height))
    return -1;
  TStreamHelper out(target);
  WriteHead(out, record);
  return PresetNameFieldSize + int64_t(record.Width) * int64_t(record.Height);
}
