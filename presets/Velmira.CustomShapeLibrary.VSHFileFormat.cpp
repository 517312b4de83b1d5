/*
 * Decodes, checks, encodes and migrates the entries of custom shape files. ReadHead takes the id
 * and the figure count, and WalkData then follows that many figures of varying length, which is
 * the only way to find where an entry ends. MigrateHead uses the same walk without decoding to
 * measure what follows the old id. WriteFigures mirrors the walk, so a change of layout has to be
 * made in both and in the two size constants.
 */
#include "presets/Velmira.CustomShapeLibrary.VSHFileFormat.h"

#include "core/Core.Stream.h"
#include "core/Core.StreamHelper.h"
#include "presets/Velmira.PresetLibrary.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// Put together by shifts, so neither the machine's byte order nor the alignment of bytes matters:
// 01 02 00 00 gives 513.
uint32_t VSHLittle32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// X lies at 0 and Y at 4, so a point takes 8 bytes and five of them behind the kind byte make up
// the 41.
TFloatPoint VSHPointAt(const uint8_t* bytes) {
  return {std::bit_cast<float>(VSHLittle32(bytes)), std::bit_cast<float>(VSHLittle32(bytes + 4))};
}

bool IsFinitePoint(const TFloatPoint& point) { return std::isfinite(point.X) && std::isfinite(point.Y); }

// The path elements of one figure, from their 41-byte records.
void DecodeElements(const uint8_t* bytes, int32_t count, TVectorFigure& figure) {
  // The count must not be negative, as the cast would make it huge; WalkData clamps it to 0 first.
  figure.Path.reserve(size_t(count));
  for (int32_t i = 0; i < count; ++i, bytes += CustomShapePathElementSize) {
    TVectorFigurePath path;
    // An unknown kind does not drop the element, only a point that is not finite does, so the
    // figure can end with fewer paths than count.
    path.Kind = ToVectorFigurePathKind(bytes[0]);
    path.P1 = VSHPointAt(bytes + 1);
    path.P2 = VSHPointAt(bytes + 9);
    path.P3 = VSHPointAt(bytes + 17);
    path.P4 = VSHPointAt(bytes + 25);
    path.P5 = VSHPointAt(bytes + 33);
    if (IsFinitePoint(path.P1) && IsFinitePoint(path.P2) && IsFinitePoint(path.P3) && IsFinitePoint(path.P4) &&
        IsFinitePoint(path.P5))
      figure.AddPath(path);
  }
}

void WritePoint(TStreamHelper& helper, const TFloatPoint& point) {
  helper.WriteSingle(point.X);
  helper.WriteSingle(point.Y);
}

} // namespace

QByteArray TCustomShapeVSHFileHeader::Create(int32_t count) {
  return TPresetFileHeader::Create(TCustomShapeVSHTraits::Magic, TCustomShapeVSHTraits::Version, count);
}

bool TCustomShapeVSHFileHeader::Check(const QByteArray& bytes, uint8_t version) {
  return TPresetFileHeader::Check(bytes, TCustomShapeVSHTraits::Magic, version);
}

TVectorFigurePathKind ToVectorFigurePathKind(uint8_t kind) {
  // The byte is unsigned, so the upper bound is the only test needed: 7 is Stop, 8 becomes
  // Unknown.
  return kind <= uint8_t(TVectorFigurePathKind::Stop) ? TVectorFigurePathKind(kind) : TVectorFigurePathKind::Unknown;
}

QUuid TCustomShapeVSHTraits::Version2BaseId() { return QUuid(QStringLiteral("{821F7958-2D17-43B7-A5E6-B3820CB8A401}")); }

QUuid TCustomShapeVSHTraits::DefaultActiveId() { return QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E1A4242D6}")); }

int64_t TCustomShapeVSHTraits::ReadHead(TStreamHelper& helper, TCustomShapeVSHItem& record) {
  // Create replaces the whole record, so the figure count has to be set after it.
  record = TCustomShapeVSHItem::Create({}, 0, helper.ReadGUID());
  record.FigureCount = helper.ReadInteger();
  // The length of the figures is not known from the head, so 0 stands for acceptable and -1 for
  // refused: 100000 passes, 100001 does not. A negative count passes too and is walked as no
  // figures.
  return record.FigureCount > CustomShapeMaxFigures ? -1 : 0;
}

