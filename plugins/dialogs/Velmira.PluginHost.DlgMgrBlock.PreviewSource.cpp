/*
 * Finds the picture a preview shows and converts its rows to four bytes a pixel. GetSourceData
 * uses the host's blocks to get a data record, its size and the part to show; GetRowRGBA later
 * reads that record one row at a time. Rows of 8-bit RGBA go straight into the caller's buffer,
 * and other convertible formats pass through a scratch buffer kept per thread and a converter for
 * their format. The 16-bit colour converters do eight pixels at a time where the processor has
 * AVX2 and finish the rest singly.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewSource.h"

#include "core/base/Core.Exception.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.CompositeAVX2.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Session.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The cast is unchecked, so each caller must pair TBlock with the id of that very block.
template <class TBlock>
const TBlock& RequireHostBlock(const TPluginDlgMgrSession& session, int32_t id) {
  const auto* block = static_cast<const TBlock*>(session.GetHostBlock(id));
  if (!block)
    throw EVelmiraError(QStringLiteral("The host block %1 is not available outside a plug-in call").arg(id));
  return *block;
}

// The conversion buffer of this thread, kept between rows.
uint8_t* RowScratch(std::size_t bytes) {
  // One buffer per thread needs no lock. It only grows, and the pointer returned holds until the
  // next call on the same thread, which may move or overwrite the contents.
  thread_local std::vector<uint8_t> scratch;
  if (scratch.size() < bytes)
    scratch.resize(bytes);
  return scratch.data();
}

void Grey8Row(const uint8_t* in, uint8_t* out, int32_t n) {
  for (int32_t x = 0; x < n; ++x, out += 4) {
    out[0] = out[1] = out[2] = in[x];
    out[3] = 255;
  }
}

void Grey16Row(const uint8_t* in, uint8_t* out, int32_t n) {
  for (int32_t x = 0; x < n; ++x, out += 4) {
    uint16_t v;
    // Copied rather than read through a cast pointer, since a byte buffer need not be aligned for
    // 16-bit values.
    std::memcpy(&v, in + 2 * x, 2);
    out[0] = out[1] = out[2] = Channel16To8[v];
    out[3] = 255;
  }
}

void RGB8Row(const uint8_t* in, uint8_t* out, int32_t n) {
  for (int32_t x = 0; x < n; ++x, in += 3, out += 4) {
    // The channels keep their order, so the source bytes are taken as B, G, R already.
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
    out[3] = 255;
  }
}

// Eight pixels of three or four 16-bit channels at a time, each channel narrowed as the
// engine's table does, alpha 255 for three; answers how many pixels it did.
template <int Channels>
[[gnu::target("avx2")]] int32_t Channels16RowAVX2(const uint8_t* in, uint8_t* out, int32_t n) {
  int32_t x = 0;
  // Runs only while eight whole pixels remain, so it never reads or writes past the row: for n =
  // 20 it does 16 and leaves 4 to the caller.
  for (; x + 8 <= n; x += 8, in += 16 * Channels, out += 32) {
    if constexpr (Channels == 4) {
      Store32Bytes(out, NarrowPixels16To8(in));
    } else {
      // 24 channels: 16 from the first 32 bytes, 8 from the next 16, packed in order into
      // the low 24 bytes, then spread to four bytes a pixel as packed RGB8 pixels are.
      const __m256i first = NarrowChannels16To8(Load32Bytes(in));
      const __m256i rest =
          NarrowChannels16To8(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32))));
      // The pack works within each 128-bit half and leaves the channels as 0-7, 16-23, 8-15 and an
      // unused quarter; 0xD8 swaps the middle two quarters, so bytes 0-23 come out in order.
      const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, rest), 0xD8);
      // The byte shuffle below cannot cross the 128-bit halves, so each half first gets its own
      // four pixels: bytes 0-11 in the low one, 12-23 in the high one.
      const __m256i lanes = _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 1, 2, 2, 3, 4, 5, 5));
      // Each -1 writes a zero byte in the alpha place, which the OR below then fills with 255.
      const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4,
                                              5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
      Store32Bytes(out, _mm256_or_si256(_mm256_shuffle_epi8(lanes, spread), _mm256_set1_epi32(int(0xFF000000))));
    }
  }
  return x;
}

// One table lookup a channel; each pixel is stored as one 32-bit word, bytes B, G, R, A.
template <int Channels>
void Channels16Row(const uint8_t* in, uint8_t* out, int32_t n) {
  // Tested once and kept. The AVX2 function may run only behind this test, as its instructions
  // fault on a processor without them.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    const int32_t done = Channels16RowAVX2<Channels>(in, out, n);
    in += std::size_t(done) * 2 * Channels;
    out += std::size_t(done) * 4;
    // With 20 pixels of three channels, 16 are done: the input has moved on by 96 bytes, the
    // output by 64, and the loop below does the last 4.
    n -= done;
  }
  const uint8_t* table = Channel16To8.data();
  for (int32_t x = 0; x < n; ++x, in += 2 * Channels, out += 4) {
    uint16_t v[Channels];
    std::memcpy(v, in, sizeof(v));
    uint32_t alpha = 255;
    if constexpr (Channels == 4)
      alpha = table[v[3]];
    // Channel 0 goes into the lowest byte, which a little-endian machine stores first: B 0x10, G
    // 0x20, R 0x30 and alpha 255 make 0xFF302010.
    const uint32_t pixel = uint32_t(table[v[0]]) | uint32_t(table[v[1]]) << 8 | uint32_t(table[v[2]]) << 16 | alpha << 24;
    std::memcpy(out, &pixel, 4);
  }
}

// The bytes of one pixel of the formats converted here; 0 for the others.
int32_t PixelBytes(int32_t format) {
  switch (format) {
    case PLUGIN_FORMAT_GRAY8: return 1;
    case PLUGIN_FORMAT_GRAY16: return 2;
    case PLUGIN_FORMAT_RGB8: return 3;
    case PLUGIN_FORMAT_RGB16: return 6;
    case PLUGIN_FORMAT_RGBA16: return 8;
    default: return 0;
  }
}

// Writes alpha only; the colour bytes must already be zero for the row to be black.
void OpaqueBlackRow(uint8_t* out, int32_t n) {
  for (int32_t x = 0; x < n; ++x, out += 4)
    out[3] = 255;
}

}  // namespace

TPluginPreviewSourceData TPluginPreviewSource::GetSourceData(const TPluginDlgMgrSession& session,
                                                             pPluginDocumentObject document, pPluginLayerObject layer,
                                                             TPluginFlattenMode mode, uint32_t options) {
  // All four blocks are fetched first, so a missing one raises whatever the options ask for, even
  // the selection block when no crop is wanted.
  const auto& documents = RequireHostBlock<TPluginDocumentBlock>(session, PLUGIN_BLOCK_DOCUMENT);
  const auto& layers = RequireHostBlock<TPluginLayerBlock>(session, PLUGIN_BLOCK_LAYER);
  const auto& access = RequireHostBlock<TPluginDataAccessBlock>(session, PLUGIN_BLOCK_DATA_ACCESS);
  const auto& selection = RequireHostBlock<TPluginSelectionBlock>(session, PLUGIN_BLOCK_SELECTION);
  if (!document)
    document = documents.GetActive();
  // No document at all is an ordinary empty answer, unlike a document without an active layer,
  // which raises below.
  if (!document)
    return {};
  TPluginPreviewSourceData result;
  QPoint origin;
  if (options & PluginPreviewFlatten) {
    // A flattened picture starts at the document's corner, so origin stays (0, 0).
    result.Data = access.GetImageData(document, int32_t(mode));
  } else {
    if (!layer)
      layer = layers.GetActive(document);
    if (!layer)
      throw EVelmiraError(QStringLiteral("The document has no active layer"));
    // The data entry checks the handle: only a layer record of this call gives data, and only
    // then is the record itself read.
    result.Data = access.GetLayerData(layer, 0);
    if (result.Data) {
      const TPluginPoint at = layer->GetPosition(layer);
      origin = QPoint(at.X, at.Y);
    }
  }
  if (!result.Data)
    return {};
  const TPluginSize size = result.Data->GetSize(result.Data);
  // Negative sizes become 0, so the rectangles below are never inverted.
  result.Size = QSize(std::max(size.Width, 0), std::max(size.Height, 0));
  const QRect whole(QPoint(0, 0), result.Size);
  result.Clip = whole;
  if ((options & PluginPreviewCropToSelection) && selection.IsPresent(document)) {
    const TPluginPoint at = selection.GetPosition(document);
    const TPluginSize extent = selection.GetSize(document);
    // The selection is in document coordinates and the clip in those of the source, so the layer's
    // position is subtracted. A layer of 100 x 50 at (10, 20) with a 40 x 40 selection at (0, 0)
    // gives (-10, -20, 40, 40), cut to (0, 0, 30, 20).
    const QRect bounds = QRect(at.X - origin.x(), at.Y - origin.y(), extent.Width, extent.Height) & whole;
    // A selection that misses the source keeps the whole picture instead of an empty one.
    if (bounds.width() > 0 && bounds.height() > 0)
      result.Clip = bounds;
  }
  return result;
}

// The buffer must hold four bytes for each column the record reports now, as the size is read
// again for each row.
void TPluginPreviewSource::GetRowRGBA(pPluginDataObject source, int32_t y, uint8_t* buffer) {
  const TPluginSize size = source->GetSize(source);
  const int32_t n = std::max(size.Width, 0);
  const std::size_t bytes = std::size_t(n) * 4;
  // A row the source does not have would leave the buffer as it was.
  if (y < 0 || y >= size.Height) {
    std::memset(buffer, 0, bytes);
    return;
  }
  const int32_t format = source->GetColorFormat(source);
  if (format == PLUGIN_FORMAT_RGBA8) {
    // The host writes straight into the caller's buffer here, so a failed read is cleared in case
    // it left part of a row.
    if (source->GetRow(source, y, buffer) != PLUGIN_OK)
      std::memset(buffer, 0, bytes);
    return;
  }
  if (format == PLUGIN_FORMAT_IMPASTO8 || format == PLUGIN_FORMAT_IMPASTO16) {
    std::memset(buffer, 0, bytes);
    OpaqueBlackRow(buffer, n);
    return;
  }
  const int32_t bpp = PixelBytes(format);
  uint8_t* row = bpp == 0 ? nullptr : RowScratch(std::size_t(n) * std::size_t(bpp));
  // The scratch row was sized from the format, so the record's own pixel size must agree before
  // GetRow writes into it. The order of the tests matters: an unknown format has no scratch row
  // and stops at the first.
  if (!row || source->GetBpp(source) != bpp || source->GetRow(source, y, row) != PLUGIN_OK) {
    std::memset(buffer, 0, bytes);
    return;
  }
  switch (format) {
    case PLUGIN_FORMAT_GRAY8: Grey8Row(row, buffer, n); break;
    case PLUGIN_FORMAT_GRAY16: Grey16Row(row, buffer, n); break;
    case PLUGIN_FORMAT_RGB8: RGB8Row(row, buffer, n); break;
    case PLUGIN_FORMAT_RGB16: Channels16Row<3>(row, buffer, n); break;
    // Only 16-bit RGBA gets here, because formats with no known pixel size have already returned.
    default: Channels16Row<4>(row, buffer, n); break;
  }
}
