#pragma once
// The layer blocks of legacy version-4 files: the image record, layer and group records,
// layer pixels and impasto, the wide layer name and the layer colour.

#include "files/vmd/Core.VMD.Reader.Version4.Legacy.h"

#define VMD_LEGACY_READER_BLOCK(name)                                                  \
  class name : public TReaderVersion4LegacyBaseBlock {                                 \
  public:                                                                              \
    using TReaderVersion4LegacyBaseBlock::TReaderVersion4LegacyBaseBlock;              \
    void Process(const TVMDBlockDescription5& block, TStream& payload) override;       \
  }

// 0: layer count, active layer and pixel encoding; a wrong size aborts the read.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyImageDataBlock);
// 2: a layer record; the first one becomes the white background.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyLayerDataBlock);
// 3: a group that takes the layers recorded as grouped since the last group.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyLayerGroupBlock);
// 4: position, size and pixels of the active pixel layer.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyNormalLayerBlock);
// 10: the impasto bitmap of the active layer.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyImpastoLayerBlock);
// 11: the full name of the active layer.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyLayerWideNameBlock);
// 13: the colour tag of the active layer.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyLayerColorBlock);
