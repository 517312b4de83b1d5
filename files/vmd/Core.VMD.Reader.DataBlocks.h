#pragma once
// Readers of the data blocks: layer pixels and impasto, saved-selection masks, full text
// lines and the font-engine version.

#include "files/vmd/Core.VMD.Reader.LayerBlocks.h"

// 1008: the pixels or impasto of a layer; a failed read leaves the format's default.
VMD_READER_BLOCK(TReaderVersion5LayerDataBlock);
// 1012: the mask of a saved selection.
VMD_READER_BLOCK(TReaderVersion5SelectionDataBlock);
// 1111: the full text lines of a text layer.
VMD_READER_BLOCK(TReaderVersion5TextDataBlock);
// 1110: how the text layers were laid out.
VMD_READER_BLOCK(TReaderVersion5FontEngineBlock);
