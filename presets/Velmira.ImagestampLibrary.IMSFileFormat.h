#pragma once
// The image stamp file ("IMS", version 40, extension ".ims"): every entry is the name field,
// then the 37-byte head (the id, Height, Width, the colour format 3 for RGBA8, SegmentHeight,
// SegmentWidth, SegmentCount) and Width x Height RGBA8 pixels. Versions 20 (the five sizes)
// and 30 (a 32-bit id and the five sizes) are read only to migrate them.

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "presets/Velmira.ImagestampLibrary.IMSItem.h"
#include "presets/Velmira.PresetFile.h"

#include <array>

class TStreamHelper;

// The 8-byte header of an image stamp file.
struct TImagestampIMSFileHeader {
  static QByteArray Create(int32_t count = 0);
  static bool Check(const QByteArray& bytes, uint8_t version = 40);
};

// The entry head's fields, in their order.
struct TImagestampIMSItemHeader {
  QUuid ID;
  int32_t Height = 0;
  int32_t Width = 0;
  uint8_t ColorFormat = 3;
  int32_t SegmentHeight = 0;
  int32_t SegmentWidth = 0;
  int32_t SegmentCount = 0;
};

// The image stamps as the preset file frame sees them (presets/Velmira.PresetFile.h).
struct TImagestampIMSTraits {
  using TRecord = TImagestampIMSItem;
  using TData = TPaintCoreImagestamp;
  using TItemContract = IImagestampItem;
  using TLibraryContract = IImagestampLibrary;
  using TItemChanged = TImagestampItemChangedMessage;
  using TActiveChanged = TImagestampLibraryActiveChangedMessage;

  static constexpr char Magic[] = "IMS";
  static constexpr uint8_t Version = 40;
  static constexpr std::array<uint8_t, 2> OlderVersions{20, 30};
  static constexpr int64_t HeadSize = 37;
  static constexpr bool NameFirst = true;
  static constexpr int64_t IdOffset = 0;
  // The format byte of RGBA8 pixels.
  static constexpr uint8_t ColorFormatRGBA8 = 3;

  // The base of the ids that version 30's 32-bit ids become.
  static QUuid Version30BaseId();

  static int64_t ReadHead(TStreamHelper& helper, TImagestampIMSItem& record);
  static void WriteHead(TStreamHelper& helper, const TImagestampIMSItem& record);
  // Whether the sizes make an image stamp: segments of at least one pixel inside the strip,
  // and at least one and no more of them than the strip holds. Painting reads segments by
  // these sizes, so an entry that breaks them is never handed out.
  static bool Usable(const TImagestampIMSItem& record);
  // A non-empty RGBA8 stamp no larger than the readers accept.
  static bool Fits(const TPaintCoreImagestamp& data);
  static TImagestampIMSItem RecordOf(const QUuid& id, const QString& name, const TPaintCoreImagestamp& data);
  static void WriteData(TStream& stream, const TPaintCoreImagestamp& data);
  // A stamp of the record's sizes, its pixels not cleared; empty for a record not Usable.
  static TPaintCoreImagestamp CreateData(const TImagestampIMSItem& record);
  static uint8_t* Bytes(TPaintCoreImagestamp& data) { return data.Stamp().Data(); }
  static int64_t ByteCount(const TPaintCoreImagestamp& data) { return int64_t(data.Stamp().Size()); }
  static void ClearRecordData(TImagestampIMSItem& record);
  // Copies the name field, then turns the old sizes into the head.
  static int64_t MigrateHead(uint8_t version, TStream& source, TStream& target);

  static QString SessionKey() { return QStringLiteral("Imagestamp"); }
  static QUuid DefaultActiveId();
  static QString FilePattern() { return QStringLiteral("*.ims"); }
  static QString FolderName() { return QStringLiteral("Imagestamps"); }
  static QString UserFileName() { return QStringLiteral("Custom Imagestamp.ims"); }
};
