/*
 * Hands plug-ins a table of static functions that open pixel data objects and copy raw pixels
 * between those objects and the plug-in's buffers. The functions receive no context, so they reach
 * the living factory and its helpers through one file-wide pointer, set by the constructor and
 * cleared by the destructor. Opening checks the source, obtains a bitmap and registers it through
 * Make. Later calls look the data object up again, check options and buffer, and copy by row
 * transfers or by a clipped rectangle. Writes push the undo state before they touch a pixel.
 */
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.h"

#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.h"
#include "document/Core.Selections.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Data.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Rows.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.Helper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace {

// The factory the static entries work on. The pointer owns nothing, and a factory created later
// replaces an earlier one here.
TPluginHostDataAccessBlockFactory* Instance = nullptr;

constexpr TPluginSize NoSize{0, 0};

// The engine's formats by the interface's numbers; the number is the engine's ordinal less one.
constexpr int32_t FormatCount = 8;

// Throws instead of returning null, so callers use the result untested. The entries call it inside
// the work they pass on, so that the exception arises under PluginBlockEntry.
TPluginHostDataAccessBlockFactory& Live() {
  if (!Instance)
    throw EVelmiraError(QStringLiteral("The data access block is gone"));
  return *Instance;
}

// TResult is deduced from failure, so callers write pPluginDataObject{nullptr}; a bare nullptr
// would make it std::nullptr_t.
template <class TResult, class TWork>
TResult BlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginDataAccessBlock>(entry, failure, std::forward<TWork>(work));
}

template <class TResult, class TWork>
TResult DataEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginDataObject>(entry, failure, std::forward<TWork>(work));
}

// A bitmap object over the tiles of another, so that the data never points at the layer's
// or mask's own object.
std::unique_ptr<TZTKBitmap> SharedBitmap(const TZTKBitmap& bitmap) {
  // An empty bitmap yields null, which Make passes on as a null data object, so callers need no
  // test of their own.
  return bitmap.Empty() ? nullptr : std::make_unique<TZTKBitmap>(bitmap.SharedTileManager());
}

// A new bitmap of the size and format with every pixel set to fill.
template <class TColor>
std::unique_ptr<TZTKBitmap> FilledBitmap(int32_t width, int32_t height, TZTKColorFormat format, const TColor& fill) {
  auto bitmap = std::make_unique<TZTKBitmap>();
  // The size comes first because Clear fills the pixels it sets up. The colour type of fill has to
  // match format; the switches below pair them by hand.
  bitmap->SetSize(width, height, format);
  TZTKBitmapHelper(*bitmap).Clear(fill);
  return bitmap;
}

// Gray, RGB and RGBA start with zero in every channel, alpha included. The impasto formats start
// with 128 or 16448 in their first two channels, so a plain zero fill can't stand in for them. A
// format without a case gives null, which Make turns into a null data object.
std::unique_ptr<TZTKBitmap> ScratchBitmap(int32_t width, int32_t height, TZTKColorFormat format) {
  switch (format) {
    case TZTKColorFormat::Gray8: return FilledBitmap(width, height, format, TColorGray8{0});
    case TZTKColorFormat::RGB8: return FilledBitmap(width, height, format, TColorRGB8{0, 0, 0});
    case TZTKColorFormat::RGBA8: return FilledBitmap(width, height, format, TColorRGBA8{0, 0, 0, 0});
    case TZTKColorFormat::Impasto8: return FilledBitmap(width, height, format, TColorImp8{128, 128, 0});
    case TZTKColorFormat::Gray16: return FilledBitmap(width, height, format, TColorGray16{0});
    case TZTKColorFormat::RGB16: return FilledBitmap(width, height, format, TColorRGB16{0, 0, 0});
    case TZTKColorFormat::RGBA16: return FilledBitmap(width, height, format, TColorRGBA16{0, 0, 0, 0});
    case TZTKColorFormat::Impasto16: return FilledBitmap(width, height, format, TColorImp16{16448, 16448, 0});
    default: return nullptr;
  }
}

