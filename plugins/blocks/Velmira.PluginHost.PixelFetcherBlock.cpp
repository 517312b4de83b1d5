/*
 * Gives plug-ins a table of plain functions for making pixel fetchers and using them. A plain
 * function pointer carries no object, so the constructor publishes the factory in a file-wide
 * pointer and every entry finds its helpers through it. CreateNew resolves a data handle, hands
 * the new fetcher to the helper and returns a record; the other entries receive that record as
 * their handle and resolve it again on each call. Clear ends the fetchers of a call, while the
 * function table stays.
 */
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.h"

#include "engine/ZTK.Bitmap.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Data.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Fetcher.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Helper.h"

#include <array>

namespace {

// Does not own the factory. The last one constructed is the one the entries use.
TPluginHostPixelFetcherBlockFactory* PixelFetcherBlockInstance = nullptr;

// SetEdgeMode's numbers: 0 and 1 both leave the pixel alone.
constexpr std::array<TPixelFetcherMode, 6> EdgeModes{TPixelFetcherMode::Default, TPixelFetcherMode::Default,
                                                     TPixelFetcherMode::Wrap,    TPixelFetcherMode::Smear,
                                                     TPixelFetcherMode::Black,   TPixelFetcherMode::Background};

// Throws when no factory is alive, so the entries call it inside the work they pass to
// PluginBlockEntry, next to the failure value for that case.
TPluginHostPixelFetcherBlockFactory& LivePixelFetcherBlock() {
  if (!PixelFetcherBlockInstance)
    throw EVelmiraError(QStringLiteral("The pixel fetcher block is gone"));
  return *PixelFetcherBlockInstance;
}

template <class TResult, class TWork>
TResult FetcherEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginPixelFetcherObject>(entry, failure, std::forward<TWork>(work));
}

}  // namespace

struct TPluginPixelFetcherEntries {
  // A null result is what makes the entries below answer PLUGIN_INVALID.
  static TPixelFetcherFetcher* Fetcher(const void* fetcher) { return LivePixelFetcherBlock().FHelper->GetFetcher(fetcher); }

  static pPluginPixelFetcherObject CreateNew(pPluginDataObject data, TPluginBool readOnly) {
    return PluginBlockEntry<TPluginPixelFetcherBlock>(
        "CreateNew", pPluginPixelFetcherObject{nullptr}, [&]() -> pPluginPixelFetcherObject {
          TPluginHostPixelFetcherBlockFactory& self = LivePixelFetcherBlock();
          TDataAccessData* target = self.FDataHelper->GetData(data);
          // An unknown handle and a bitmap without pixels get the same answer, a null record, and
          // no fetcher is made.
          if (!target || target->Bitmap().Empty())
            return nullptr;
          // The fetcher is built on a reference to the data, not on a pointer it could share in
          // owning. Any nonzero readOnly counts as true.
          auto fetcher =
              std::make_unique<TPixelFetcherFetcher>(*target, readOnly != 0, self.FDataHelper->UndoPushes());
          // Ownership moves to the helper; the plug-in gets only a pointer to the record and has
          // no entry here to free it.
          return self.FHelper->AddFetcher(TPluginHostPixelFetcherBlockFactory::Prototype(), std::move(fetcher));
        });
  }

  static int32_t GetPixel(pPluginPixelFetcherObject pixelFetcher, int32_t x, int32_t y, void* pixel) {
    return FetcherEntry("GetPixel", PLUGIN_ERROR, [&] {
      TPixelFetcherFetcher* fetcher = Fetcher(pixelFetcher);
      if (!fetcher || !pixel)
        return PLUGIN_INVALID;
      // The coordinates go on unchecked, since the edge mode decides what lies outside. No buffer
      // size comes with the pointer, so the caller must provide room for a whole pixel.
      fetcher->GetPixel(x, y, static_cast<uint8_t*>(pixel));
      return PLUGIN_OK;
    });
  }

  static int32_t SetPixel(pPluginPixelFetcherObject pixelFetcher, int32_t x, int32_t y, const void* pixel) {
    return FetcherEntry("SetPixel", PLUGIN_ERROR, [&] {
      TPixelFetcherFetcher* fetcher = Fetcher(pixelFetcher);
      if (!fetcher || !pixel)
        return PLUGIN_INVALID;
      // The first write through a layer's data records the layer, even one refused below.
      LivePixelFetcherBlock().FDataHelper->PushUndoData(fetcher->Data());
      // Has to come after the undo push, which must still see the old pixels. Nothing is returned
      // here, so PLUGIN_OK means the arguments were accepted, not that a pixel changed.
      fetcher->SetPixel(x, y, static_cast<const uint8_t*>(pixel));
      return PLUGIN_OK;
    });
  }

  static int32_t SetEdgeMode(pPluginPixelFetcherObject pixelFetcher, int32_t mode) {
    return FetcherEntry("SetEdgeMode", PLUGIN_ERROR, [&] {
      TPixelFetcherFetcher* fetcher = Fetcher(pixelFetcher);
      // The negative test comes before the cast to an unsigned index. With six table entries, mode
      // 5 selects Background and mode 6 is refused.
      if (!fetcher || mode < 0 || mode >= int32_t(EdgeModes.size()))
        return PLUGIN_INVALID;
      fetcher->SetMode(EdgeModes[std::size_t(mode)]);
      return PLUGIN_OK;
    });
  }

  static int32_t SetBGColor(pPluginPixelFetcherObject pixelFetcher, TColorRGBA8 color) {
    return FetcherEntry("SetBGColor", PLUGIN_ERROR, [&] {
      TPixelFetcherFetcher* fetcher = Fetcher(pixelFetcher);
      if (!fetcher)
        return PLUGIN_INVALID;
      fetcher->SetBackground(color);
      return PLUGIN_OK;
    });
  }
};

TPluginHostPixelFetcherBlockFactory::TPluginHostPixelFetcherBlockFactory(
    std::shared_ptr<IPixelFetcherBlockHelper> helper, std::shared_ptr<IPluginDataAccessBlockHelper> dataHelper)
    : FHelper(std::move(helper)), FDataHelper(std::move(dataHelper)) {
  Fill();
  PixelFetcherBlockInstance = this;
}

TPluginHostPixelFetcherBlockFactory::~TPluginHostPixelFetcherBlockFactory() {
  // When a second factory was built before this one dies, the pointer already names the second and
  // must survive.
  if (PixelFetcherBlockInstance == this)
    PixelFetcherBlockInstance = nullptr;
}

void TPluginHostPixelFetcherBlockFactory::Fill() {
  FBlock.BlockVersion = 1;
  FBlock.CreateNew = &TPluginPixelFetcherEntries::CreateNew;
}

TPluginPixelFetcherObject TPluginHostPixelFetcherBlockFactory::Prototype() {
  using E = TPluginPixelFetcherEntries;
  // Zeroed first, so whatever is not assigned below, the ID included, starts at 0.
  TPluginPixelFetcherObject record{};
  record.GetPixel = &E::GetPixel;
  record.SetPixel = &E::SetPixel;
  record.SetEdgeMode = &E::SetEdgeMode;
  record.SetBGColor = &E::SetBGColor;
  return record;
}

// Writes the table again, which undoes changes made to it through the pointer BlockPtr hands out.
// The session is not needed here.
void TPluginHostPixelFetcherBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}

void TPluginHostPixelFetcherBlockFactory::Clear() {
  if (FHelper)
    FHelper->ClearFetchers();
}
