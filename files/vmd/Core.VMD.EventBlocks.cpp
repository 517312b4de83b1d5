#include "files/vmd/Core.VMD.EventBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Reader.h"
#include "files/events/Core.Events.VMEFileFormat.h"
#include "files/events/Core.Events.Writer.h"
#include "files/vmd/Core.VMD.Block.h"
#include "files/vmd/Core.VMD.ZlibStream.h"

#include <algorithm>
#include <optional>

namespace {
constexpr uint8_t NoCompression = 0;
constexpr uint8_t ZlibCompression = 2;

// Step by which a streamed record grows: a damaged size cannot make a large allocation before
// the data is there to fill it.
constexpr int64_t RecordChunk = 64 * 1024;

// Reads one item record from a stream whose length is not known ahead (an inflating one). The
// record's bytes are collected in record as they arrive; the buffer is kept from one record to
// the next, so that a long recording does not allocate per item.
std::shared_ptr<TEventsItem> ReadStreamedItem(TStream& in, QByteArray& record) {
  record.resize(qsizetype(TEventsItemHeader::Size));
  in.ReadBuffer(record.data(), TEventsItemHeader::Size);
  TEventsItemHeader header;
  {
    TMemoryStream headerBytes(record);
    TStreamHelper head(headerBytes);
    header = TEventsItemHeader::ReadFrom(head);
  }
  for (int64_t left = header.DataSize; left > 0;) {
    const int64_t part = std::min(left, RecordChunk);
    const qsizetype at = record.size();
    if (at + part > record.capacity())
      record.reserve(std::max<qsizetype>(at + qsizetype(part), 2 * record.capacity()));
    record.resize(at + qsizetype(part));
    in.ReadBuffer(record.data() + at, part);
    left -= part;
  }
  TMemoryStream stream(record);
  return TEventsReader::ReadItem(stream);
}
}  // namespace

bool TWriterVersion5EventVersionExBlock::Process() {
  if (!FWriter.Options().Contains(TWriterBaseOption::Events) || Document().Events().Count() == 0)
    return true;
  const uint8_t payload[] = {VMDEventsCreator, VMDEventsVersion};
  WriteBlock(VMDBlock::EventVersionEx, QByteArray(reinterpret_cast<const char*>(payload), sizeof payload));
  FWriter.AddProgressItem();
  return true;
}

bool TWriterVersion5EventDataExBlock::Process() {
  const std::vector<std::shared_ptr<TEventsItem>> items = Document().Events().AllItems();
  if (items.empty())
    return true;
  const bool compress = FWriter.Options().Contains(TWriterBaseOption::Compression);
  const TVersion5WriterProgressEvent progress = GetDataProgressEvent(int32_t(items.size()));
  TVMDBlockWriter block(Stream(), VMDBlock::EventDataEx);
  try {
    TStreamHelper out(Stream());
    out.WriteByte(compress ? ZlibCompression : NoCompression);
    const int64_t countAt = Stream().Position();
    out.WriteCardinal(0);
    std::optional<TZCompressionStream> deflater;
    if (compress)
      deflater.emplace(Stream(), Z_BEST_SPEED);
    TStream& target = compress ? static_cast<TStream&>(*deflater) : Stream();
    // One record at a time through a reused buffer: a long recording never stands whole in memory.
    TMemoryStream record;
    uint32_t written = 0;
    for (const auto& item : items) {
      record.SetSize(0);
      if (TEventsWriter::WriteItem(item.get(), &record)) {
        target.WriteBuffer(record.Memory(), record.Size());
        ++written;
      }
      if (progress)
        progress();
    }
    if (deflater)
      deflater->Finish();
    // The count names the records that are there, so a reader never waits for a missing one.
    const int64_t end = Stream().Position();
    Stream().SetPosition(countAt);
    out.WriteCardinal(written);
    Stream().SetPosition(end);
    block.Finish();
    return true;
  } catch (const std::exception& e) {
    TLog<TWriterVersion5EventDataExBlock>::Error(e, "Failed to write events");
    block.Rewind();
    return false;
  }
}

void TReaderVersion5EventVersionExBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!FReader.Options().Contains(TReaderBaseOption::Events))
    return;
  if (block.Size < 2) {
    FReader.SetError(TReaderBlocksError::InvalidBlock, Name());
    return;
  }
  TStreamHelper in(payload);
  const uint8_t creator = in.ReadByte();
  const uint8_t version = in.ReadByte();
  if (version > VMDEventsVersion)
    FReader.AddMessage(TReaderBaseMessage::UnsupportedEvents, QString());
  else if (creator != VMDEventsCreator)
    FReader.AddMessage(TReaderBaseMessage::UnsupportedCreator, QString());
}

void TReaderVersion5EventDataBlock::Process(const TVMDBlockDescription5& block, TStream&) {
  if (FReader.Options().Contains(TReaderBaseOption::Events) && block.Size > 4)
    FReader.AddMessage(TReaderBaseMessage::UnsupportedEvents, QString());
}

void TReaderVersion5EventDataExBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!FReader.Options().Contains(TReaderBaseOption::Events) ||
      FReader.Messages().count(TReaderBaseMessage::UnsupportedEvents) != 0)
    return;
  if (!CheckSize(block, block.Size >= 5))
    return;
  TStreamHelper in(payload);
  const uint8_t compression = in.ReadByte();
  const uint32_t count = in.ReadCardinal();
  if (count == 0)
    return;
  TEvents& events = Document().Events();
  events.Clear();
  try {
    if (compression == NoCompression) {
      for (uint32_t i = 0; i < count; ++i)
        events.Add(TEventsReader::ReadItem(payload));
    } else {
      TZDecompressionStream inflater(payload);
      QByteArray record;
      for (uint32_t i = 0; i < count; ++i)
        events.Add(ReadStreamedItem(inflater, record));
    }
  } catch (const std::exception& e) {
    TLog<TReaderVersion5>::Warning(e, "Read error");
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
  }
}
