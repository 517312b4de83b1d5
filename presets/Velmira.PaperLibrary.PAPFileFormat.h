#pragma once
// The paper file ("PA2", version 50, extension ".pap"): every entry is the 34-byte head
// (Height, Width, bytes per pixel, which is always 1, the id, Scale, Invert, Contrast and
// Brightness), the name field and Width x Height grey values. Versions 30 (Height, Width) and
// 40 (Height, Width, a 32-bit id) are read only to migrate them.

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "presets/Velmira.PaperLibrary.PAPItem.h"
#include "presets/Velmira.PresetFile.h"

#include <array>

class TStreamHelper;
class TPaperItem;

// The 8-byte header of a paper file.
struct TPaperPAPFileHeader {
  static QByteArray Create(int32_t count = 0);
  static bool Check(const QByteArray& bytes, uint8_t version = 50);
};

// The entry head's fields, in their order.
struct TPaperPAPItemHeader {
  int32_t Height = 0;
  int32_t Width = 0;
  uint8_t BytesPerPixel = 1;
  QUuid ID;
  float Scale = 1.0f;
  uint8_t Invert = 0;
  int16_t Contrast = 0;
  int16_t Brightness = 0;
};

// The scales a paper keeps: a stored or given scale sizes the adjusted paper's memory, so a
// value that is not finite becomes 1 and the others are held to 0.25 .. 4.
inline constexpr float PaperMinScale = 0.25f;
inline constexpr float PaperMaxScale = 4.0f;
float PaperStoredScale(float scale);

// What Insert writes: the grey pixels and the four adjustments.
struct TPaperInsert {
  TPaperInsert(const TPaintCoreBuffer& data) : Data(&data) {}
  TPaperInsert(const TPaintCoreBuffer& data, const TPaperItemValues& values) : Data(&data), Values(values) {}
  const TPaintCoreBuffer* Data;
  TPaperItemValues Values;
};

// The papers as the preset file frame sees them (presets/Velmira.PresetFile.h).
struct TPaperPA2Traits {
  using TRecord = TPaperPAPItem;
  using TData = TPaintCoreBuffer;
  using TInsertData = TPaperInsert;
  using TFileItem = TPaperItem;
  using TItemContract = IPaperItem;
  using TLibraryContract = IPaperLibrary;
  using TItemChanged = TPaperItemChangedMessage;
  using TActiveChanged = TPaperLibraryActiveChangedMessage;

  static constexpr char Magic[] = "PA2";
  static constexpr uint8_t Version = 50;
  static constexpr std::array<uint8_t, 2> OlderVersions{30, 40};
  static constexpr int64_t HeadSize = 34;
  static constexpr bool NameFirst = false;
  static constexpr int64_t IdOffset = 9;

  // The base of the ids that version 40's 32-bit ids become.
  static QUuid Version40BaseId();

  static int64_t ReadHead(TStreamHelper& helper, TPaperPAPItem& record);
  static void WriteHead(TStreamHelper& helper, const TPaperPAPItem& record);
  // Non-empty Gray8 pixels no larger than the readers accept.
  static bool Fits(const TPaperInsert& data);
  static TPaperPAPItem RecordOf(const QUuid& id, const QString& name, const TPaperInsert& data);
  static void WriteData(TStream& stream, const TPaperInsert& data);
  // A Gray8 buffer of the record's sizes, not cleared.
  static TPaintCoreBuffer CreateData(const TPaperPAPItem& record);
  static uint8_t* Bytes(TPaintCoreBuffer& data) { return data.Data(); }
  static int64_t ByteCount(const TPaintCoreBuffer& data) { return int64_t(data.Size()); }
  static int64_t MigrateHead(uint8_t version, TStream& source, TStream& target);

  static QString SessionKey() { return QStringLiteral("Paper"); }
  static QUuid DefaultActiveId();
  static QString FilePattern() { return QStringLiteral("*.pap"); }
  static QString FolderName() { return QStringLiteral("Papers"); }
  static QString UserFileName() { return QStringLiteral("Custom Paper.pap"); }
};
