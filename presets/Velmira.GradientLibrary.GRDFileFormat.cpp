/*
 * Converts gradients between TGradientData and their stored bytes, in files and in the shorter
 * item layout without name and preview. ReadHead gives the gradient's settings and the length of
 * its data, and ReadEntryData then adds the segments; WriteHead and WriteData are the way back.
 * ItemBytes and FromItemBytes go through the same head and segment code, so a layout change there
 * affects both forms. MigrateHead rewrites only an old head and reports how much follows it.
 */
#include "presets/Velmira.GradientLibrary.GRDFileFormat.h"

#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "presets/Velmira.GradientLibrary.Helper.h"
#include "presets/Velmira.PresetLibrary.h"

#include <algorithm>
#include <bit>

namespace {

using THelper = TGradientLibraryHelper;

// Length of an entry's preview and segments, or -1 for a count out of range. Two segments give
// 1728 + 90 = 1818.
int64_t DataLength(int32_t segments) {
  if (segments < 0 || segments > GradientMaxSegments)
    return -1;
  return GradientPreviewSize + GradientSegmentSize * segments;
}

// A little-endian single at bytes.
float SingleAt(const uint8_t* bytes) {
  const uint32_t bits = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
  // Segment positions and colours all pass through StoredFloat here when they are read.
  return THelper::StoredFloat(std::bit_cast<float>(bits));
}

TGradientColor ColorAt(const uint8_t* bytes) {
  return TGradientColor::Create(SingleAt(bytes), SingleAt(bytes + 4), SingleAt(bytes + 8), SingleAt(bytes + 12));
}

void WriteColor(TStreamHelper& helper, const TGradientColor& color) {
  helper.WriteSingle(color.R);
  helper.WriteSingle(color.G);
  helper.WriteSingle(color.B);
  helper.WriteSingle(color.A);
}

// Each segment takes 1 + 3 * 4 + 2 * 16 = 45 bytes, which must agree with GradientSegmentSize and
// the offsets in ReadEntryData.
void WriteSegments(TStream& stream, const TGradientData& data) {
  TStreamHelper helper(stream);
  for (const TGradientDataSegment& segment : data.Segments) {
    helper.WriteByte(THelper::StyleToByte(segment.Style));
    helper.WriteSingle(segment.Left);
    helper.WriteSingle(segment.Middle);
    helper.WriteSingle(segment.Right);
    WriteColor(helper, segment.LeftColor);
    WriteColor(helper, segment.RightColor);
  }
}

// The fields add up to 1 + 2 + 1 + 4 + 16 = 24 bytes, the HeadSize, and put the id at 8, the
// IdOffset.
void WriteNewHead(TStreamHelper& helper, const TGRDGradientHeader& head) {
  helper.WriteByte(head.Typ);
  helper.WriteWord(uint16_t(head.Angle));
  helper.WriteByte(head.BlendMode);
  helper.WriteInteger(head.SegmentCount);
  helper.WriteGUID(head.ID);
}

} // namespace

QByteArray TGradientGRDFileHeader::Create(int32_t count) {
  return TPresetFileHeader::Create(TGradientGRDTraits::Magic, TGradientGRDTraits::Version, count);
}

bool TGradientGRDFileHeader::Check(const QByteArray& bytes, uint8_t version) {
  return TPresetFileHeader::Check(bytes, TGradientGRDTraits::Magic, version);
}

QUuid TGradientGRDTraits::Version40BaseId() { return QUuid(QStringLiteral("{0375A428-E9BB-4872-906C-5E5289280092}")); }

QUuid TGradientGRDTraits::DefaultActiveId() { return QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E3C203DE1}")); }

int64_t TGradientGRDTraits::ReadHead(TStreamHelper& helper, TGradientGRDItem& record) {
  TGRDGradientHeader head;
  head.Typ = helper.ReadByte();
  // The word is read unsigned and taken as signed: 65446 becomes -90.
  head.Angle = int16_t(helper.ReadWord());
  head.BlendMode = helper.ReadByte();
  head.SegmentCount = helper.ReadInteger();
  head.ID = helper.ReadGUID();
  record = TGradientGRDItem::Create({}, 0, head.ID, THelper::ByteToType(head.Typ), head.Angle,
                                    THelper::ByteToBlendMode(head.BlendMode));
  return DataLength(head.SegmentCount);
}

void TGradientGRDTraits::ReadEntryData(TGradientGRDItem& record, const QByteArray& bytes) {
  // For any other blend mode the segment bytes are ignored, even if the entry has them.
  if (record.Data.BlendMode != TGradientBlendMode::Custom) {
    record.Data.BlendMode = TGradientBlendMode::Plain;
    return;
  }
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  // The number of segments comes from the bytes given, not from the head: 1818 bytes give (1818 -
  // 1728) / 45 = 2. A partial segment at the end is dropped, and fewer bytes than a preview give
  // none.
  const int64_t count = std::max<int64_t>(0, (bytes.size() - GradientPreviewSize) / GradientSegmentSize);
  record.Data.Segments.reserve(size_t(count));
  // Decoded from memory: the fields of a segment lie at fixed offsets of its 45 bytes.
  for (int64_t i = 0; i < count; ++i) {
    const uint8_t* at = data + GradientPreviewSize + i * GradientSegmentSize;
    TGradientDataSegment segment;
    segment.Style = THelper::ByteToStyle(at[0]);
    segment.Left = SingleAt(at + 1);
    segment.Middle = SingleAt(at + 5);
    segment.Right = SingleAt(at + 9);
    segment.LeftColor = ColorAt(at + 13);
    segment.RightColor = ColorAt(at + 29);
    record.Data.AddSegment(segment);
  }
}

