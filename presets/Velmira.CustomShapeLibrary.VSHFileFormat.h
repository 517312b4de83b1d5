#pragma once
// The custom shape file ("VSH", version 3, extension ".vsh"): every entry is the 16-byte id,
// the name field, a 32-bit figure count and the figures, each a colour weight, an opacity, a
// 32-bit element count and 41 bytes per path element (the kind, then five points of two
// singles). The data position is behind the figure count. Version 2, whose ids were 32 bits,
// is read only to migrate it.

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "presets/Velmira.CustomShapeLibrary.VSHItem.h"
#include "presets/Velmira.PresetFile.h"

#include <array>

class TStream;
class TStreamHelper;
class ICustomShapeItem;

// The 8-byte header of a custom shape file.
struct TCustomShapeVSHFileHeader {
  static QByteArray Create(int32_t count = 0);
  static bool Check(const QByteArray& bytes, uint8_t version = 3);
};

inline constexpr int64_t CustomShapeFigureHeadSize = 6;
inline constexpr int64_t CustomShapePathElementSize = 41;
// The most figures an entry, and path elements a figure, may hold; more cannot be meant and
// would only size memory.
inline constexpr int32_t CustomShapeMaxFigures = 100000;
inline constexpr int32_t CustomShapeMaxPathElements = 100000;

// The kind byte as an element kind: 0 to 7 name themselves, any other is Unknown.
TVectorFigurePathKind ToVectorFigurePathKind(uint8_t kind);

// The custom shapes as the preset file frame sees them (presets/Velmira.PresetFile.h). The
// figures are read with the file and kept in the record; the files are made whole by the
// writer, and the updater has no Insert.
struct TCustomShapeVSHTraits {
  using TRecord = TCustomShapeVSHItem;
  using TData = TVectorFigureGroup;
  using TItemContract = ICustomShapeItem;
  using TLibraryContract = ICustomShapeLibrary;
  using TItemChanged = TCustomShapeItemChangedMessage;
  using TActiveChanged = TCustomShapeLibraryActiveChangedMessage;

  static constexpr char Magic[] = "VSH";
  static constexpr uint8_t Version = 3;
  static constexpr std::array<uint8_t, 1> OlderVersions{2};
  // The id, the name field, then the figure count.
  static constexpr int64_t HeadSize = 20;
  static constexpr int64_t HeadBytesBeforeName = 16;
  static constexpr bool NameFirst = false;
  static constexpr int64_t IdOffset = 0;

  // The base of the ids that version 2's 32-bit ids become.
  static QUuid Version2BaseId();

  static int64_t ReadHead(TStreamHelper& helper, TCustomShapeVSHItem& record);
  // Walks the record's figures from the data position; decodes them when decode is set. Counts
  // that run past the available bytes cut the file, more than the most figures or elements
  // refuse it; an element of a point that is not a finite number is skipped.
  static TPresetDataWalk WalkData(TStream& stream, int64_t available, TCustomShapeVSHItem& record, bool decode);
  static TVectorFigureGroup DataOfRecord(const TCustomShapeVSHItem& record) { return record.Data; }
  static void ClearRecordData(TCustomShapeVSHItem& record) { record.Data.Clear(); }
  static int64_t MigrateHead(uint8_t version, TStream& source, TStream& target);

  // The figures as an entry stores them, behind its figure count.
  static void WriteFigures(TStreamHelper& helper, const TVectorFigureGroup& data);

  static QString SessionKey() { return QStringLiteral("CustomShape"); }
  static QUuid DefaultActiveId();
  static QString FilePattern() { return QStringLiteral("*.vsh"); }
  static QString FolderName() { return QStringLiteral("Custom Shapes"); }
};
