/*
 * Converts channel values between 8 and 16 bits by table lookup, and lights impasto pixels through
 * the engine's line combiners. The pixel and buffer entries share two loops, Widen and Narrow, and
 * need no factory. The lighting entries all pass through Light, which reaches the live factory for
 * the documents and reads the impasto settings of the active one.
 */
#include "plugins/blocks/Velmira.PluginHost.ConvertBlock.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Impasto.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.Composite.h"

#include <algorithm>
#include <cstring>

namespace {

TPluginConvertBlockFactory* ConvertBlockInstance = nullptr;

// Only Light calls this; the plain conversions keep working on their arguments alone.
TPluginConvertBlockFactory& LiveConvertBlock() {
  if (!ConvertBlockInstance)
    throw EVelmiraError(QStringLiteral("The convert block is gone"));
  return *ConvertBlockInstance;
}

uint16_t To16(uint8_t value) {
  return Channel8To16[value];
}

// Values above full intensity lie outside the format; they count as full intensity.
uint8_t To8(uint16_t value) {
  // The clamp comes before the lookup because the value is the index: 40000 reads entry 32768 and
  // never goes past it.
  return Channel16To8[std::min<uint16_t>(value, 32768)];
}

// Converts count channels of a packed pixel or run; the records are read and written bytewise,
// since plug-ins need not align them.
void Widen(const void* input, void* output, int64_t count) {
  const auto* in = static_cast<const uint8_t*>(input);
  auto* out = static_cast<uint8_t*>(output);
  // Input byte i fills output bytes 2i and 2i + 1, so three channels take 3 bytes in and 6 out.
  // The buffers must not overlap: in place, the first value would overwrite input byte 1 before it
  // is read. The 64-bit index keeps 2 * i from overflowing for any int32_t count.
  for (int64_t i = 0; i < count; ++i) {
    const uint16_t value = To16(in[i]);
    std::memcpy(out + 2 * i, &value, 2);
  }
}

void Narrow(const void* input, void* output, int64_t count) {
  const auto* in = static_cast<const uint8_t*>(input);
  auto* out = static_cast<uint8_t*>(output);
  // The mirror of Widen: value i is read from bytes 2i and 2i + 1 and stored at byte i. Each value
  // is copied out before its result is written, and the writes never run ahead of the reads.
  for (int64_t i = 0; i < count; ++i) {
    uint16_t value;
    std::memcpy(&value, in + 2 * i, 2);
    out[i] = To8(value);
  }
}

// The channel count is fixed by the entry, so a pixel entry has only null pointers to refuse. A
// refused call leaves the output untouched.
template <int Channels>
int32_t WidenPixel(const void* input, void* output) {
  if (!input || !output)
    return PLUGIN_INVALID;
  Widen(input, output, Channels);
  return PLUGIN_OK;
}

template <int Channels>
int32_t NarrowPixel(const void* input, void* output) {
  if (!input || !output)
    return PLUGIN_INVALID;
  Narrow(input, output, Channels);
  return PLUGIN_OK;
}

}  // namespace

struct TPluginConvertEntries {
  static int32_t Gray8To16(const TColorGray8* in, TColorGray16* out) { return WidenPixel<1>(in, out); }
  static int32_t Gray16To8(const TColorGray16* in, TColorGray8* out) { return NarrowPixel<1>(in, out); }
  static int32_t RGB8To16(const TColorRGB8* in, TColorRGB16* out) { return WidenPixel<3>(in, out); }
  static int32_t RGB16To8(const TColorRGB16* in, TColorRGB8* out) { return NarrowPixel<3>(in, out); }
  static int32_t RGBA8To16(const TColorRGBA8* in, TColorRGBA16* out) { return WidenPixel<4>(in, out); }
  static int32_t RGBA16To8(const TColorRGBA16* in, TColorRGBA8* out) { return NarrowPixel<4>(in, out); }
  // An impasto pixel is converted as three plain channels, just like RGB. Only the depth changes
  // here; the lighting is left to the Impasto...ToRGB entries.
  static int32_t Impasto8To16(const TColorImp8* in, TColorImp16* out) { return WidenPixel<3>(in, out); }
  static int32_t Impasto16To8(const TColorImp16* in, TColorImp8* out) { return NarrowPixel<3>(in, out); }

  // The count is in channel values, not pixels: a run of 10 RGBA pixels needs 40. Zero and
  // negative counts are refused.
  static int32_t Buffer8To16(const void* in, void* out, int32_t count) {
    if (!in || !out || count < 1)
      return PLUGIN_INVALID;
    Widen(in, out, count);
    return PLUGIN_OK;
  }

