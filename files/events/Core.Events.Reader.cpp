#include "files/events/Core.Events.Reader.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Encryption.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.VMEFileFormat.h"

#include <QFileInfo>

#include <algorithm>

namespace {
int64_t BytesLeft(TStream& stream) { return stream.Size() - stream.Position(); }

constexpr int64_t CopyPiece = 1024 * 1024;
}  // namespace

TEventsReader::TEventsReader(TEvents* events) : FEvents(events) {}

std::shared_ptr<TEventsItem> TEventsReader::ReadItem(TStream& stream) {
  TStreamHelper in(stream);
  const TEventsItemHeader header = TEventsItemHeader::ReadFrom(in);
  if (int64_t(header.DataSize) > BytesLeft(stream))
    throw EStreamReadError();
  TMemoryStream properties;
  for (int64_t done = 0; done < header.DataSize;) {
    const int64_t count = std::min<int64_t>(header.DataSize - done, CopyPiece);
    properties.CopyFrom(stream, count);
    done += count;
  }
  if (!IsEventsKeyRegistered(header.Key))
    return nullptr;
  std::shared_ptr<TEventsItem> item = CreateEventsItem(header.Key);
  properties.SetPosition(0);
  item->LoadFrom(&properties);
  return item;
}

void TEventsReader::ReadChunk(TStream& stream, uint8_t id, uint32_t length, uint8_t cryptKey, uint32_t infoHash) {
  switch (TEventsChunkID(id)) {
  case TEventsChunkID::Item: {
    TMemoryStream record;
    DecryptEventsItem(stream, record, length, cryptKey);
    record.SetPosition(0);
    // A damaged item is dropped; the chunk's length still leads to the next one.
    try {
      FEvents->Add(ReadItem(record));
    } catch (const EStreamError&) {
    }
    return;
  }
  case TEventsChunkID::Protection: {
    TEventsProtectionRecord record;
    const bool complete = length >= TEventsProtectionRecord::Size;
    if (complete)
      stream.ReadBuffer(record.Bytes.data(), TEventsProtectionRecord::Size);
    if (!complete || !record.IsIntact(infoHash)) {
      FProtectionDamaged = true;
      FEvents->Protection().ProtectFull();
    } else if (record.Enabled() != 0 || record.Kind() != 0) {
      if (record.Kind() == uint8_t(TEventsProtectionKind::Password))
        FEvents->Protection().ProtectWithPassword(record.PasswordHash());
      else if (record.Kind() != uint8_t(TEventsProtectionKind::None))
        FEvents->Protection().ProtectFull();
    }
    return;
  }
  case TEventsChunkID::HistoryCount:
    if (length >= 4)
      FHistoryCount = TStreamHelper(stream).ReadInteger();
    return;
  }
}

TEventsReaderResult TEventsReader::ReadVME(TStream* stream, const TEventsProgress& progress) {
  if (!stream || !FEvents)
    return TEventsReaderResult::Invalid;
  FEvents->Clear();
  FHistoryCount = -1;
  FProtectionDamaged = false;
  if (BytesLeft(*stream) <= TEventsFileHeader::Size)
    return TEventsReaderResult::Invalid;
  TStreamHelper in(*stream);
  const TEventsFileHeader header = TEventsFileHeader::ReadFrom(in);
  if (!header.IsValid() || BytesLeft(*stream) < TEventsFileInformation::Size)
    return TEventsReaderResult::Invalid;
  const TEventsFileInformation info = TEventsFileInformation::ReadFrom(in);
  if (info.Version != EventsFileVersion)
    return TEventsReaderResult::Unsupported;
  if (info.Creator != EventsFileCreator && OnConfirmCreator && !OnConfirmCreator(info.Creator))
    return TEventsReaderResult::Abort;

  // The chunk count is only a promise: reading stops where the stream or a chunk ends early.
  for (int32_t index = 0; index < header.ChunkCount; ++index) {
    if (BytesLeft(*stream) < TEventsChunkHeader::Size)
      break;
    const TEventsChunkHeader chunk = TEventsChunkHeader::ReadFrom(in);
    const int64_t payload = stream->Position();
    if (int64_t(chunk.Length) > BytesLeft(*stream))
      break;
    ReadChunk(*stream, chunk.Id, chunk.Length, info.CryptKey, info.Hash);
    stream->SetPosition(payload + chunk.Length);
    if (progress)
      progress(header.ChunkCount, index);
  }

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