// The rendering's format by bits 1 (alpha) and 2 (16 bits) of the options.
TZTKColorFormat RenderingFormat(int32_t options) {
  // Options 0 gives RGB8, 2 gives RGBA8, 4 gives RGB16 and 6 gives RGBA16.
  const bool alpha = options & 2, wide = options & 4;
  if (wide)
    return alpha ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGB16;
  return alpha ? TZTKColorFormat::RGBA8 : TZTKColorFormat::RGB8;
}

// White without alpha, clear with it.
std::unique_ptr<TZTKBitmap> RenderingBitmap(int32_t width, int32_t height, TZTKColorFormat format) {
  switch (format) {
    case TZTKColorFormat::RGB16: return FilledBitmap(width, height, format, TColorRGB16{32768, 32768, 32768});
    case TZTKColorFormat::RGBA16: return FilledBitmap(width, height, format, TColorRGBA16{0, 0, 0, 0});
    case TZTKColorFormat::RGBA8: return FilledBitmap(width, height, format, TColorRGBA8{0, 0, 0, 0});
    default: return FilledBitmap(width, height, format, TColorRGB8{255, 255, 255});
  }
}

// The scale of a rendering limited to 64, 128 or 256 pixels on its longer side by bit 3, 4
// or 5; never above 1.
float RenderingScale(int32_t width, int32_t height, int32_t options) {
  // The lowest size bit set wins: options 40 has bits 3 and 5 and gives 64, not 256. A limit of 0
  // means that none was asked for.
  double limit = 0;
  if (options & 8)
    limit = 64;
  else if (options & 16)
    limit = 128;
  else if (options & 32)
    limit = 256;
  if (limit == 0)
    return 1.0f;
  // A 1024 x 512 document limited to 256 gets 256 / 1024 = 0.25. One of 100 x 50 would get 2.56
  // and is held at 1, so small documents are not enlarged.
  return std::min(1.0f, float(limit / std::max(width, height)));
}

// Keeps the short side of a long, thin document: 4096 x 16 limited to 64 has the scale 1/64, and
// 16 / 64 = 0.25 truncates to 0, which is raised to 1.
int32_t ScaledSide(int32_t side, float scale) {
  return std::max<int32_t>(1, int32_t(std::trunc(double(side) * scale)));
}

// An area wider or taller than this reaches far beyond any bitmap on both sides: no plug-in
// holds a buffer for it, and its offsets would point past any buffer it does hold.
constexpr int64_t MaxAreaSide = int64_t(2) * TZTKTileManager::MaxSize;

// Copies between a plug-in's buffer and the pixels [x1, x2) x [y1, y2) of a bitmap, in 64 bits:
// parts outside the bitmap are skipped and their buffer bytes left alone. Rows of the buffer
// are stride bytes apart; false, copying nothing, for an inverted area or one larger than
// MaxAreaSide.
struct TTransfer {
  // The corners may be negative or lie beyond the bitmap. 64 bits keep their differences exact:
  // from -2147483648 to 2147483647 is 4294967295, which an int32_t can't hold.
  int64_t X1, Y1, X2, Y2;
  int64_t Stride;

  // Has to pass before Run, which doesn't repeat these tests. Equal corners are accepted: an empty
  // area is a valid request that copies nothing.
  bool Valid() const {
    return X2 >= X1 && Y2 >= Y1 && X2 - X1 <= MaxAreaSide && Y2 - Y1 <= MaxAreaSide && Stride >= 0;
  }

  template <bool Write, class TBuffer>
  void Run(TZTKBitmap& bitmap, TBuffer* buffer) const {
    TZTKTileManager* tiles = bitmap.TileManager();
    const int64_t bpp = bitmap.Bpp();
    const int64_t left = std::max<int64_t>(X1, 0), top = std::max<int64_t>(Y1, 0);
    const int64_t right = std::min<int64_t>(X2, bitmap.Width()), bottom = std::min<int64_t>(Y2, bitmap.Height());
    // After clipping, an area wholly outside the bitmap has left >= right or top >= bottom, and no
    // offset may be computed for it.
    if (!tiles || left >= right || top >= bottom)
      return;
    // Skips the clipped buffer rows and pixels, so the first copied pixel lands where it would
    // without clipping. For an area from (-2, -1) to (6, 3) at 4 bytes a pixel the stride is 32,
    // left and top become 0, and the offset is 1 * 32 + 2 * 4 = 40.
    const std::ptrdiff_t offset = std::ptrdiff_t((top - Y1) * Stride + (left - X1) * bpp);
    auto* at = reinterpret_cast<std::conditional_t<Write, const uint8_t, uint8_t>*>(buffer) + offset;
    // The tile manager takes inclusive last coordinates, hence the - 1. The stride stays that of
    // the unclipped area, because the buffer is laid out for the whole of it.
    if constexpr (Write)
      tiles->WriteTileData(int32_t(left), int32_t(top), int32_t(right - 1), int32_t(bottom - 1), at, int32_t(Stride));
    else
      tiles->ReadTileData(int32_t(left), int32_t(top), int32_t(right - 1), int32_t(bottom - 1), at, int32_t(Stride));
  }
};

