// Any bytes as a captured-brush file: the reader lists only entries whose pixels lie inside
// the file, reads each without fault, and an append behind them keeps what was listed.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.CapturedLibrary.CBRReader.h"
#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdlib>

namespace {

// A refused file gives an empty list, just like a file without entries, so the count comparison
// after the insertion works for both.
std::vector<TCapturedCBRItem> List(TStream& stream) {
  TCapturedCBRReader reader(&stream);
  return reader.ReadFile() ? reader.Items() : std::vector<TCapturedCBRItem>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  TMemoryStream stream(bytes);
  const std::vector<TCapturedCBRItem> items = List(stream);
  for (const TCapturedCBRItem& item : items) {
    // The pixels take one byte each and may end exactly at the end of the file: with 100 bytes, a
    // 10 x 8 entry at position 20 ends at 100 and passes, while at position 21 it aborts.
    if (item.Width < 0 || item.Height < 0 || item.Width > PresetMaxSide || item.Height > PresetMaxSide ||
        int64_t(item.FilePos) + int64_t(item.Width) * item.Height > int64_t(size))
      std::abort();
    const TPaintCoreBuffer pixels = TCapturedCBRReader::ReadItemData(item, stream);
    if (int64_t(pixels.Size()) != int64_t(item.Width) * item.Height)
      std::abort();
  }
  // The updater takes a file name, so the same bytes go to disk and the list read from memory
  // serves as the state before the insertion.
  const QString fileName = WriteFuzzFile(data, size);
  TPaintCoreBuffer tip = TPaintCoreBuffer::Create(2, 2, TZTKColorFormat::Gray8);
  tip.Fill(7);
  try {
    const TCapturedCBRItem added = TCapturedCBRUpdater(fileName).Insert(QUuid::createUuid(), QStringLiteral("fuzz"), tip);
    TFileStream file(fileName, TFileMode::Read);
    const std::vector<TCapturedCBRItem> after = List(file);
    // A null ID skips the comparison. Otherwise three entries before must be four after, with the
    // new one last.
    if (!added.ID.isNull() && (after.size() != items.size() + 1 || after.back().ID != added.ID))
      std::abort();
  } catch (const EStreamError&) {
  }
  return 0;
}
