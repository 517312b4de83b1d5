/*
 * Copying starts in CopyFrom, which picks the source layer and hands it to the routine for its
 * style. Each routine makes an empty layer in the destination, fetches it back as the active one,
 * maps the source's content onto it and converts the pixels only if the formats differ. CopyGroup
 * calls CopyFrom again for each member, so nested groups are handled by recursion. Names, locks
 * and blending follow only with the CopyProperties option.
 */
#include "document/Core.Layer.Copier.h"

#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>

namespace {

void ConvertTo(TZTKBitmap& bitmap, TZTKColorFormat format) {
  // Leaving a bitmap alone when it already has the format matters beyond speed: a conversion
  // rewrites pixels, which would end the sharing of tiles with the source.
  if (!bitmap.Empty() && bitmap.ColorFormat() != format) TColorFormatConverter(&bitmap).ChangeFormat(format);
}

void AddWarningOf(const TPixelLayer& source, TPixelLayer& copy) {
  if (!source.Options().Contains(TLayerOption::Warning)) return;
  // The copy's options are read, extended and written back, so whatever else they contain stays
  // set.
  TLayerOptions options = copy.Options();
  options.Include(TLayerOption::Warning);
  copy.SetOptions(options);
}

// The copy shares source's tiles from the start (no tiles of its own are made first) and
// keeps its own blend settings.
void MapBitmap(const TZTKBitmap& source, TZTKBitmap& copy) {
  copy.SetFillColor(source.FillColor());
  // These four settings are saved before Assign and put back after it, because Assign may replace
  // them with the source's.
  const TZTKBlendMode blendMode = copy.BlendMode();
  const uint8_t masterAlpha = copy.MasterAlpha();
  const TPixelCombineEvent pixelCombine = copy.OnPixelCombine;
  const TLineCombineEvent lineCombine = copy.OnLineCombine;
  copy.Assign(&source);
  copy.SetBlendMode(blendMode);
  copy.SetMasterAlpha(masterAlpha);
  copy.OnPixelCombine = pixelCombine;
  copy.OnLineCombine = lineCombine;
}

}  // namespace

int32_t TLayerCopier::CopyFrom(TDocumentData& srcDocument, int32_t srcIndex, const QString& newName,
                               TLayerCopierOptions options) {
  TZTKUpdateBracket destinationUpdate(FDocument.Data());
  TZTKUpdateBracket sourceUpdate(srcDocument.Data());
  const int32_t count = srcDocument.Layer().Count();
  // This test must precede the clamp, since std::clamp is undefined when its upper bound, here
  // count - 1 = -1, is below the lower one.
  if (count == 0) return -1;
  // With three layers, a srcIndex of 7 becomes 2 and the copy is asked for at index 3.
  srcIndex = std::clamp(srcIndex, 0, count - 1);
  const TPixelLayer& source = *srcDocument.Layer().GetLayer(srcIndex);
  switch (source.Style()) {
    case TLayerStyle::Pixel: return CopyPixel(source, srcIndex + 1, newName, options);
    case TLayerStyle::Text:
      return CopyText(dynamic_cast<const TTextLayer&>(source), srcIndex + 1, newName, options);
    case TLayerStyle::Group:
      return CopyGroup(srcDocument, dynamic_cast<const TGroupLayer&>(source), srcIndex + 1, newName, options);
  }
  return srcIndex;
}

void TLayerCopier::MapContent(const TPixelLayer& source, TPixelLayer& copy) {
  copy.SetLocation(source.Location());
  MapBitmap(source.Pixel(), copy.Pixel());
  // The copy's impasto bitmap is left untouched when the source has none.
  if (source.HasImpasto()) MapBitmap(source.Impasto(), copy.Impasto());
}

void TLayerCopier::CopyProperties(const TPixelLayer& source, TPixelLayer& copy, const QString& newName,
                                  bool withLocks) {
  copy.SetName(newName);
  if (withLocks) copy.SetLocking(source.Locking());
  AddWarningOf(source, copy);
  copy.SetColor(source.Color());
  copy.SetBlendMode(source.BlendMode());
  copy.SetOpacity(source.Opacity());
  copy.SetVisible(source.Visible());
}

