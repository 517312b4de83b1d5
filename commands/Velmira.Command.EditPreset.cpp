/*
 * Turns a stored preset into a document of its own in three steps that share state through two
 * fields. CanExecute finds the item, reads its pixels into FPixels and weighs the memory; Execute
 * takes those pixels, builds a document with one matching layer and parks it in FData; Update
 * passes FData on to the open documents. CopyPresetIntoLayer does the pixel work and copies
 * nothing unless size and format pair up, so the layer Execute creates has to agree with the
 * format of the preset.
 */
#include "commands/Velmira.Command.EditPreset.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"

#include <vector>

namespace {

// The resolution of an edited preset's document.
constexpr int32_t PresetDpi = 72;
// Rows written at a time.
constexpr int32_t PresetBandRows = 64;

// Only a preset with alpha needs a layer with alpha; every other format is counted as RGB8.
// CanExecute uses this for its memory estimate, so it has to stay in step with the layer kinds
// Execute creates.
TZTKColorFormat LayerFormatOf(TZTKColorFormat presetFormat) {
  return presetFormat == TZTKColorFormat::RGBA8 ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGB8;
}

}  // namespace

// Works in bands of PresetBandRows rows: each band is converted into one packed buffer and then
// written to the layer in a single call.
void CopyPresetIntoLayer(const TPaintCoreBuffer& buffer, TZTKBitmap& layer) {
  // The loops neither scale nor clip, so both bitmaps must have exactly the same size.
  if (buffer.IsEmpty() || layer.Empty() || layer.Width() != buffer.Width() || layer.Height() != buffer.Height())
    return;
  // Exactly two pairings are copied. Once the test below has passed, "not grey" can only mean a
  // stamp, which is why grey alone picks the 3 or 4 bytes per pixel and the branch in the inner
  // loop.
  const bool grey = buffer.Format() == TZTKColorFormat::Gray8 && layer.ColorFormat() == TZTKColorFormat::RGB8;
  const bool stamp = buffer.Format() == TZTKColorFormat::RGBA8 && layer.ColorFormat() == TZTKColorFormat::RGBA8;
  if (!grey && !stamp) return;
  const int32_t width = buffer.Width(), bpp = grey ? 3 : 4;
  // Allocated once for a full band and reused. A stamp 4000 pixels wide takes 4000 * 64 * 4 =
  // 1,024,000 bytes, whatever its height.
  std::vector<uint8_t> band(size_t(width) * size_t(PresetBandRows) * size_t(bpp));
  TZTKBitmapHelper writer(layer);
  for (int32_t top = 0; top < buffer.Height(); top += PresetBandRows) {
    // The last band may be shorter: a height of 150 gives bands of 64, 64 and 22 rows.
    const int32_t rows = std::min(PresetBandRows, buffer.Height() - top);
    uint8_t* out = band.data();
    for (int32_t y = top; y < top + rows; ++y) {
      // The source pointer is fetched anew for each row, so nothing is assumed about the gap
      // between source rows. The output runs on from row to row without padding.
      const uint8_t* in = buffer.Pixel(0, y);
      for (int32_t x = 0; x < width; ++x, out += bpp) {
        if (grey) {
          out[0] = out[1] = out[2] = in[x];
        } else {
          // The stamp keeps red first; the layer keeps blue first.
          out[0] = in[4 * x + 2];
          out[1] = in[4 * x + 1];
          out[2] = in[4 * x + 0];
          out[3] = in[4 * x + 3];
        }
      }
    }
    // The right and bottom edges are exclusive, so the rectangle covers exactly the rows converted
    // in this round.
    writer.WriteRect(0, top, width, top + rows, band.data());
  }
}

TEditPresetCommand::TEditPresetCommand(std::shared_ptr<IDocuments> documents,
                                       std::shared_ptr<ILocalization> localization,
                                       std::shared_ptr<IPreferences> preferences, std::shared_ptr<ICheck> check,
                                       std::shared_ptr<IProgress> progress, std::shared_ptr<IPaintPresets> presets)
    : FDocuments(std::move(documents)),
      FLocalization(std::move(localization)),
      FPreferences(std::move(preferences)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)),
      FPresets(std::move(presets)) {}

// Defined here, where TDocumentData is a complete type, because the header only declares it and
// the unique_ptr member has to delete it.
TEditPresetCommand::~TEditPresetCommand() = default;

