/*
 * Saves a document as version-5 blocks plus one flattened layer in the version-4 layout, behind a
 * version-4 header. WriteDocument of the base class drives it, and the header and the three blocks
 * here all ask GetSupported, so that they agree on one format. The two property blocks describe
 * the flattened layer; the data block later renders the document and stores its pixels row by row.
 */
#include "files/vmd/Core.VMD.Writer.Version4.Compatibility.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "files/vmd/Core.VMD.Block.h"
#include "files/vmd/Core.VMD.Format.h"
#include "files/vmd/Core.VMD.Format.Version4.h"
#include "files/vmd/Core.VMD.RLE.h"

#include <vector>

namespace {
// Splits a row of pixels into planes of one byte per pixel: the first byte of every pixel,
// the second, the third, then the fourth (255 for pixels without one).
void SplitPlanes(const uint8_t* pixels, int32_t width, int32_t bpp, uint8_t* planes) {
  // Two 3-byte pixels (1, 2, 3) and (4, 5, 6) become 1 4, 2 5, 3 6, 255 255, so planes needs room
  // for 4 * width bytes.
  for (int32_t x = 0; x < width; ++x) {
    const uint8_t* pixel = pixels + size_t(x) * size_t(bpp);
    planes[x] = pixel[0];
    planes[width + x] = pixel[1];
    planes[2 * size_t(width) + x] = pixel[2];
    planes[3 * size_t(width) + x] = bpp == 4 ? pixel[3] : 255;
  }
}
}  // namespace

bool TWriterVersion4Compatability::GetSupported() const {
  return !HasLowMemory() && Document() && Document()->Mode() != TZTKColorMode::RGB16;
}

void TWriterVersion4Compatability::CreateProcessors() {
  TWriterVersion5::CreateProcessors();
  // Added without asking GetSupported, since WriteDocument builds the processors before it
  // measures memory. Each one asks in its own Process and answers true when it has nothing to
  // write.
  FPropertyProcessor.push_back(std::make_unique<TWriterVersion4CompatabilityImageDataBlock>(*this));
  FPropertyProcessor.push_back(std::make_unique<TWriterVersion4CompatabilityLayerDataBlock>(*this));
  FDataProcessor.push_back(std::make_unique<TWriterVersion4CompatabilityNormalLayerBlock>(*this));
}

bool TWriterVersion4Compatability::WriteHeader() {
  if (!GetSupported())
    return TWriterVersion5::WriteHeader();
  // The flattened legacy layer replaces the version-5 composite.
  FOptions.Exclude(TWriterBaseOption::Image);
  if (!Document() || !FStream)
    return false;
  TStreamHelper out(*FStream);
  FStream->WriteBuffer("VMD", 3);
  out.WriteByte(4);
  // Height goes before width, here and in the block of the flattened layer.
  out.WriteCardinal(uint32_t(Document()->Height()));
  out.WriteCardinal(uint32_t(Document()->Width()));
  out.WriteCardinal(uint32_t(Document()->Dpi()));
  out.WriteCardinal(VMDCompatibilityMode);
  out.WriteCardinal(VMDCompatibilityMarker);
  return true;
}

bool TWriterVersion4CompatabilityImageDataBlock::Process() {
  if (!static_cast<TWriterVersion4Compatability&>(FWriter).GetSupported())
    return true;
  // Twelve bytes: 4 for the layer count, 4 for the active index, 1 for the row coding and 3 of
  // value 255.
  QByteArray payload;
  payload.reserve(12);
  const uint32_t layers = 1, active = 0;
  payload.append(reinterpret_cast<const char*>(&layers), 4);
  payload.append(reinterpret_cast<const char*>(&active), 4);
  payload.append(char(VMDLegacyRLE));
  payload.append(3, char(255));
  WriteBlock(VMDLegacyBlock::ImageData, payload);
  return true;
}

bool TWriterVersion4CompatabilityLayerDataBlock::Process() {
  if (!static_cast<TWriterVersion4Compatability&>(FWriter).GetSupported())
    return true;
  // Must be counted in the property phase, because WriteDataBlocks sizes the progress range before
  // the rows are written.
  FWriter.AddProgressItem();
  QByteArray payload(61, '\0');
  payload[0] = 0;
  // A length byte at 1, then the text: 10, followed by the name in bytes 2 to 11. Replacing as
  // many bytes as the name has keeps the record at 61.
  const QByteArray name("Background");
  payload[1] = char(name.size());
  payload.replace(2, name.size(), name);
  payload[54] = char(255);
  payload[55] = char(255);
  payload[57] = char(255);
  payload[58] = char(255);
  payload[59] = char(255);
  WriteBlock(VMDLegacyBlock::LayerData, payload);
  return true;
}

bool TWriterVersion4CompatabilityNormalLayerBlock::Process() {
  if (!static_cast<TWriterVersion4Compatability&>(FWriter).GetSupported())
    return true;
  TVMDBlockWriter block(Stream(), VMDLegacyBlock::NormalLayer);
  try {
    TZTKBitmap composite;
    composite.SetFillColor({ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full});
    composite.SetSize(Document().Width(), Document().Height(), TZTKColorFormat::RGB8);
    TDocumentDataRenderer(Document()).RenderTo(composite, TRenderOptions::AutoImpasto, 255);
    const TZTKColorFormat format = composite.ColorFormat();
    if (format != TZTKColorFormat::RGB8 && format != TZTKColorFormat::RGBA8)
      throw EInvalidOperation(QStringLiteral("Unsupported format to sort (%1)").arg(int32_t(format)));
    const int32_t width = composite.Width();
    const int32_t height = composite.Height();
    const int32_t bpp = composite.Bpp();
    // The code of a row is at most twice the row; both must fit the 32-bit counts.
    if (int64_t(width) * 8 > int64_t(INT32_MAX))
      throw EVMDSizeError(QStringLiteral("A row of %1 pixels is too wide for a version-4 layer").arg(width));
    TStreamHelper out(Stream());
    out.WriteInteger(0);
    out.WriteInteger(0);
    out.WriteCardinal(uint32_t(height));
    out.WriteCardinal(uint32_t(width));
    std::vector<uint8_t> pixels(size_t(width) * size_t(bpp));
    std::vector<uint8_t> planes(size_t(width) * 4);
    // Four planes doubled make 8 bytes a pixel, the factor in the width test above: a row of 100
    // pixels has 400 plane bytes and room for 800 of code.
    std::vector<uint8_t> code(planes.size() * 2);
    const TRLEDecoder coder(8);
    const TVersion5WriterProgressEvent progress = GetDataProgressEvent(height);
    TZTKBitmapHelper reader(composite);
    for (int32_t y = 0; y < height; ++y) {
      if (width > 0)
        reader.ReadHorzLine(0, y, width, pixels.data());
      SplitPlanes(pixels.data(), width, bpp, planes.data());
      uint32_t stored = 0;
      // The four planes are coded in one call as a single sequence, and the stored length goes
      // ahead of the code to tell where the row ends.
      coder.Encode(planes.data(), code.data(), uint32_t(planes.size()), stored);
      out.WriteCardinal(stored);
      Stream().WriteBuffer(code.data(), stored);
      if (progress)
        progress();
    }
    block.Finish();
    return true;
  } catch (const EVelmiraError& e) {
    TLog<TWriterVersion4Compatability>::Error(e, "Failed to write the flattened layer");
    // Takes back the unfinished block. The false result then makes WriteDocument report a block
    // error.
    block.Rewind();
    return false;
  }
}