int32_t TLayerCopier::CopyPixel(const TPixelLayer& source, int32_t index, const QString& newName,
                                TLayerCopierOptions options) {
  // The layer is created with size 0 x 0 and neutral properties; its format, pixels and location
  // come from MapContent.
  FDocument.Layer().NewPixel(QString(), 0, 0, source.Pixel().ColorFormat(), TColorRGBA8{0, 0, 0, 0}, 100,
                             TLayerColor::Default(), TZTKBlendMode::Blend, true, index);
  TPixelLayer& copy = *FDocument.Layer().Active();
  {
    TZTKUpdateBracket update(copy);
    MapContent(source, copy);
    const TZTKColorFormat format = copy.Pixel().ColorFormat();
    // An RGB8 background copied between 8-bit documents keeps its format and its shared tiles.
    // With ConvertBackground the target becomes RGBA8, so the same layer is converted to gain
    // alpha.
    const TZTKColorFormat target = FDocument.ToColorFormat(
        options.Contains(TLayerCopierOption::ConvertBackground) ? TZTKColorFormat::RGBA8 : format);
    if (format != target) {
      ConvertTo(copy.Pixel(), target);
      // When only alpha was added and the depth is unchanged, the impasto already has its target
      // format and ConvertTo does nothing.
      ConvertTo(copy.Impasto(), FDocument.ToColorFormat(TZTKColorFormat::Impasto8));
    }
    if (options.Contains(TLayerCopierOption::CopyProperties))
      // A background turned into an ordinary layer leaves its locks behind.
      CopyProperties(source, copy, newName, !source.IsBackground() || copy.IsBackground());
  }
  // The inner scope has ended the layer's update bracket by now, so this call follows the complete
  // set of changes.
  copy.PixelsChanged();
  return copy.Index();
}

int32_t TLayerCopier::CopyText(const TTextLayer& source, int32_t index, const QString& newName,
                               TLayerCopierOptions options) {
  FDocument.Layer().NewText(QString(), 100, TLayerColor::Default(), TZTKBlendMode::Blend, true, index);
  auto& copy = dynamic_cast<TTextLayer&>(*FDocument.Layer().Active());
  {
    TZTKUpdateBracket update(copy);
    copy.SetLocation(source.Location());
    MapBitmap(source.Pixel(), copy.Pixel());
    // The first test asks only whether the text's own format suits the destination. If it does
    // not, the pixels go to the RGBA format; ConvertBackground has no influence on text layers.
    if (copy.Pixel().ColorFormat() != FDocument.ToColorFormat(copy.Pixel().ColorFormat()))
      ConvertTo(copy.Pixel(), FDocument.ToColorFormat(TZTKColorFormat::RGBA8));
    copy.SetFontName(source.FontName());
    copy.SetFontSize(source.FontSize());
    copy.SetFontStyle(source.FontStyle());
    copy.SetFontOptions(source.FontOptions());
    copy.SetFontColor(source.FontColor());
    copy.SetFontLeading(source.FontLeading());
    copy.SetFontTracking(source.FontTracking());
    AssignTextLines(copy.TextData(), source.TextData());
    copy.SetTextAlignment(source.TextAlignment());
    copy.SetDisplacement(source.Displacement());
    if (options.Contains(TLayerCopierOption::CopyProperties)) CopyProperties(source, copy, newName, true);
  }
  copy.PixelsChanged();
  return copy.Index();
}

int32_t TLayerCopier::CopyGroup(TDocumentData& srcDocument, const TGroupLayer& source, int32_t index,
                                const QString& newName, TLayerCopierOptions options) {
  FDocument.Layer().NewGroup(QString(), TLayerColor::Default(), true, index);
  auto& copy = dynamic_cast<TGroupLayer&>(*FDocument.Layer().Active());
  {
    TZTKUpdateBracket update(copy);
    // From the lowest member up: each copy goes into the active, expanded new group directly
    // below it, so the members come out in the source's order.
    const std::vector<TPixelLayer*> members = source.LinkedLayers();
    // The member list is a copy taken before the loop, and Index() is read anew on each pass,
    // because copying within one document inserts layers that can shift the members.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
      // Each CopyFrom leaves its own copy active, so the new group must be made active again
      // before the next member.
      FDocument.Layer().SetActive(&copy);
      CopyFrom(srcDocument, (*member)->Index(), (*member)->Name(), options);
    }
    if (options.Contains(TLayerCopierOption::CopyProperties)) {
      copy.SetName(newName);
      AddWarningOf(source, copy);
      copy.SetColor(source.Color());
      // The expanded state is applied after the loop because the group has to stay expanded while
      // it receives its members, even if the source is collapsed.
      copy.SetExpanded(source.Expanded());
      copy.SetVisible(source.Visible());
    }
  }
  return copy.Index();
}