void TGradientGRDTraits::WriteHead(TStreamHelper& helper, const TGradientGRDItem& record) {
  const TGradientData& data = record.Data;
  // The angle keeps its low 16 bits.
  WriteNewHead(helper, {THelper::TypeToByte(data.Typ), int16_t(uint16_t(uint32_t(data.Angle) & 0xFFFF)),
                        THelper::BlendModeToByte(data.BlendMode), data.SegmentCount(), record.ID});
}

bool TGradientGRDTraits::Fits(const TGradientInsert& data) {
  // The pointers are tested first because the later conditions dereference them. The size test, 24
  // * 24 * 4 = 2304 bytes, covers all the pixels WriteData copies.
  return data.Preview && data.Data && data.Preview->Width == GradientPreviewSide &&
         data.Preview->Height == GradientPreviewSide && data.Preview->HasRgbaOrBgraPixels() &&
         data.Preview->Bits.size() == size_t(GradientPreviewSide) * GradientPreviewSide * 4 &&
         data.Data->SegmentCount() <= GradientMaxSegments;
}

// Needs data that passed Fits, since the gradient pointer is dereferenced unchecked. The position
// stays 0.
TGradientGRDItem TGradientGRDTraits::RecordOf(const QUuid& id, const QString& name, const TGradientInsert& data) {
  return TGradientGRDItem::Create(name, 0, id, *data.Data);
}

// Relies on Fits for both pointers and the preview's dimensions.
void TGradientGRDTraits::WriteData(TStream& stream, const TGradientInsert& data) {
  // The first three bytes of every pixel, unchanged: blue, green, red for a BGRA preview.
  QByteArray preview(qsizetype(GradientPreviewSize), Qt::Uninitialized);
  char* out = preview.data();
  for (int32_t y = 0; y < GradientPreviewSide; ++y)
    for (int32_t x = 0; x < GradientPreviewSide; ++x, out += 3)
      std::copy_n(data.Preview->Pixel(x, y), 3, out);
  // The preview goes first, as ReadEntryData skips its 1728 bytes to reach the segments.
  stream.WriteBuffer(preview.constData(), preview.size());
  WriteSegments(stream, *data.Data);
}

// Two segments give 24 + 90 = 114 bytes.
QByteArray TGradientGRDTraits::ItemBytes(const TGradientData& data) {
  TMemoryStream stream;
  TStreamHelper helper(stream);
  WriteHead(helper, TGradientGRDItem::Create({}, 0, QUuid(), data));
  WriteSegments(stream, data);
  return stream.Bytes();
}

TGradientData TGradientGRDTraits::FromItemBytes(const QByteArray& bytes) {
  const int64_t segments = int64_t(bytes.size()) - HeadSize;
  // 24 bytes are a valid gradient without segments and 114 hold two, but 115 give the default
  // gradient.
  if (segments < 0 || segments % GradientSegmentSize != 0 || segments / GradientSegmentSize > GradientMaxSegments)
    return TGradientData::CreateDefault();
  // fromRawData makes no copy; the array refers to bytes, which outlives the stream.
  TMemoryStream stream(QByteArray::fromRawData(bytes.constData(), bytes.size()));
  TStreamHelper helper(stream);
  TGradientGRDItem record;
  ReadHead(helper, record);
  // The segments as the file's entry data holds them: behind the preview.
  ReadEntryData(record, QByteArray(qsizetype(GradientPreviewSize), '\0') + bytes.mid(qsizetype(HeadSize)));
  return record.Data;
}

// The old head takes 8 bytes in version 30 and 12 in version 40; the new one takes 24. Version 30
// entries get random ids, so migrating the same file twice gives different ones.
int64_t TGradientGRDTraits::MigrateHead(uint8_t version, TStream& source, TStream& target) {
  TStreamHelper in(source);
  TGRDGradientHeader head;
  head.Typ = in.ReadByte();
  head.Angle = int16_t(in.ReadWord());
  head.BlendMode = in.ReadByte();
  head.SegmentCount = in.ReadInteger();
  // Version 30 had no ids; version 40's 32-bit ids keep their meaning in the base id.
  head.ID = version == 40 ? TPresetLibrary::ConvertId(Version40BaseId(), in.ReadCardinal()) : QUuid::createUuid();
  // Tested before anything is written, so a refused entry leaves target as it was.
  const int64_t length = DataLength(head.SegmentCount);
  if (length < 0)
    return -1;
  TStreamHelper out(target);
  WriteNewHead(out, head);
  // The source now stands at the name field; that field, the preview and the segments are still to
  // be carried over.
  return PresetNameFieldSize + length;
}
