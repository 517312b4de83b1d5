/*
 * Converts pixel buffers, segmented stamps and gradients to the flat TPresetData record and back,
 * the overload being chosen by the data's type. FillPresetData writes the record and
 * FromPresetData rebuilds the data, answering false when the record gives nothing usable. Both
 * pixel kinds share PresetPixelsOf and PresetBufferOf, while PresetDataCopy makes a separate value
 * from a shared const one.
 */
#include "presets/Velmira.PresetLibrary.Views.h"

#include "core/base/Core.Exception.h"
#include "presets/Velmira.GradientLibrary.GRDFileFormat.h"

TPresetPixels PresetPixelsOf(const TPaintCoreBuffer& buffer) {
  TPresetPixels pixels;
  if (buffer.IsEmpty())
    return pixels;
  pixels.Width = buffer.Width();
  pixels.Height = buffer.Height();
  pixels.Bpp = uint8_t(buffer.Bpp());
  pixels.Format = buffer.Format();
  // This QByteArray constructor copies the bytes, so the pixels do not depend on the buffer's
  // lifetime.
  pixels.Data = QByteArray(reinterpret_cast<const char*>(buffer.Data()), qsizetype(buffer.Size()));
  return pixels;
}

TPaintCoreBuffer PresetBufferOf(const TPresetPixels& pixels) {
  if (pixels.Width <= 0 || pixels.Height <= 0 || pixels.Format == TZTKColorFormat::None)
    return {};
  // CreateFromMemory gets no byte count, so this test ties the dimensions to the bytes present: 10
  // by 4 at 4 bytes per pixel needs exactly 160. Widening the first factor keeps the product from
  // overflowing 32 bits.
  if (int64_t(pixels.Width) * pixels.Height * pixels.Bpp != pixels.Data.size() ||
      int(pixels.Bpp) != BytesPerPixel(pixels.Format))
    return {};
  return TPaintCoreBuffer::CreateFromMemory(reinterpret_cast<const uint8_t*>(pixels.Data.constData()), pixels.Width,
                                            pixels.Height, pixels.Format);
}

TPaintCoreBuffer PresetDataCopy(const std::shared_ptr<const TPaintCoreBuffer>& data) {
  return data && !data->IsEmpty() ? TPaintCoreBuffer::CreateCopy(data->View()) : TPaintCoreBuffer();
}

TPaintCoreImagestamp PresetDataCopy(const std::shared_ptr<const TPaintCoreImagestamp>& data) {
  TPaintCoreImagestamp copy;
  if (data && !data->IsEmpty())
    copy.Assign(*data);
  return copy;
}

TGradientData PresetDataCopy(const std::shared_ptr<const TGradientData>& data) {
  // A null gradient becomes the default one, whereas the two overloads above answer with an empty
  // object.
  return data ? *data : TGradientData::CreateDefault();
}

void FillPresetData(TPresetData& preset, const TPaintCoreBuffer& data) { preset.Pixels = PresetPixelsOf(data); }

void FillPresetData(TPresetData& preset, const TPaintCoreImagestamp& data) {
  preset.Pixels = PresetPixelsOf(data.Stamp());
  preset.SegmentWidth = data.SegmentSize().cx;
  preset.SegmentHeight = data.SegmentSize().cy;
  preset.SegmentCount = data.SegmentCount();
}

void FillPresetData(TPresetData& preset, const TGradientData& data) {
  preset.Gradient = TGradientGRDTraits::ItemBytes(data);
}

bool FromPresetData(const TPresetData& preset, TPaintCoreBuffer& data) {
  // The target is assigned before the test, so its former content is gone even when the answer is
  // false.
  data = PresetBufferOf(preset.Pixels);
  return !data.IsEmpty();
}

bool FromPresetData(const TPresetData& preset, TPaintCoreImagestamp& data) {
  const TPaintCoreBuffer strip = PresetBufferOf(preset.Pixels);
  if (strip.IsEmpty() || strip.Format() != TZTKColorFormat::RGBA8)
    return false;
  try {
    // Segment values that make this raise an EVelmiraError turn into false; other exceptions pass
    // through to the caller.
    data.CreateFromStrip(strip.View(), preset.SegmentWidth, preset.SegmentHeight, preset.SegmentCount);
  } catch (const EVelmiraError&) {
    return false;
  }
  return true;
}

bool FromPresetData(const TPresetData& preset, TGradientData& data) {
  data = TGradientGRDTraits::FromItemBytes(preset.Gradient);
  // A gradient without segments counts as a failed conversion.
  return !data.Segments.empty();
}
