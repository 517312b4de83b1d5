#pragma once
// The gradient file ("GRD", version 50, extension ".grd"): every entry is the 24-byte head
// (type, angle as 16 bits, blend mode, number of segments, the id), the name field, a 24 x 24
// preview of blue, green, red bytes and the segments, 45 bytes each. Versions 30 (the head
// without the id) and 40 (with a 32-bit id) are read only to migrate them.

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "presets/Velmira.GradientLibrary.GRDItem.h"
#include "presets/Velmira.PresetFile.h"
#include "presets/Velmira.PreviewSurface.h"

#include <array>

class TStreamHelper;
class TGradientItem;

// The 8-byte header of a gradient file.
struct TGradientGRDFileHeader {
  static QByteArray Create(int32_t count = 0);
  static bool Check(const QByteArray& bytes, uint8_t version = 50);
};

// The entry head's fields, in their order.
struct TGRDGradientHeader {
  uint8_t Typ = 0;
  int16_t Angle = 0;
  uint8_t BlendMode = 0;
  int32_t SegmentCount = 0;
  QUuid ID;
};

inline constexpr int32_t GradientPreviewSide = 24;
inline constexpr int64_t GradientPreviewSize = int64_t(GradientPreviewSide) * GradientPreviewSide * 3;
inline constexpr int64_t GradientSegmentSize = 45;
// The most segments an entry may hold; more cannot be meant and would only size memory.
inline constexpr int32_t GradientMaxSegments = 65536;

// What Insert writes: the preview and the gradient.
struct TGradientInsert {
  const TPreviewSurface* Preview = nullptr;
  const TGradientData* Data = nullptr;
};

// The gradients as the preset file frame sees them (presets/Velmira.PresetFile.h). The
// segments are read with the file and kept in the record.
struct TGradientGRDTraits {
  using TRecord = TGradientGRDItem;
  using TData = TGradientData;
  using TInsertData = TGradientInsert;
  using TFileItem = TGradientItem;
  using TItemContract = IGradientItem;
  using TLibraryContract = IGradientLibrary;
  using TItemChanged = TGradientItemChangedMessage;
  using TActiveChanged = TGradientLibraryActiveChangedMessage;

  static constexpr char Magic[] = "GRD";
  static constexpr uint8_t Version = 50;
  static constexpr std::array<uint8_t, 2> OlderVersions{30, 40};
  static constexpr int64_t HeadSize = 24;
  static constexpr bool NameFirst = false;
  static constexpr int64_t IdOffset = 8;

  // The base of the ids that version 40's 32-bit ids become.
  static QUuid Version40BaseId();

  static int64_t ReadHead(TStreamHelper& helper, TGradientGRDItem& record);
  // The segments of a Custom gradient; the others load as Plain without segments.
  static void ReadEntryData(TGradientGRDItem& record, const QByteArray& bytes);
  static void WriteHead(TStreamHelper& helper, const TGradientGRDItem& record);
  // A 24 x 24 preview of RGBA or BGRA pixels and no more segments than the readers accept.
  static bool Fits(const TGradientInsert& data);
  static TGradientGRDItem RecordOf(const QUuid& id, const QString& name, const TGradientInsert& data);
  static void WriteData(TStream& stream, const TGradientInsert& data);
  static TGradientData DataOfRecord(const TGradientGRDItem& record) { return record.Data; }
  static void ClearRecordData(TGradientGRDItem& record) { record.Data.ClearSegments(); }
  static int64_t MigrateHead(uint8_t version, TStream& source, TStream& target);

  // A gradient in the item layout recordings carry it in: the head with an empty id, then
  // the segments; and back. Bytes that do not hold a head and whole segments give the default
  // gradient.
  static QByteArray ItemBytes(const TGradientData& data);
  static TGradientData FromItemBytes(const QByteArray& bytes);

  static QString SessionKey() { return QStringLiteral("Gradient"); }
  static QUuid DefaultActiveId();
  static QString FilePattern() { return QStringLiteral("*.grd"); }
  static QString FolderName() { return QStringLiteral("Gradients"); }
  static QString UserFileName() { return QStringLiteral("Custom Gradient.grd"); }
};
