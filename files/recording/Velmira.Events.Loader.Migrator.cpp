/*
 * Rewrites an old recording chunk by chunk into a temporary file. GetFileName first checks the
 * version, then Migrate decodes each item chunk, hands its data to the converter for its old id
 * and encrypts the result with the key the file already carries. Protection and history count
 * chunks are copied as they are. A failure at any point is logged and leaves the caller with the
 * original path.
 */
#include "files/recording/Velmira.Events.Loader.Migrator.h"

#include "core/Core.FileStream.h"
#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "files/events/Core.Events.Encryption.h"
#include "files/events/Core.Events.VMEFileFormat.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Event.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Session.h"

#include <QDir>

namespace {
constexpr uint8_t OldEventsFileVersion = 1;
// An old item chunk: the old event id and the length of its data, then the data.
constexpr int64_t OldEventHeaderSize = 5;
}  // namespace

TEventsMigrator::TEventsMigrator(const QString& originalFileName) : FOriginalFileName(originalFileName) {}

TEventsMigrator::~TEventsMigrator() {
  if (FMigrated)
    TLog<TEventsMigrator>::Verbose("Deleting migrated file %s", FMigrated->fileName());
}

QString TEventsMigrator::GetFileName() {
  if (!FAttempted) {
    // Set before the attempt, so a failed conversion is not tried again and later calls give the
    // same path.
    FAttempted = true;
    if (NeedsMigration())
      Migrate();
  }
  return FMigrated ? FMigrated->fileName() : FOriginalFileName;
}

bool TEventsMigrator::NeedsMigration() {
  try {
    TFileStream file(FOriginalFileName, TFileMode::Read);
    // A file that holds nothing beyond the header has no information record to take the version
    // from.
    if (file.Size() <= TEventsFileHeader::Size) {
      TLog<TEventsMigrator>::Warning("Invalid original file size");
      return false;
    }
    TStreamHelper in(file);
    if (!TEventsFileHeader::ReadFrom(in).IsValid()) {
      TLog<TEventsMigrator>::Warning("Invalid original file");
      return false;
    }
    if (TEventsFileInformation::ReadFrom(in).Version != OldEventsFileVersion) {
      TLog<TEventsMigrator>::Verbose("No migration needed");
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    TLog<TEventsMigrator>::Error(e, Format("Failed to migrate events %s", FOriginalFileName));
    return false;
  }
}

void TEventsMigrator::Migrate() {
  auto copy = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("velmira-XXXXXX.vme")));
  try {
    // QTemporaryFile settles its name when it opens, and the target stream below is opened by that
    // name.
    if (!copy->open())
      throw EFileOpenError(QStringLiteral("Cannot create a temporary file: %1").arg(copy->errorString()));
    // The conversion state is process-wide: one conversion at a time.
    std::lock_guard lock(MigrationSessionLock());
    TFileStream source(FOriginalFileName, TFileMode::Read);
    TFileStream target(copy->fileName(), TFileMode::ReadWrite);
    TStreamHelper in(source);
    TStreamHelper out(target);
    const TEventsFileHeader oldHeader = TEventsFileHeader::ReadFrom(in);
    TEventsFileHeader header;
    // Holds the header's place at the front; the number of chunks is known only after the loop,
    // when the header is written again.
    header.WriteTo(out);
    TEventsFileInformation info = TEventsFileInformation::ReadFrom(in);
    // The hash stays: the protection record still matches the information it was made with.
    info.Version = EventsFileVersion;
    info.WriteTo(out);

    int32_t written = 0;
    QByteArray payload;
    for (int32_t index = 0; index < oldHeader.ChunkCount; ++index) {
      const TEventsChunkHeader chunk = TEventsChunkHeader::ReadFrom(in);
      // Checked before the payload is resized, so a damaged length cannot ask for more memory than
      // the file has bytes left.
      if (int64_t(chunk.Length) > source.Size() - source.Position())
        throw EStreamReadError();
      const int64_t next = source.Position() + chunk.Length;
      switch (TEventsChunkID(chunk.Id)) {
      case TEventsChunkID::Item: {
        payload.resize(qsizetype(chunk.Length));
        source.ReadBuffer(payload.data(), payload.size());
        // Decoded in place first, as the old id and data length are themselves part of the
        // scrambled bytes.
        ScrambleEventsItem(reinterpret_cast<uint8_t*>(payload.data()), payload.size(), info.CryptKey);
        TEventDataReader event(payload.constData(), payload.size());
        const uint8_t oldId = event.ReadByte();
        const uint32_t dataLength = event.ReadCardinal();
        std::unique_ptr<TEventMigrator> migrator = CreateEventMigrator(oldId);
        // An unknown id costs only its own chunk: the break leaves the switch, the chunk is not
        // counted, and the loop goes on with the next.
        if (!migrator) {
          TLog<TEventsMigrator>::Warning("Unsupported event chunk with id %d", int32_t(oldId));
          break;
        }
        // The two reads above have already raised for a payload under five bytes, so the
        // difference is not negative. A payload of 25 bytes leaves 20 for the data, and a stated
        // length of 21 raises.
        if (int64_t(dataLength) > payload.size() - OldEventHeaderSize)
          throw EStreamReadError();
        TMemoryStream records;
        int32_t key = -1;
        if (migrator->TryMigrate(payload.constData() + OldEventHeaderSize, dataLength, &records, key)) {
          TEventsChunkHeader{uint8_t(TEventsChunkID::Item), uint32_t(records.Size())}.WriteTo(out);
          // Rewound so that the encryption takes the converted record from its first byte.
          records.SetPosition(0);
          EncryptEventsItem(records, target, records.Size(), info.CryptKey);
          ++written;
        }
        break;
      }
      case TEventsChunkID::Protection:
      case TEventsChunkID::HistoryCount: {
        // The size is fixed by the kind of chunk and written as the new length, whatever length
        // the source states.
        const int64_t size = chunk.Id == uint8_t(TEventsChunkID::Protection) ? 26 : 4;
        TEventsChunkHeader{chunk.Id, uint32_t(size)}.WriteTo(out);
        target.CopyFrom(source, size);
        ++written;
        break;
      }
      }
      // With a stated length of zero, next lies before the fixed-size data just copied, and moving
      // there would read that data again as a chunk header.
      if (chunk.Length != 0)
        source.SetPosition(next);
    }
    // Counts the chunks written, not those read: 10 chunks with 2 items that convert to nothing
    // give 8.
    header.ChunkCount = written;
    target.SetPosition(0);
    header.WriteTo(out);
    target.Flush();
    // Handed over only after the flush. After an exception the half-written copy is removed with
    // its local owner and FMigrated stays null.
    FMigrated = std::move(copy);
  } catch (const std::exception& e) {
    TLog<TEventsMigrator>::Error(e, Format("Failed to migrate v1 events %s", FOriginalFileName));
  }
}
