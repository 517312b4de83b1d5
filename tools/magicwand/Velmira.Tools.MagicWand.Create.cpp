/*
 * Carries out one wand click on a document: Select does the checks and opens the change, and Apply
 * builds the mask and merges it within that change. The object holds only shared services and
 * nothing about a click, so each call depends on its arguments and the document alone.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.Change.h"

#include <algorithm>
#include <utility>

namespace {

bool Inside(const TDocumentData& data, TPoint pos) {
  return pos.X >= 0 && pos.Y >= 0 && pos.X < data.Width() && pos.Y < data.Height();
}

}  // namespace

TMagicWandToolCreate::TMagicWandToolCreate(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                           std::shared_ptr<IProgress> progress,
                                           std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

bool TMagicWandToolCreate::IsPosValid(int32_t documentID, TPoint pos) const {
  const TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  return data && Inside(*data, pos);
}

// Without allLayer an active layer must exist, which Select ensures by calling HasWandSource
// first. With 1 byte per mask pixel and 4 per RGBA pixel, a 100 x 50 document with allLayer needs
// 5000 * (2 + 4) = 30000 bytes.
int64_t TMagicWandToolCreate::RequiredBytes(const TDocumentData& data, bool allLayer) {
  const int64_t mask = BytesPerPixel(data.ToColorFormat(TZTKColorFormat::Gray8));
  const int64_t rgba = BytesPerPixel(data.ToColorFormat(TZTKColorFormat::RGBA8));
  if (allLayer)
    return int64_t(data.Width()) * data.Height() * (2 * mask + rgba);
  // The copy of the layer is enlarged over the document where the layer does not cover it, and
  // the masks take the copy's size.
  const TPixelLayer& layer = *data.Layer().Active();
  // The union of layer and document. For a document 100 wide and a layer from -20 to 60, the width
  // is max(60, 100) - min(-20, 0) = 120. The 64-bit cast keeps large products from overflowing.
  const TRect bounds = layer.Bounds();
  const int64_t width = int64_t(std::max(bounds.Right, data.Width())) - std::min(bounds.Left, 0);
  const int64_t height = int64_t(std::max(bounds.Bottom, data.Height())) - std::min(bounds.Top, 0);
  // A layer without pixels is counted at the RGBA size.
  const int64_t bpp = layer.Pixel().Empty() ? rgba : layer.Pixel().Bpp();
  return width * height * (2 * mask + bpp);
}

TToolResult TMagicWandToolCreate::Select(int32_t documentID, const TMagicWandClick& click, bool trim) {
  // Holding the shared pointer keeps the document object alive while the raw data pointer taken
  // from it is in use.
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  // A replay of a damaged item, or a layer that changed since, stops here before any history
  // entry or event item.
  if (!data || !Inside(*data, click.Pos) || uint8_t(click.Mode) > uint8_t(TZTKSelectionAddMode::Cut) ||
      uint8_t(click.SampleSize) > uint8_t(TMagicWandToolSampleSize::Five) || !HasWandSource(*data, click.AllLayer))
    return TToolResult::Invalid;
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, RequiredBytes(*data, click.AllLayer)))
    return TToolResult::NotEnoughMemory;
  // Opened before the change and published only after it, so an exception from the change skips
  // Publish.
  TDocumentChangesScope changes(document, FMessenger);
  ExecuteSelectionChange(*data, *FProgress, *FLocalization,
                         {QStringLiteral("Magic Wand tool"), THistoryEntryKind::MagicWandTool,
                          std::make_shared<TMagicWandToolCreateEventsItem>(click)},
                         [&] { Apply(*data, click, trim); });
  changes.Publish();
  return TToolResult::Ok;
}

void TMagicWandToolCreate::Apply(TDocumentData& data, const TMagicWandClick& click, bool trim) {
  // A named local, so the selection's update stays open until Apply returns or throws. An unnamed
  // temporary would close it at once.
  const TZTKUpdateBracket update(data.Data().Selection());
  const TWandMask wand = BuildWandMask(data, {click.Pos, click.SampleSize, click.Tolerance, click.AntiAlias,
                                              click.Contiguous, click.AllLayer, trim});
  // Without a mask the selection stays as it was, in Normal mode too, and Select still returns Ok.
  if (wand.Mask)
    data.Selection().AddMask(wand.Area, *wand.Mask, click.Mode, TSelectionTrimMode::Always);
}
