#pragma once
// Readers of the layer property blocks: they rebuild the layers through the document's
// layer accessor and record, for every layer id of the file, the layer made for it.

#include "files/vmd/Core.VMD.Reader.Version5.h"

#define VMD_READER_BLOCK(name)                                              \
  class name : public TReaderVersion5BaseBlock {                            \
  public:                                                                   \
    using TReaderVersion5BaseBlock::TReaderVersion5BaseBlock;               \
    void Process(const TVMDBlockDescription5& block, TStream& payload) override; \
  }

// 1001: layer count and active index; a wrong size aborts the read.
VMD_READER_BLOCK(TReaderVersion5DocLayerInfoBlock);
// 1003: creates the layer by kind; grouped layers wait for the next group block.
VMD_READER_BLOCK(TReaderVersion5GeneralLayerBlock);
// 1007: the colour tag.
VMD_READER_BLOCK(TReaderVersion5LayerColorBlock);
// 1004: size, format, place and impasto of a pixel layer.
VMD_READER_BLOCK(TReaderVersion5BitmapLayerBlock);
// 1015: the impasto bitmap's size, for pixel and text layers.
VMD_READER_BLOCK(TReaderVersion5ImpastoLayerBlock);
// 1005: place, font and fixed lines of a text layer.
VMD_READER_BLOCK(TReaderVersion5TextLayerBlock);
// 1014: the further text settings, with the option TextEx.
VMD_READER_BLOCK(TReaderVersion5TextLayerExBlock);
// 1006: a group's expanded state.
VMD_READER_BLOCK(TReaderVersion5GroupLayerBlock);
