/*
 * Translates image stamp entries between the file's bytes, the record and the stamp in memory.
 * ReadHead and WriteHead mirror each other field by field, and MigrateHead reads an older head and
 * writes it through WriteHead, so the current layout is written in one place. Usable guards the
 * sizes before CreateData makes a stamp of them, while Fits checks a stamp that is to be stored.
 */
#include "presets/Velmira.ImagestampLibrary.IMSFileFormat.h"

#include "core/Core.StreamHelper.h"
#include "presets/Velmira.PresetLibrary.h"

QByteArray TImagestampIMSFileHeader::Create(int32_t count) {
  return TPresetFileHeader::Create(TImagestampIMSTraits::Magic, TImagestampIMSTraits::Version, count);
}

bool TImagestampIMSFileHeader::Check(const QByteArray& bytes, uint8_t version) {
  return TPresetFileHeader::Check(bytes, TImagestampIMSTraits::Magic, version);
}

QUuid TImagestampIMSTraits::Version30BaseId() {
  return QUuid(QStringLiteral("{9646CDB8-7A07-4DD5-8FEC-B5340CED746A}"));
}

QUuid TImagestampIMSTraits::DefaultActiveId() {
  return QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E229054E7}"));
}

// Answers the byte count of the pixels after the head, or -1 when a side is out of range. The
// reads take 16 + 4 + 4 + 1 + 4 + 4 + 4 = 37 bytes, which must stay equal to HeadSize. The record
// starts with an empty caption and position 0, since the head holds neither.
int64_t TImagestampIMSTraits::ReadHead(TStreamHelper& helper, TImagestampIMSItem& record) {
  TImagestampIMSItemHeader head;
  head.ID = helper.ReadGUID();
  head.Height = helper.ReadInteger();
  head.Width = helper.ReadInteger();
  head.ColorFormat = helper.ReadByte();
  head.SegmentHeight = helper.ReadInteger();
  head.SegmentWidth = helper.ReadInteger();
  head.SegmentCount = helper.ReadInteger();
  record = TImagestampIMSItem::Create({}, 0, head.ID, head.Width, head.Height, head.SegmentWidth, head.SegmentHeight,
                                      head.SegmentCount);
  // The pixels are always 4 bytes each; the format byte is not consulted.
  if (!IsPresetSide(head.Width) || !IsPresetSide(head.Height))
    return -1;
  // Widened before multiplying, so that the product is not formed in 32 bits; a 200 x 100 strip
  // gives 80000.
  return int64_t(head.Width) * int64_t(head.Height) * 4;
}

void TImagestampIMSTraits::WriteHead(TStreamHelper& helper, const TImagestampIMSItem& record) {
  helper.WriteGUID(record.ID);
  helper.WriteInteger(record.Height);
  helper.WriteInteger(record.Width);
  helper.WriteByte(ColorFormatRGBA8);
  helper.WriteInteger(record.SegmentHeight);
  helper.WriteInteger(record.SegmentWidth);
  helper.WriteInteger(record.SegmentCount);
}

bool TImagestampIMSTraits::Usable(const TImagestampIMSItem& record) {
  // These tests come first because the division below needs segment sizes above 0.
  if (record.SegmentWidth <= 0 || record.SegmentHeight <= 0 || record.SegmentCount <= 0 ||
      record.SegmentWidth > record.Width || record.SegmentHeight > record.Height)
    return false;
  // Whole segments only: a 100 x 50 strip with 30 x 25 segments holds 3 x 2 = 6, the last 10
  // columns being left over, so a count of 7 is refused.
  const int64_t held = int64_t(record.Width / record.SegmentWidth) * int64_t(record.Height / record.SegmentHeight);
  return record.SegmentCount <= held;
}

bool TImagestampIMSTraits::Fits(const TPaintCoreImagestamp& data) {
  const TPaintCoreBuffer& stamp = data.Stamp();
  return !data.IsEmpty() && stamp.Format() == TZTKColorFormat::RGBA8 && IsPresetSide(stamp.Width()) &&
         IsPresetSide(stamp.Height()) && data.SegmentCount() > 0;
}

TImagestampIMSItem TImagestampIMSTraits::RecordOf(const QUuid& id, const QString& name,
                                                  const TPaintCoreImagestamp& data) {
  // The position is 0 because the record is made from memory and has no place in a file yet.
  return TImagestampIMSItem::Create(name, 0, id, data.Stamp().Width(), data.Stamp().Height(), data.SegmentSize().cx,
                                    data.SegmentSize().cy, data.SegmentCount());
}

void TImagestampIMSTraits::WriteData(TStream& stream, const TPaintCoreImagestamp& data) {
  stream.WriteBuffer(data.Stamp().Data(), int64_t(data.Stamp().Size()));
}

TPaintCoreImagestamp TImagestampIMSTraits::CreateData(const TImagestampIMSItem& record) {
  TPaintCoreImagestamp stamp;
  // A record that is not Usable skips Create and yields the empty stamp.
  if (Usable(record))
    stamp.Create(record.Width, record.Height, record.SegmentWidth, record.SegmentHeight, record.SegmentCount);
  return stamp;
}

void TImagestampIMSTraits::ClearRecordData(TImagestampIMSItem& record) {
  // With all sizes 0 the record fails Usable, so CreateData gives an empty stamp for it; the
  // caption, position and id stay.
  record.Width = record.Height = 0;
  record.SegmentWidth = record.SegmentHeight = record.SegmentCount = 0;
}

// Leaves source at the first pixel and answers how many pixel bytes follow, or -1 for sides out of
// range.
int64_t TImagestampIMSTraits::MigrateHead(uint8_t version, TStream& source, TStream& target) {
  char name[PresetNameFieldSize];
  // The name is held back until the sizes have passed, so a refused entry leaves nothing in
  // target.
  source.ReadBuffer(name, PresetNameFieldSize);
  TStreamHelper in(source);
  TImagestampIMSItem record;
  // Version 20 had no ids; version 30's 32-bit ids keep their meaning in the base id.
  record.ID = version == 30 ? TPresetLibrary::ConvertId(Version30BaseId(), in.ReadCardinal()) : QUuid::createUuid();
  record.Height = in.ReadInteger();
  record.Width = in.ReadInteger();
  record.SegmentHeight = in.ReadInteger();
  record.SegmentWidth = in.ReadInteger();
  record.SegmentCount = in.ReadInteger();
  if (!IsPresetSide(record.Width) || !IsPresetSide(record.Height))
    return -1;
  target.WriteBuffer(name, PresetNameFieldSize);
  TStreamHelper out(target);
  WriteHead(out, record);
  return int64_t(record.Width) * int64_t(record.Height) * 4;
}
