#pragma once
// The recorded events inside a document: 1108 tells whether they can be used, 1109 holds the
// item records in list order (optionally as one zlib stream), 1103 is the older layout that is
// only recognised. The item records go to and come from the file one at a time.

#include "files/vmd/Core.VMD.Reader.LayerBlocks.h"
#include "files/vmd/Core.VMD.Writer.Version5.h"

namespace VMDBlock {
inline constexpr uint32_t EventData = 1103;
inline constexpr uint32_t EventVersionEx = 1108;
inline constexpr uint32_t EventDataEx = 1109;
}  // namespace VMDBlock

// The creator and format version that 1108 announces for the events this program writes.
inline constexpr uint8_t VMDEventsCreator = 8;
inline constexpr uint8_t VMDEventsVersion = 2;

// Block 1108, with the option Events and at least one event.
class TWriterVersion5EventVersionExBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1109, with at least one event; zlib-compressed with the option Compression.
class TWriterVersion5EventDataExBlock : public TWriterVersion5DataBaseBlock {
public:
  using TWriterVersion5DataBaseBlock::TWriterVersion5DataBaseBlock;
  bool Process() override;
};

// 1108: an events version above 2 makes the events unsupported, another creator is reported.
VMD_READER_BLOCK(TReaderVersion5EventVersionExBlock);
// 1103: events of the older layout are reported as unsupported, never decoded.
VMD_READER_BLOCK(TReaderVersion5EventDataBlock);
// 1109: replaces the document's events; a damaged record keeps the items read before it.
VMD_READER_BLOCK(TReaderVersion5EventDataExBlock);
