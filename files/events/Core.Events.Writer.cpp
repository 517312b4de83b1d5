/*
 * Writes a recording as a file header, an information record, then the protection, history count
 * and item chunks. Sizes and counts known only afterwards are handled by writing a provisional
 * header and returning to overwrite it, so the target stream must be seekable. The information
 * record's hash is also bound into the protection record, so that record is built after the hash
 * is computed.
 */
#include "files/events/Core.Events.Writer.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Encryption.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.VMEFileFormat.h"

#include <random>

namespace {
// The key byte and fillers need no quality, only variety between files.
class TFiller {
public:
  TFiller() : FEngine(std::random_device{}()) {}
  // The range is 0 to limit - 1, so limit must be at least 1; 0 would wrap round to the largest
  // value.
  uint32_t Below(uint32_t limit) { return std::uniform_int_distribution<uint32_t>(0, limit - 1)(FEngine); }

private:
  std::mt19937 FEngine;
};

TEventsProtectionRecord BuildProtectionRecord(const TEventsProtection& protection, uint32_t infoHash,
                                              TFiller& filler) {
  TEventsProtectionRecord record;
  const uint32_t filler2 = filler.Below(0x10000);
  record.Bytes[4] = uint8_t(filler2);
  record.Bytes[5] = uint8_t(filler2 >> 8);
  // Stored inverted; IsIntact inverts it back and compares it with the information record's hash.
  record.SetCardinal(6, ~infoHash);
  record.SetCardinal(10, filler.Below(0x7FFFFFFF));
  record.Bytes[14] = protection.Enabled() ? 1 : 0;
  record.Bytes[15] = uint8_t(filler.Below(255));
  record.Bytes[16] = uint8_t(protection.Kind());
  record.Bytes[17] = uint8_t(filler.Below(255));
  record.SetCardinal(18, protection.Kind() == TEventsProtectionKind::Password ? protection.PasswordHash()
                                                                              : filler.Below(0x7FFFFFFF));
  // Comes last, since the hashes cover every byte set above.
  record.Seal();
  return record;
}
}  // namespace

TEventsWriter::TEventsWriter(const TEvents* events, const TEventsProtection* protection)
    : FEvents(events), FProtection(protection) {}

bool TEventsWriter::WriteItem(const TEventsItem* item, TStream* stream) {
  if (!item || !stream)
    return false;
  // The header is written first and its size filled in once the properties are written.
  TStreamHelper out(*stream);
  const int64_t start = stream->Position();
  TEventsItemHeader header{GetEventsItemKey(*item), 0};
  header.WriteTo(out);
  if (!item->SaveTo(stream)) {
    // Only the position goes back; bytes already written stay in the stream until overwritten or
    // cut off.
    stream->SetPosition(start);
    return false;
  }
  const int64_t end = stream->Position();
  // DataSize leaves out the item header: a record from 0 to 28 stores 28 - 0 - 8 = 20.
  header.DataSize = uint32_t(end - start - TEventsItemHeader::Size);
  stream->SetPosition(start);
  header.WriteTo(out);
  stream->SetPosition(end);
  return true;
}

bool TEventsWriter::WriteVME(TStream* stream, int32_t historyCount, const TEventsProgress& progress) {
  if (!stream || !FEvents)
    return false;
  const TEventsProtection none;
  const TEventsProtection& protection = FProtection ? *FProtection : none;
  // Writing may begin anywhere in the stream; the header is later rewritten at this position, not
  // at 0.
  const int64_t start = stream->Position();
  TStreamHelper out(*stream);
  TEventsFileHeader header;
  header.WriteTo(out);

  TFiller filler;
  TEventsFileInformation info;
  info.Protect = protection.Enabled() ? 1 : 0;
  // Below(254) gives 0 to 253, so the key lies between 1 and 254 and is never 0.
  info.CryptKey = uint8_t(filler.Below(254) + 1);
  // Protect and CryptKey must be set before this, as both are hashed.
  info.Hash = info.ComputeHash();
  info.WriteTo(out);

  TEventsChunkHeader{uint8_t(TEventsChunkID::Protection), TEventsProtectionRecord::Size}.WriteTo(out);
  const TEventsProtectionRecord record = BuildProtectionRecord(protection, info.Hash, filler);
  stream->WriteBuffer(record.Bytes.data(), TEventsProtectionRecord::Size);

  TEventsChunkHeader{uint8_t(TEventsChunkID::HistoryCount), 4}.WriteTo(out);
  out.WriteInteger(historyCount);

  // Starts at 2 for the protection and history chunks already written; items that fail to save are
  // not counted, so 10 items with one failure give 11.
  int32_t chunks = 2;
  const int32_t total = FEvents->Count();
  TMemoryStream itemRecord;
  for (int32_t index = 0; index < total; ++index) {
    // One buffer serves all items; emptying it also discards what a failed item left behind.
    itemRecord.SetSize(0);
    if (WriteItem(FEvents->GetItem(index).get(), &itemRecord)) {
      TEventsChunkHeader{uint8_t(TEventsChunkID::Item), uint32_t(itemRecord.Size())}.WriteTo(out);
      // Writing left the position at the end, and the encryption reads from the current one.
      itemRecord.SetPosition(0);
      EncryptEventsItem(itemRecord, *stream, itemRecord.Size(), info.CryptKey);
      ++chunks;
    }
    if (progress)
      progress(total, index);
  }

  const int64_t end = stream->Position();
  stream->SetPosition(start);
  header.ChunkCount = chunks;
  header.WriteTo(out);
  // Leaves the stream after the last chunk rather than after the rewritten header.
  stream->SetPosition(end);
  return true;
}

bool TEventsWriter::WriteVME(const QString& fileName, int32_t historyCount, const TEventsProgress& progress) {
  if (!FEvents)
    return false;
  // The inner result can be dropped: it is False only for a null stream or null events, and
  // neither can occur here.
  SaveFileAtomically(fileName, [&](TStream& stream) { WriteVME(&stream, historyCount, progress); });
  return true;
}
