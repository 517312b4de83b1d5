// The TrueType reader. The input is a font file or collection: its first two faces are
// loaded, and every glyph of a valid face is decoded and flattened, and the characters of
// the first code pages are drawn as a text layer would ask for them.

#include "document/fonts/Core.FontEngine.Native.Font.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  for (int32_t faceIndex : {0, 1}) {
    const auto face = TFontEngineNativeFont::FromData(bytes, faceIndex);
    if (!face->IsValid())
      continue;
    (void)face->FontInfo();
    TPathsEx outline;
    TTTFFontTableGlyf header;
    for (int32_t glyph = 0; glyph <= face->NumGlyphs(); ++glyph) {
      face->GetGlyphOutline(glyph, outline, header);
      InsertImpliedPoints(outline);
      (void)FlattenContours(outline);
    }
    TPathsD paths;
    TGlyphMetrics metrics;
    for (uint32_t code = 0; code < 0x250; ++code)
      face->GetGlyphInfo(uint16_t(code), paths, metrics);
    face->GetGlyphInfo(0xFFFF, paths, metrics);
  }
  return 0;
}
