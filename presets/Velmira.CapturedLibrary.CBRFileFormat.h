#pragma once
// The captured-brush file ("CBR", version 50): every entry is the 25-byte head (Height, Width,
// bytes per pixel, which is always 1, and the id), the name field and Width x Height grey
// values. Versions 30 (Height, Width) and 40 (Height, Width, a 32-bit id) are read only to
// migrate them.

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "presets/Velmira.CapturedLibrary.CBRItem.h"
#include "presets/Velmira.PresetFile.h"

#include <array>

class TStreamHelper;

// The 8-byte header of a captured-brush file.
struct TCapturedCBRFileHeader {
  static QByteArray Create(int32_t count = 0);
  static bool Check(const QByteArray& bytes, uint8_t version = 50);
};

// The entry head's fields, in their order.
struct TCapturedCBRItemHeader {
  int32_t Height = 0;
  int32_t Width = 0;
  uint8_t BytesPerPixel = 1;
  QUuid ID;
};

// The captured brushes as the preset file frame sees them (presets/Velmira.PresetFile.h).
struct TCapturedCBRTraits {
  using TRecord = TCapturedCBRItem;
  using TData = TPaintCoreBuffer;
  using TItemContract = ICapturedItem;
  using TLibraryContract = ICapturedLibrary;
  using TItemChanged = TCapturedItemChangedMessage;
  using TActiveChanged = TCapturedLibraryActiveChangedMessage;

  static constexpr char Magic[] = "CBR";
  static constexpr uint8_t Version = 50;
  static constexpr std::array<uint8_t, 2> OlderVersions{30, 40};
  static constexpr int64_t HeadSize = 25;
  static constexpr bool NameFirst = false;
  static constexpr int64_t IdOffset = 9;

  // The base of the ids that version 40's 32-bit ids become.
  static QUuid Version40BaseId();

  static int64_t ReadHead(TStreamHelper& helper, TCapturedCBRItem& record);
  static void WriteHead(TStreamHelper& helper, const TCapturedCBRItem& record);
  // Non-empty Gray8 pixels no larger than the readers accept.
  static bool Fits(const TPaintCoreBuffer& data);
  static TCapturedCBRItem RecordOf(const QUuid& id, const QString& name, const TPaintCoreBuffer& data);
  static void WriteData(TStream& stream, const TPaintCoreBuffer& data);
  // A Gray8 buffer of the record's sizes, not cleared.
  static TPaintCoreBuffer CreateData(const TCapturedCBRItem& record);
  static uint8_t* Bytes(TPaintCoreBuffer& data) { return data.Data(); }
  static int64_t ByteCount(const TPaintCoreBuffer& data) { return int64_t(data.Size()); }
  static int64_t MigrateHead(uint8_t version, TStream& source, TStream& target);

  static QString SessionKey() { return QStringLiteral("Captured"); }
  static QUuid DefaultActiveId();
  static QString FilePattern() { return QStringLiteral("*.cbr"); }
  static QString FolderName() { return QStringLiteral("Captured"); }
  static QString UserFileName() { return QStringLiteral("Custom Captured.cbr"); }
};
