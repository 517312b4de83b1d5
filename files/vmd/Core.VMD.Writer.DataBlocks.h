#pragma once
// Writers of the data blocks: full text lines, layer pixels and impasto, saved-selection
// masks, the flattened composite, and the font-engine marker.

#include "files/vmd/Core.VMD.Writer.Version5.h"

// Block 1110, when the document has text layers.
class TWriterVersion5FontEngineBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1111, one per text layer.
class TWriterVersion5TextDataBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1008: the pixels of every pixel and text layer, then its impasto if it has any.
class TWriterVersion5LayerDataBlock : public TWriterVersion5DataBaseBlock {
public:
  using TWriterVersion5DataBaseBlock::TWriterVersion5DataBaseBlock;
  bool Process() override;
};

// Block 1012, one per saved selection.
class TWriterVersion5SelectionDataBlock : public TWriterVersion5DataBaseBlock {
public:
  using TWriterVersion5DataBaseBlock::TWriterVersion5DataBaseBlock;
  bool Process() override;
};

// Block 1101: the document flattened over white, with the option Image and enough memory.
class TWriterVersion5ImageDataBlock : public TWriterVersion5DataBaseBlock {
public:
  using TWriterVersion5DataBaseBlock::TWriterVersion5DataBaseBlock;
  bool Process() override;
};
