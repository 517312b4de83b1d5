#pragma once
// Readers of the blocks that belong to the document as a whole: guides, impasto lighting,
// saved selections, print settings, Exif data, perspective grid and mirror axis.

#include "files/vmd/Core.VMD.Reader.LayerBlocks.h"

// 1009: the guides and their visibility.
VMD_READER_BLOCK(TReaderVersion5GuidesBlock);
// 1010: the impasto lighting.
VMD_READER_BLOCK(TReaderVersion5ImpastoPropsBlock);
// 1011: the saved selections, with empty masks of their size.
VMD_READER_BLOCK(TReaderVersion5SelectionPropsBlock);
// 1013: the print settings.
VMD_READER_BLOCK(TReaderVersion5PrintPropsBlock);
// 1104: the Exif data, with the option Exif; damaged data is dropped.
VMD_READER_BLOCK(TReaderVersion5ExifPropsBlock);
// 1105: the perspective grid, with the option PersGrid.
VMD_READER_BLOCK(TReaderVersion5PerspectiveGridPropsBlock);
// 1107: the mirror axis, with the option MirrorPainting.
VMD_READER_BLOCK(TReaderVersion5MirrorPaintingBlock);

// The 21 bytes of the impasto lighting (light X and Y, highlight, diffuse, specular, visible),
// which both file versions store alike.
void ReadVMDImpastoSettings(TStream& payload, TDocumentData& document);
