#pragma once
// The other blocks of legacy version-4 files: text layers with their fonts and lines,
// guides, print settings, saved selections in both generations and the impasto lighting.

#include "files/vmd/Core.VMD.Reader.Version4.Legacy.LayerBlocks.h"

// 5: the text, font and place of the active text layer.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyTextLayerBlock);
// 6: the guides and their visibility.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyGuidesBlock);
// 7: the print settings.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyPrintSettingsBlock);
// 8: saved selections with 8-bit names.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyOldSelectionBlock);
// 9: the impasto lighting.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyImpastoSettingsBlock);
// 12: saved selections with Unicode names.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacySelectionsBlock);
// 14: the Unicode lines of the active text layer.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyWideTextLinesBlock);
// 15: the Unicode font name of the active text layer.
VMD_LEGACY_READER_BLOCK(TReaderVersion4LegacyWideFontNameBlock);