  // For a count of 40 the input must hold 80 bytes and the output 40.
  static int32_t Buffer16To8(const void* in, void* out, int32_t count) {
    if (!in || !out || count < 1)
      return PLUGIN_INVALID;
    Narrow(in, out, count);
    return PLUGIN_OK;
  }

  // Lights count destination pixels with the active document's impasto settings; without an
  // active document nothing changes.
  static int32_t Light(const char* entry, TZTKColorFormat source, TZTKColorFormat destination, const void* input,
                       void* output, int32_t count) {
    return PluginBlockEntry<TPluginConvertBlock>(entry, PLUGIN_ERROR, [&] {
      if (!input || !output || count < 1)
        return PLUGIN_INVALID;
      const std::shared_ptr<IDocuments>& documents = LiveConvertBlock().FDocuments;
      // The shared pointer is held until the lambda ends, which keeps the document object alive
      // while its settings are read through the raw pointers below.
      const std::shared_ptr<IDocument> active = documents ? documents->GetActive() : nullptr;
      TDocumentData* data = active ? active->Data() : nullptr;
      // This counts as success, so the result alone does not tell a plug-in whether its pixels
      // were lit.
      if (!data)
        return PLUGIN_OK;
      const TZTKImpastoLight* light = &data->Data().Impasto();
      // Full master alpha on the source's scale.
      const uint16_t opaque = ColorModeOf(source) == TZTKColorMode::RGB16 ? 32768 : 255;
      // The table is picked by source format, destination format and blend mode, so a new pair of
      // formats needs a combiner there. Each entry below pairs formats of one depth. The cast
      // cannot wrap, because counts below 1 were refused above.
      LineCombineTable[CompositeIndex(source, destination, TZTKBlendMode::Merge)](input, output, uint32_t(count),
                                                                                  opaque, light);
      return PLUGIN_OK;
    });
  }

  static int32_t Impasto8ToRGB8(const void* in, void* out, int32_t count) {
    return Light("Impasto8ToRGB8", TZTKColorFormat::Impasto8, TZTKColorFormat::RGB8, in, out, count);
  }
  static int32_t Impasto8ToRGBA8(const void* in, void* out, int32_t count) {
    return Light("Impasto8ToRGBA8", TZTKColorFormat::Impasto8, TZTKColorFormat::RGBA8, in, out, count);
  }
  static int32_t Impasto16ToRGB16(const void* in, void* out, int32_t count) {
    return Light("Impasto16ToRGB16", TZTKColorFormat::Impasto16, TZTKColorFormat::RGB16, in, out, count);
  }
  static int32_t Impasto16ToRGBA16(const void* in, void* out, int32_t count) {
    return Light("Impasto16ToRGBA16", TZTKColorFormat::Impasto16, TZTKColorFormat::RGBA16, in, out, count);
  }
};

TPluginConvertBlockFactory::TPluginConvertBlockFactory(std::shared_ptr<IDocuments> documents)
    : FDocuments(std::move(documents)) {
  // Fill comes first, so the lighting entries find a complete factory once the pointer is set.
  Fill();
  ConvertBlockInstance = this;
}

TPluginConvertBlockFactory::~TPluginConvertBlockFactory() {
  // Clears the pointer only while it still names this factory; one built later keeps its place.
  if (ConvertBlockInstance == this)
    ConvertBlockInstance = nullptr;
}

void TPluginConvertBlockFactory::Fill() {
  using E = TPluginConvertEntries;
  // Every slot the plug-in may call is set here; an entry added to the table needs its line here
  // too, or the slot stays null from the block's zeroed start.
  FBlock.BlockVersion = 1;
  FBlock.Gray8To16 = &E::Gray8To16;
  FBlock.Gray16To8 = &E::Gray16To8;
  FBlock.RGB8To16 = &E::RGB8To16;
  FBlock.RGB16To8 = &E::RGB16To8;
  FBlock.RGBA8To16 = &E::RGBA8To16;
  FBlock.RGBA16To8 = &E::RGBA16To8;
  FBlock.Impasto8To16 = &E::Impasto8To16;
  FBlock.Impasto16To8 = &E::Impasto16To8;
  FBlock.Buffer8To16 = &E::Buffer8To16;
  FBlock.Buffer16To8 = &E::Buffer16To8;
  FBlock.Impasto8ToRGB8 = &E::Impasto8ToRGB8;
  FBlock.Impasto8ToRGBA8 = &E::Impasto8ToRGBA8;
  FBlock.Impasto16ToRGB16 = &E::Impasto16ToRGB16;
  FBlock.Impasto16ToRGBA16 = &E::Impasto16ToRGBA16;
}

// Restores the slots before a call, whatever was written into the table through BlockPtr. The
// lighting looks up the active document on each call, so no session is kept.
void TPluginConvertBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}