// A column is an area one pixel wide with a stride of one pixel, so its buffer is packed: at 3
// bytes a pixel, row 10 lies at byte 30. Adding in 64 bits keeps the largest x from overflowing.
// An x outside the bitmap passes Valid and copies nothing.
TTransfer ColumnTransfer(const TZTKBitmap& bitmap, int32_t x) {
  return {x, 0, int64_t(x) + 1, bitmap.Height(), bitmap.Bpp()};
}

// The buffer holds packed rows of the area as asked for, before clipping: x from 10 to 14 at 4
// bytes a pixel gives a stride of 16. An area with Y2 below Y1 gets a normal stride and is refused
// by the height test of Valid.
TTransfer AreaTransfer(const TZTKBitmap& bitmap, const TPluginRect& r) {
  const int64_t width = int64_t(r.X2) - r.X1;
  // An inverted area gets a negative stride, which Valid refuses.
  return {r.X1, r.Y1, r.X2, r.Y2, width < 0 ? -1 : width * bitmap.Bpp()};
}

}  // namespace

// Static functions, so that their addresses fit the function pointers of the block and data object
// records. As a friend of the factory, the struct reaches its private helpers.
struct TPluginDataAccessEntries {
  static TDataAccessData* Data(const void* data) { return Live().FHelper->GetData(data); }

  // Common end of the entries that open data. A missing or empty bitmap gives null; otherwise the
  // bitmap moves into a new TDataAccessData, which is handed to the helper. Data that belongs to
  // no layer comes with a null layer and document.
  static pPluginDataObject Make(TPixelLayer* layer, TDocumentData* document, std::unique_ptr<TZTKBitmap> bitmap,
                                TDataAccessOptions options) {
    if (!bitmap || bitmap->Empty())
      return nullptr;
    return Live().FHelper->AddData(TPluginHostDataAccessBlockFactory::Prototype(),
                                   std::make_unique<TDataAccessData>(layer, document, std::move(bitmap), options));
  }

  // ---- Block entries ----

  static pPluginDataObject GetLayerData(pPluginLayerObject layer, int32_t source) {
    return BlockEntry("GetLayerData", pPluginDataObject{nullptr}, [&]() -> pPluginDataObject {
      TPluginHostDataAccessBlockFactory& self = Live();
      TPixelLayer* target = self.FLayerHelper->GetLayer(layer);
      if (!target || target->Style() == TLayerStyle::Group)
        return nullptr;
      TDocumentData* document = self.FLayerHelper->GetDocumentData(target);
      const TDataAccessOptions copy{TDataAccessOption::Readonly, TDataAccessOption::Temporary};
      // Sources 0 and 2 share the layer's tiles, so writes through them change the layer and need
      // an undo record. Sources 1 and 3 are the undo item's copies and refuse writes. Impasto
      // sources give null on a layer without impasto.
      switch (source) {
        case 0: return Make(target, document, SharedBitmap(target->Pixel()), {TDataAccessOption::NeedUndo});
        case 1:
          return Make(target, document, self.FHelper->GetUndoBitmap(target, TPixelDataItemContent::Pixel, true), copy);
        case 2:
          return target->HasImpasto()
                     ? Make(target, document, SharedBitmap(target->Impasto()), {TDataAccessOption::NeedUndo})
                     : nullptr;
        case 3:
          return target->HasImpasto() ? Make(target, document,
                                             self.FHelper->GetUndoBitmap(target, TPixelDataItemContent::Impasto, true),
                                             copy)
                                      : nullptr;
        default: return nullptr;
      }
    });
  }