TPresetDataWalk TCustomShapeVSHTraits::WalkData(TStream& stream, int64_t available, TCustomShapeVSHItem& record,
                                                bool decode) {
  const int32_t figures = record.FigureCount;
  // Tested again here because MigrateHead fills the count itself, without ReadHead.
  if (figures > CustomShapeMaxFigures)
    return {0, TPresetFileDamage::Refused};
  // The reservation is bounded by what the bytes could hold: a count of 100000 with 600 bytes left
  // reserves 100 figures, not 100000.
  if (decode)
    record.Data.Figures.reserve(size_t(std::min<int64_t>(available / CustomShapeFigureHeadSize, std::max(figures, 0))));
  int64_t used = 0;
  uint8_t head[CustomShapeFigureHeadSize];
  std::vector<uint8_t> elements;
  for (int32_t i = 0; i < figures; ++i) {
    if (available - used < CustomShapeFigureHeadSize)
      return {used, TPresetFileDamage::Cut};
    stream.ReadBuffer(head, CustomShapeFigureHeadSize);
    used += CustomShapeFigureHeadSize;
    // The element count sits behind the colour and opacity bytes.
    const int32_t count = int32_t(VSHLittle32(head + 2));
    if (count > CustomShapeMaxPathElements)
      return {used, TPresetFileDamage::Refused};
    // A negative count is taken as no elements, and the figure is still added. The product is
    // 64-bit and at most 4,100,000 bytes.
    const int64_t bytes = CustomShapePathElementSize * std::max(count, 0);
    if (available - used < bytes)
      return {used, TPresetFileDamage::Cut};
    // The buffer serves every figure in turn. Its bytes are read even when nothing is decoded,
    // because that moves the stream on to the next figure head.
    elements.resize(size_t(bytes));
    stream.ReadBuffer(elements.data(), bytes);
    used += bytes;
    if (decode) {
      TVectorFigure figure;
      figure.Color = head[0];
      figure.Opacity = head[1];
      DecodeElements(elements.data(), std::max(count, 0), figure);
      record.Data.AddFigure(std::move(figure));
    }
  }
  return {used, TPresetFileDamage::None};
}

// The caller must write the figure count first. A figure with two elements takes 6 + 82 = 88
// bytes.
void TCustomShapeVSHTraits::WriteFigures(TStreamHelper& helper, const TVectorFigureGroup& data) {
  for (const TVectorFigure& figure : data.Figures) {
    helper.WriteByte(figure.Color);
    helper.WriteByte(figure.Opacity);
    helper.WriteInteger(int32_t(figure.Path.size()));
    for (const TVectorFigurePath& path : figure.Path) {
      helper.WriteByte(uint8_t(path.Kind));
      WritePoint(helper, path.P1);
      WritePoint(helper, path.P2);
      WritePoint(helper, path.P3);
      WritePoint(helper, path.P4);
      WritePoint(helper, path.P5);
    }
  }
}

int64_t TCustomShapeVSHTraits::MigrateHead(uint8_t, TStream& source, TStream& target) {
  TStreamHelper in(source);
  const QUuid id = TPresetLibrary::ConvertId(Version2BaseId(), in.ReadCardinal());
  // The name field, the figure count and the figures follow unchanged; their length is the
  // figures' walk.
  const int64_t start = source.Position();
  // From here on, left + 1 reports a cut entry, being more than the source still holds, while -1
  // reports a refused one.
  const int64_t left = source.Size() - start;
  if (left < PresetNameFieldSize + 4)
    return left + 1;
  source.SetPosition(start + PresetNameFieldSize);
  TCustomShapeVSHItem record;
  record.FigureCount = in.ReadInteger();
  const TPresetDataWalk walk = WalkData(source, left - PresetNameFieldSize - 4, record, false);
  // The returned length counts from the name field, so the source has to stand there again after
  // the walk.
  source.SetPosition(start);
  if (walk.Damage == TPresetFileDamage::Refused)
    return -1;
  if (walk.Damage == TPresetFileDamage::Cut)
    return left + 1;
  // Written only once the walk has succeeded, so a cut or refused entry adds nothing to target.
  TStreamHelper(target).WriteGUID(id);
  return PresetNameFieldSize + 4 + walk.Length;
}
