/*
 * Turns a stream of chunks back into a recording. ReadVME checks the two leading records, then
 * walks the chunks, handing known ones to ReadChunk, which adds items, sets the protection or
 * keeps the history count. The information record supplies the key that unscrambles items and the
 * hash that the protection record must match, so it has to be read before any chunk. The list,
 * history count and damage flag are reset once per reading, and an early stop in the chunk loop
 * still ends in Ok.
 */
#include "files/events/Core.Events.Reader.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Encryption.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.VMEFileFormat.h"

#include <QFileInfo>

#include <algorithm>

namespace {
int64_t EventsBytesLeft(TStream& stream) { return stream.Size() - stream.Position(); }

// Other ids are skipped by their length, without loading their payload.
bool IsKnownChunk(uint8_t id) {
  return id == uint8_t(TEventsChunkID::Item) || id == uint8_t(TEventsChunkID::Protection) ||
         id == uint8_t(TEventsChunkID::HistoryCount);
}
}  // namespace

TEventsReader::TEventsReader(TEvents* events) : FEvents(events) {}

std::shared_ptr<TEventsItem> TEventsReader::ReadItem(TStream& stream) {
  TStreamHelper in(stream);
  const TEventsItemHeader header = TEventsItemHeader::ReadFrom(in);
  // The size comes from the file, so it is compared in 64 bits before it is used to size a buffer
  // or move the position.
  if (int64_t(header.DataSize) > EventsBytesLeft(stream))
    throw EStreamReadError();
  // A record in memory is read where it lies; the item copies what it keeps.
  QByteArray data;
  if (auto* memory = dynamic_cast<TMemoryStream*>(&stream)) {
    // fromRawData makes no copy, so the stream's memory must stay alive and unchanged while the
    // item loads.
    data = QByteArray::fromRawData(reinterpret_cast<const char*>(memory->Memory()) + memory->Position(),
                                   qsizetype(header.DataSize));
    // Moves past the record, leaving the position where ReadBuffer leaves it in the other branch.
    memory->Seek(header.DataSize, TSeekOrigin::Current);
  } else {
    data.resize(qsizetype(header.DataSize));
    stream.ReadBuffer(data.data(), data.size());
  }
  // Tested only after the data was consumed, so a caller can go on with the next record after a
  // null.
  if (!IsEventsKeyRegistered(header.Key))
    return nullptr;
  std::shared_ptr<TEventsItem> item = CreateEventsItem(header.Key);
  TMemoryStream properties(data);
  item->LoadFrom(&properties);
  return item;
}

void TEventsReader::ReadChunk(uint8_t id, QByteArray& payload, uint8_t cryptKey, uint32_t infoHash) {
  switch (TEventsChunkID(id)) {
  case TEventsChunkID::Item: {
    // Works in place, which is why the payload is passed as a non-const reference; the record must
    // be readable before its item header is parsed.
    ScrambleEventsItem(reinterpret_cast<uint8_t*>(payload.data()), payload.size(), cryptKey);
    TMemoryStream record(payload);
    // A damaged item is dropped; the chunk's length still leads to the next one.
    try {
      FEvents->Add(ReadItem(record));
    } catch (const EStreamError&) {
    }
    return;
  }
  case TEventsChunkID::Protection: {
    TEventsProtectionRecord record;
    const bool complete = payload.size() >= TEventsProtectionRecord::Size;
    if (complete)
      std::copy_n(payload.constData(), TEventsProtectionRecord::Size, reinterpret_cast<char*>(record.Bytes.data()));
    // A short record, a failed hash or a record made for another information record all end as
    // Full, which Unprotect never lifts.
    if (!complete || !record.IsIntact(infoHash)) {
      FProtectionDamaged = true;
      FEvents->Protection().ProtectFull();
    } else if (record.Enabled() != 0 || record.Kind() != 0) {
      // Kind 2 takes the stored password hash, kind 1 becomes Full, and so does an unknown kind
      // such as 7.
      if (record.Kind() == uint8_t(TEventsProtectionKind::Password))
        FEvents->Protection().ProtectWithPassword(record.PasswordHash());
      else if (record.Kind() != uint8_t(TEventsProtectionKind::None))
        FEvents->Protection().ProtectFull();
    }
    return;
  }
  case TEventsChunkID::HistoryCount:
    if (payload.size() >= 4) {
      TMemoryStream count(payload);
      FHistoryCount = TStreamHelper(count).ReadInteger();
    }
    return;
  }
}

TEventsReaderResult TEventsReader::ReadVME(TStream* stream, const TEventsProgress& progress) {
  if (!stream || !FEvents)
    return TEventsReaderResult::Invalid;
  FEvents->Clear();
  FHistoryCount = -1;
  FProtectionDamaged = false;
  // A stream holding nothing beyond the 8 header bytes is rejected before anything is read.
  if (EventsBytesLeft(*stream) <= TEventsFileHeader::Size)
    return TEventsReaderResult::Invalid;
  TStreamHelper in(*stream);
  const TEventsFileHeader header = TEventsFileHeader::ReadFrom(in);
  if (!header.IsValid() || EventsBytesLeft(*stream) < TEventsFileInformation::Size)
    return TEventsReaderResult::Invalid;
  const TEventsFileInformation info = TEventsFileInformation::ReadFrom(in);
  if (info.Version != EventsFileVersion)
    return TEventsReaderResult::Unsupported;
  // With no callback set, a file from another creator is read without asking.
  if (info.Creator != EventsFileCreator && OnConfirmCreator && !OnConfirmCreator(info.Creator))
    return TEventsReaderResult::Abort;

  // The chunk count is only a promise: reading stops where the stream or a chunk ends early.
  // The bytes left are counted here rather than asked of the stream for every chunk.
  int64_t left = EventsBytesLeft(*stream);
  QByteArray payload;
  // A zero or negative count runs no iteration and gives an empty list.
  for (int32_t index = 0; index < header.ChunkCount; ++index) {
    if (left < TEventsChunkHeader::Size)
      break;
    const TEventsChunkHeader chunk = TEventsChunkHeader::ReadFrom(in);
    left -= TEventsChunkHeader::Size;
    // With 100 bytes left after the chunk header, a length of 101 stops the loop; this keeps left
    // from going negative and ReadBuffer within the stream.
    if (int64_t(chunk.Length) > left)
      break;
    left -= chunk.Length;
    if (IsKnownChunk(chunk.Id)) {
      payload.resize(qsizetype(chunk.Length));
      stream->ReadBuffer(payload.data(), chunk.Length);
      ReadChunk(chunk.Id, payload, info.CryptKey, info.Hash);
    } else {
      stream->Seek(chunk.Length, TSeekOrigin::Current);
    }
    if (progress)
      progress(header.ChunkCount, index);
  }

  // Runs after the whole list is read; a refusal changes the result but leaves the items in
  // FEvents.
  if (OnCheckEvents && !OnCheckEvents(*FEvents))
    return TEventsReaderResult::Invalid;
  return TEventsReaderResult::Ok;
}

TEventsReaderResult TEventsReader::ReadVME(const QString& fileName, const TEventsProgress& progress) {
  if (!QFileInfo(fileName).isFile())
    return TEventsReaderResult::Invalid;
  try {
    TFileStream stream(fileName, TFileMode::Read);
    return ReadVME(&stream, progress);
  } catch (const EFileOpenError&) {
    return TEventsReaderResult::Invalid;
  }
}