  static pPluginDataObject GetSelectionData(pPluginDocumentObject document) {
    return BlockEntry("GetSelectionData", pPluginDataObject{nullptr}, [&]() -> pPluginDataObject {
      TDocumentData* data = Live().FDocumentHelper->GetDocumentData(document);
      if (!data || !data->Selection().IsPresent())
        return nullptr;
      return Make(nullptr, nullptr, SharedBitmap(data->Selection().Mask()), {TDataAccessOption::NeedUndo});
    });
  }

  static pPluginDataObject GetImageData(pPluginDocumentObject document, int32_t options) {
    return BlockEntry("GetImageData", pPluginDataObject{nullptr}, [&]() -> pPluginDataObject {
      TPluginHostDataAccessBlockFactory& self = Live();
      TDocumentData* data = self.FDocumentHelper->GetDocumentData(document);
      const TZTKColorFormat format = RenderingFormat(options);
      // The document is tested first because its size is read here. The check takes the full
      // document size, even when the options ask for a smaller rendering.
      if (!data || !self.FHelper->CheckSizeAndMemory(data->Width(), data->Height(), format))
        return nullptr;
      const float scale = RenderingScale(data->Width(), data->Height(), options);
      auto bitmap = RenderingBitmap(ScaledSide(data->Width(), scale), ScaledSide(data->Height(), scale), format);
      // Draws over the fill made by RenderingBitmap, so that step comes first. Bit 0 of the
      // options chooses between automatic and no impasto.
      TDocumentDataRenderer(*data).RenderTo(*bitmap, options & 1 ? TRenderOptions::AutoImpasto
                                                                 : TRenderOptions::NoImpasto, 255);
      return Make(nullptr, nullptr, std::move(bitmap), {TDataAccessOption::Readonly, TDataAccessOption::Temporary});
    });
  }

  static pPluginDataObject GetSelectionChannelData(pPluginSelectionChannelObject channel) {
    return BlockEntry("GetSelectionChannelData", pPluginDataObject{nullptr}, [&]() -> pPluginDataObject {
      TSelectionItem* item = Live().FChannelHelper->GetSelectionItem(channel);
      if (!item)
        return nullptr;
      return Make(nullptr, nullptr, SharedBitmap(item->Mask()), {TDataAccessOption::NeedUndo});
    });
  }

  static pPluginDataObject CreateNewData(int32_t width, int32_t height, int32_t colorFormat) {
    return BlockEntry("CreateNewData", pPluginDataObject{nullptr}, [&]() -> pPluginDataObject {
      // Numbers outside the table name no format.
      if (colorFormat < 0 || colorFormat >= FormatCount)
        return nullptr;
      // The range test has to come before this cast. Number 0 becomes ordinal 1 and 7 becomes 8;
      // GetColorFormat takes the one off again, so both entries speak the same numbers.
      const auto format = static_cast<TZTKColorFormat>(colorFormat + 1);
      if (!Live().FHelper->CheckSizeAndMemory(width, height, format))
        return nullptr;
      return Make(nullptr, nullptr, ScratchBitmap(width, height, format), {TDataAccessOption::Temporary});
    });
  }

  // ---- Data object entries ----

  static TPluginSize GetSize(pPluginDataObject data) {
    return DataEntry("GetSize", NoSize, [&] {
      const TDataAccessData* target = Data(data);
      return target ? TPluginSize{target->Bitmap().Width(), target->Bitmap().Height()} : NoSize;
    });
  }

  static int32_t GetColorFormat(pPluginDataObject data) {
    return DataEntry("GetColorFormat", PLUGIN_ERROR, [&] {
      const TDataAccessData* target = Data(data);
      if (!target)
        return PLUGIN_INVALID;
      const TZTKColorFormat format = target->Bitmap().ColorFormat();
      // None has no number in the interface and is reported apart from a failed lookup.
      return format == TZTKColorFormat::None ? PLUGIN_NOT_AVAILABLE : int32_t(format) - 1;
    });
  }

