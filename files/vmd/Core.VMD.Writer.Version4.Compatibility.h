#pragma once
// Version-4 compatibility files: a version-5 document behind a version-4 header with a
// marker, followed by a flattened copy of the image as one legacy layer, so that programs
// that only know the version-4 layout can still show the picture. Documents that cannot be
// flattened (16-bit, or too little memory) are written as plain version-5 files.

#include "files/vmd/Core.VMD.Writer.Version5.h"

#include <cstdint>

class TWriterVersion4Compatability : public TWriterVersion5 {
public:
  using TWriterVersion5::TWriterVersion5;

  // A document is set, memory is not low and the document is 8-bit.
  bool GetSupported() const;

protected:
  void CreateProcessors() override;
  bool WriteHeader() override;
};

// Legacy block 0: one layer, the first active, run-length rows.
class TWriterVersion4CompatabilityImageDataBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Legacy block 2: the record of the one layer "Background".
class TWriterVersion4CompatabilityLayerDataBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Legacy block 4: the flattened image over white, as planar run-length rows. A failure
// fails the save: a compatibility file without its flattened image would show nothing in
// the programs it is written for.
class TWriterVersion4CompatabilityNormalLayerBlock : public TWriterVersion5DataBaseBlock {
public:
  using TWriterVersion5DataBaseBlock::TWriterVersion5DataBaseBlock;
  bool Process() override;
};
