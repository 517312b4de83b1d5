/*
 * Instantiates the gradient file reader and reads a single entry's preview from the stream on
 * demand.
 */
#include "presets/Velmira.GradientLibrary.GRDReader.h"

template class TPresetFileReader<TGradientGRDTraits>;

TPaintCoreBuffer TGradientGRDReader::ReadItemPreview(const TGradientGRDItem& item, TStream& stream) {
  TPaintCoreBuffer preview =
      TPaintCoreBuffer::Create(GradientPreviewSide, GradientPreviewSide, TZTKColorFormat::RGB8);
  preview.Fill(0);
  if (item.FilePos == 0)
    return preview;
  try {
    stream.SetPosition(item.FilePos);
    stream.ReadBuffer(preview.Data(), GradientPreviewSize);
  } catch (const EVelmiraError&) {
    // A failed read may have filled part of the buffer, so it is blackened again.
    preview.Fill(0);
  }
  return preview;
}