  static int32_t GetBpp(pPluginDataObject data) {
    return DataEntry("GetBpp", PLUGIN_ERROR, [&] {
      const TDataAccessData* target = Data(data);
      return target ? target->Bitmap().Bpp() : PLUGIN_INVALID;
    });
  }

  // Read-only data is welcome here, so the options aren't asked. PLUGIN_OK means a well-formed
  // request: an area that misses the bitmap returns it too, with the buffer unchanged.
  static int32_t Read(TDataAccessData* target, void* buffer, const TTransfer& transfer) {
    if (!target || !buffer || !transfer.Valid())
      return PLUGIN_INVALID;
    transfer.Run<false>(target->Bitmap(), buffer);
    return PLUGIN_OK;
  }

  // Records the layer before the first write, then copies.
  static int32_t Write(TDataAccessData* target, const void* buffer, const TTransfer& transfer) {
    if (!target || target->Options().Contains(TDataAccessOption::Readonly) || !buffer || !transfer.Valid())
      return PLUGIN_INVALID;
    // Comes after the checks, so a refused call records nothing, and before the copy, since a
    // later record would already contain the new pixels.
    Live().FHelper->PushUndoData(*target);
    transfer.Run<true>(target->Bitmap(), buffer);
    return PLUGIN_OK;
  }

  // Rows go through the data's row transfers, which keep the tiles of a band between calls.
  static int32_t GetRow(pPluginDataObject data, int32_t y, void* outBuffer) {
    return DataEntry("GetRow", PLUGIN_ERROR, [&] {
      TDataAccessData* target = Data(data);
      if (!target || !outBuffer)
        return PLUGIN_INVALID;
      // A y outside the bitmap copies nothing and still returns PLUGIN_OK.
      target->Rows().Read(y, static_cast<uint8_t*>(outBuffer));
      return PLUGIN_OK;
    });
  }

  static int32_t SetRow(pPluginDataObject data, int32_t y, const void* inBuffer) {
    return DataEntry("SetRow", PLUGIN_ERROR, [&] {
      TDataAccessData* target = Data(data);
      if (!target || target->Options().Contains(TDataAccessOption::Readonly) || !inBuffer)
        return PLUGIN_INVALID;
      // Rows bypass Write, so the read-only test and the push are repeated here in the same order.
      // Recording can give the tiles another owner; the row transfer that follows checks for this
      // and takes such tiles anew before changing them.
      Live().FHelper->PushUndoData(*target);
      target->Rows().Write(y, static_cast<const uint8_t*>(inBuffer));
      return PLUGIN_OK;
    });
  }

  static int32_t GetCol(pPluginDataObject data, int32_t x, void* outBuffer) {
    return DataEntry("GetCol", PLUGIN_ERROR, [&] {
      TDataAccessData* target = Data(data);
      // The target is tested here because ColumnTransfer already reads its bitmap; the buffer is
      // left to Read.
      return target ? Read(target, outBuffer, ColumnTransfer(target->Bitmap(), x)) : PLUGIN_INVALID;
    });
  }

  static int32_t SetCol(pPluginDataObject data, int32_t x, const void* inBuffer) {
    return DataEntry("SetCol", PLUGIN_ERROR, [&] {
      TDataAccessData* target = Data(data);
      return target ? Write(target, inBuffer, ColumnTransfer(target->Bitmap(), x)) : PLUGIN_INVALID;
    });
  }

  static int32_t GetArea(pPluginDataObject data, TPluginRect r, void* outBuffer) {
    return DataEntry("GetArea", PLUGIN_ERROR, [&] {
      TDataAccessData* target = Data(data);
      return target ? Read(target, outBuffer, AreaTransfer(target->Bitmap(), r)) : PLUGIN_INVALID;
    });
  }

  static int32_t SetArea(pPluginDataObject data, TPluginRect r, const void* inBuffer) {
    return DataEntry("SetArea", PLUGIN_ERROR, [&] {
      TDataAccessData* target = Data(data);
      return target ? Write(target, inBuffer, AreaTransfer(target->Bitmap(), r)) : PLUGIN_INVALID;
    });
  }

