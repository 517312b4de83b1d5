#pragma once
// Reads gradient files: lists their live entries with their gradients and reads one entry's
// 24 x 24 preview.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "presets/Velmira.GradientLibrary.GRDFileFormat.h"
#include "presets/Velmira.PresetFile.Reader.h"

extern template class TPresetFileReader<TGradientGRDTraits>;

class TGradientGRDReader : public TPresetFileReader<TGradientGRDTraits> {
public:
  using TPresetFileReader::TPresetFileReader;
  // The entry's preview as a 24 x 24 RGB8 buffer (blue, green, red); black for an entry
  // without data or one that cannot be read.
  static TPaintCoreBuffer ReadItemPreview(const TGradientGRDItem& item, TStream& stream);
};