TPaintCoreBuffer TEditPresetCommand::ReadPreset(const TEditPresetCommandParameter& values) {
  switch (values.FPreset) {
  case TEditPresetPreset::Captured:
  case TEditPresetPreset::Paper: {
    const auto library = values.FPreset == TEditPresetPreset::Captured ? FPresets->Captured() : FPresets->Paper();
    const auto item = library->GetItem(values.FID);
    // An item that is no longer in the library gives an empty buffer, which Execute treats as
    // failure.
    return item ? item->GetData() : TPaintCoreBuffer();
  }
  case TEditPresetPreset::Imagestamp: {
    const auto item = FPresets->Imagestamp()->GetItem(values.FID);
    if (!item) return {};
    const TPaintCoreImagestamp stamp = item->GetData();
    // The stamp is a local that ends with this call, so the caller gets a buffer with pixels of
    // its own.
    return stamp.IsEmpty() ? TPaintCoreBuffer() : TPaintCoreBuffer::CreateCopy(stamp.Stamp().View());
  }
  }
  return {};
}

TCanExecuteResult TEditPresetCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                 const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TEditPresetCommandParameter>(parameter);
  // The kind is compared as a number because an enum variable can hold a value outside its list.
  // Without this test such a value would be looked up as a Paper below.
  if (!values || uint8_t(values->FPreset) > uint8_t(TEditPresetPreset::Imagestamp))
    return TCanExecuteResult::InvalidParameter;
  const bool stamp = values->FPreset == TEditPresetPreset::Imagestamp;
  const bool held = stamp ? FPresets->Imagestamp()->GetItem(values->FID) != nullptr
                          : (values->FPreset == TEditPresetPreset::Captured ? FPresets->Captured() : FPresets->Paper())
                                    ->GetItem(values->FID) != nullptr;
  if (!held) return TCanExecuteResult::InvalidParameter;
  // The preset's own size: stamps reach 4000 x 4000.
  FPixels = ReadPreset(*values);
  // Both copies exist at once, so their bytes are added. A grey preset counts 1 + 3 = 4 bytes per
  // pixel and a stamp 4 + 4 = 8, which makes 128,000,000 bytes for a 4000 x 4000 stamp.
  const int64_t bpp = FPixels.Bpp() + BytesPerPixel(LayerFormatOf(FPixels.Format()));
  if (!IsVirtualMemoryOk(*FCheck, BitmapBytes(FPixels.Width(), FPixels.Height(), bpp)))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TEditPresetCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TEditPresetCommandParameter>(parameter);
  if (!values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  // Takes over the pixels CanExecute kept, or reads them here when there are none. The kept pixels
  // are not compared with the parameter, so both calls must be given the same one.
  TPaintCoreBuffer pixels = FPixels.IsEmpty() ? ReadPreset(*values) : std::move(FPixels);
  if (pixels.IsEmpty()) return false;
  const QString name = UniqueDocumentName(*FDocuments, *FLocalization, values->FName);
  auto data = std::make_unique<TDocumentData>(name, pixels.Width(), pixels.Height(), PresetDpi, TZTKColorMode::RGB8,
                                              FLocalization->TranslateText(QStringLiteral("New")),
                                              HistoryCountPreference(*FPreferences), true,
                                              ApplicationNameWithVersion());
  TLayerAccess& layers = data->Layer();
  // A stamp gets a fully transparent RGBA8 layer so that its alpha survives the copy; grey presets
  // get an opaque white background.
  const bool made =
      values->FPreset == TEditPresetPreset::Imagestamp
          ? layers.NewPixel(FormatTranslated(*FLocalization, QStringLiteral("Layer %d"), QStringLiteral("1")),
                            pixels.Width(), pixels.Height(), TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                            TLayerColor::Default(), TZTKBlendMode::Blend, false, 0)
          : layers.NewBackground(FLocalization->TranslateText(QStringLiteral("Background")),
                                 TColorRGB8{255, 255, 255}, TLayerColor::Default());
  if (made && layers.Active()) CopyPresetIntoLayer(pixels, layers.Active()->Pixel());
  // Held until Update, as Execute has no means of returning a document.
  FData = std::move(data);
  return true;
}

void TEditPresetCommand::Update(std::shared_ptr<IDocument>& document) {
  // Nothing is waiting when Execute failed or did not run; the caller's document then stays as it
  // was.
  if (!FData) return;
  document = FDocuments->New(std::move(FData));
}

void RegisterEditPresetCommand() { RegisterCommand<TEditPresetCommand>(TCommandName::EditPreset); }