  // Puts the undo item's pixels back into the layer behind a data object. It needs writable,
  // non-temporary layer data, the document that the data came from and a record of that layer in
  // the current item; otherwise nothing is changed and PLUGIN_INVALID comes back.
  static int32_t Reset(pPluginDataObject data, pPluginDocumentObject document) {
    return DataEntry("Reset", PLUGIN_ERROR, [&] {
      TPluginHostDataAccessBlockFactory& self = Live();
      TDataAccessData* target = Data(data);
      TDocumentData* owner = self.FDocumentHelper->GetDocumentData(document);
      THistoryItem* item = self.FUndo ? self.FUndo->GetItem() : nullptr;
      if (!target || !owner || !item || !target->Layer())
        return PLUGIN_INVALID;
      const TDataAccessOptions options = target->Options();
      if (options.Contains(TDataAccessOption::Readonly) || options.Contains(TDataAccessOption::Temporary))
        return PLUGIN_INVALID;
      // The layer goes back only into the document it stands in.
      if (owner != target->DocumentData() || owner->Layer().GetByID(target->LayerID()) != target->Layer())
        return PLUGIN_INVALID;
      // A data object covers either colour or impasto, so just that part is looked up and
      // restored.
      const TPixelDataItemContent content =
          target->HoldsImpasto() ? TPixelDataItemContent::Impasto : TPixelDataItemContent::Pixel;
      if (!item->PixelLayerData().Contains(target->LayerID(), content))
        return PLUGIN_INVALID;
      item->PixelLayerData().Restore(*owner, target->Layer(), content);
      // The restored tiles are shared with the record again.
      self.FHelper->CountUndoPush();
      return PLUGIN_OK;
    });
  }
};

TPluginHostDataAccessBlockFactory::TPluginHostDataAccessBlockFactory(
    std::shared_ptr<IPluginHostUndo> undo, std::shared_ptr<IPluginDataAccessBlockHelper> helper,
    std::shared_ptr<IPluginDocumentBlockHelper> documentHelper, std::shared_ptr<IPluginLayerBlockHelper> layerHelper,
    std::shared_ptr<IPluginSelectionChannelBlockHelper> channelHelper)
    : FUndo(std::move(undo)),
      FHelper(std::move(helper)),
      FDocumentHelper(std::move(documentHelper)),
      FLayerHelper(std::move(layerHelper)),
      FChannelHelper(std::move(channelHelper)) {
  Fill();
  Instance = this;
}

TPluginHostDataAccessBlockFactory::~TPluginHostDataAccessBlockFactory() {
  // If a second factory has taken over the pointer, the end of the first must leave it in place,
  // or the entries would lose the living one.
  if (Instance == this)
    Instance = nullptr;
}

// Run by the constructor and again by Initialize, which puts the entries back whatever was written
// into the record in between. A new block entry has to be set here to reach plug-ins.
void TPluginHostDataAccessBlockFactory::Fill() {
  FBlock.BlockVersion = 4;
  FBlock.GetLayerData = &TPluginDataAccessEntries::GetLayerData;
  FBlock.GetSelectionData = &TPluginDataAccessEntries::GetSelectionData;
  FBlock.GetImageData = &TPluginDataAccessEntries::GetImageData;
  FBlock.GetSelectionChannelData = &TPluginDataAccessEntries::GetSelectionChannelData;
  FBlock.CreateNewData = &TPluginDataAccessEntries::CreateNewData;
}

// The record carries no pixels or bitmap pointer: its entries pass the address they are called
// with to Data, which finds the object. The empty braces zero whatever isn't set below.
TPluginDataObject TPluginHostDataAccessBlockFactory::Prototype() {
  using E = TPluginDataAccessEntries;
  TPluginDataObject record{};
  record.GetSize = &E::GetSize;
  record.GetColorFormat = &E::GetColorFormat;
  record.GetBpp = &E::GetBpp;
  record.GetRow = &E::GetRow;
  record.SetRow = &E::SetRow;
  record.GetCol = &E::GetCol;
  record.SetCol = &E::SetCol;
  record.GetArea = &E::GetArea;
  record.SetArea = &E::SetArea;
  record.Reset = &E::Reset;
  return record;
}

void TPluginHostDataAccessBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}

void TPluginHostDataAccessBlockFactory::Clear() {
  // The constructor accepts a null helper, so it is tested before use.
  if (FHelper)
    FHelper->ClearData();
}
