/*
 * Translates paper entries between the file's bytes, the record and Gray8 pixels, one byte each.
 * ReadHead and WriteHead must keep the same field order, and MigrateHead writes older entries
 * through WriteHead so that they come out in the current layout. Scales read from a file pass
 * through PaperStoredScale, the same limit the item's setter uses.
 */
#include "presets/Velmira.PaperLibrary.PAPFileFormat.h"

#include "core/Core.StreamHelper.h"
#include "presets/Velmira.PresetLibrary.h"

#include <algorithm>
#include <cmath>

float PaperStoredScale(float scale) {
  // Tested before the clamp, which would let NaN through because its comparisons with the limits
  // are false.
  if (!std::isfinite(scale))
    return 1.0f;
  return std::clamp(scale, PaperMinScale, PaperMaxScale);
}

QByteArray TPaperPAPFileHeader::Create(int32_t count) {
  return TPresetFileHeader::Create(TPaperPA2Traits::Magic, TPaperPA2Traits::Version, count);
}

bool TPaperPAPFileHeader::Check(const QByteArray& bytes, uint8_t version) {
  return TPresetFileHeader::Check(bytes, TPaperPA2Traits::Magic, version);
}

QUuid TPaperPA2Traits::Version40BaseId() { return QUuid(QStringLiteral("{ADF9D5BD-FBD5-49DF-B8BB-DDAB916CC238}")); }

QUuid TPaperPA2Traits::DefaultActiveId() { return QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}")); }

// Answers the pixel byte count, or -1 for an entry that cannot be read as Gray8 pixels of an
// accepted size. The head takes 4 + 4 + 1 + 16 + 4 + 1 + 2 + 2 = 34 bytes. The caption and
// position are not in it and stay as the caller set them.
int64_t TPaperPA2Traits::ReadHead(TStreamHelper& helper, TPaperPAPItem& record) {
  TPaperPAPItemHeader head;
  head.Height = helper.ReadInteger();
  head.Width = helper.ReadInteger();
  head.BytesPerPixel = helper.ReadByte();
  head.ID = helper.ReadGUID();
  head.Scale = helper.ReadSingle();
  head.Invert = helper.ReadByte();
  // The word carries a signed value: 65526 reads as -10, and WriteHead turns -10 back into 65526.
  head.Contrast = int16_t(helper.ReadWord());
  head.Brightness = int16_t(helper.ReadWord());
  record.Height = head.Height;
  record.Width = head.Width;
  record.ID = head.ID;
  record.Scale = PaperStoredScale(head.Scale);
  record.Invert = head.Invert != 0;
  record.Contrast = head.Contrast;
  record.Brightness = head.Brightness;
  // Checked after the record is filled, so the caller has the id and values even when the answer
  // is -1.
  if (!IsPresetSide(head.Width) || !IsPresetSide(head.Height) || head.BytesPerPixel != 1)
    return -1;
  return int64_t(head.Width) * int64_t(head.Height);
}

void TPaperPA2Traits::WriteHead(TStreamHelper& helper, const TPaperPAPItem& record) {
  helper.WriteInteger(record.Height);
  helper.WriteInteger(record.Width);
  helper.WriteByte(1);
  helper.WriteGUID(record.ID);
  helper.WriteSingle(record.Scale);
  helper.WriteByte(record.Invert ? 1 : 0);
  helper.WriteWord(uint16_t(record.Contrast));
  helper.WriteWord(uint16_t(record.Brightness));
}

bool TPaperPA2Traits::Fits(const TPaperInsert& data) {
  // Data must point to a buffer here; it is not tested for null.
  const TPaintCoreBuffer& pixels = *data.Data;
  return !pixels.IsEmpty() && pixels.Format() == TZTKColorFormat::Gray8 && pixels.Bpp() == 1 &&
         IsPresetSide(pixels.Width()) && IsPresetSide(pixels.Height());
}

TPaperPAPItem TPaperPA2Traits::RecordOf(const QUuid& id, const QString& name, const TPaperInsert& data) {
  const TPaperItemValues& values = data.Values;
  return TPaperPAPItem::Create(name, 0, id, data.Data->Width(), data.Data->Height(), values.Scale,
                               values.Contrast, values.Brightness, values.Invert);
}

void TPaperPA2Traits::WriteData(TStream& stream, const TPaperInsert& data) {
  stream.WriteBuffer(data.Data->Data(), int64_t(data.Data->Size()));
}

TPaintCoreBuffer TPaperPA2Traits::CreateData(const TPaperPAPItem& record) {
  if (record.Width <= 0 || record.Height <= 0)
    return {};
  // The pixels are not filled here; a record without a positive width and height has already given
  // the empty buffer.
  return TPaintCoreBuffer::Create(record.Width, record.Height, TZTKColorFormat::Gray8);
}

// Reads the two sides, and for version 40 the 32-bit id, then writes a whole current head. The
// older heads have no adjustments, so scale, contrast, brightness and inversion are the defaults
// of a new record.
int64_t TPaperPA2Traits::MigrateHead(uint8_t version, TStream& source, TStream& target) {
  TStreamHelper in(source);
  TPaperPAPItem record;
  record.Height = in.ReadInteger();
  record.Width = in.ReadInteger();
  // Version 30 had no ids; version 40's 32-bit ids keep their meaning in the base id.
  record.ID = version == 40 ? TPresetLibrary::ConvertId(Version40BaseId(), in.ReadCardinal()) : QUuid::createUuid();
  // Nothing has been written yet, so a refused entry leaves target untouched.
  if (!IsPresetSide(record.Width) || !IsPresetSide(record.Height))
    return -1;
  TStreamHelper out(target);
  WriteHead(out, record);
  // The name field has not been read from source, so it is counted with the pixels: a 100 x 50
  // paper answers PresetNameFieldSize + 5000.
  return PresetNameFieldSize + int64_t(record.Width) * int64_t(record.Height);
}
