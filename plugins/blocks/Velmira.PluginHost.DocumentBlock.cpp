#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "document/Core.DocumentData.h"
#include "document/Velmira.DocumentColorPicker.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"

#include <algorithm>

namespace {

TPluginDocumentBlockFactory* DocumentBlockInstance = nullptr;

constexpr TColorRGB8 NewDocumentPaper{255, 255, 255};
constexpr int32_t MaxDpi = 1000;
constexpr int32_t DefaultDpi = 72;

TPluginDocumentBlockFactory& LiveDocumentBlock() {
  if (!DocumentBlockInstance)
    throw EVelmiraError(QStringLiteral("The document block is gone"));
  return *DocumentBlockInstance;
}

template <class TResult, class TWork>
TResult DocumentBlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginDocumentBlock>(entry, failure, std::forward<TWork>(work));
}

template <class TResult, class TWork>
TResult DocumentHandleEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginDocumentObject>(entry, failure, std::forward<TWork>(work));
}

}  // namespace

TPluginDocumentBlockFactory::TPluginDocumentBlockFactory(
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer, std::shared_ptr<IDocuments> documents,
    std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences,
    std::shared_ptr<IProductInfo> productInfo, std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
    std::shared_ptr<IPluginLayerBlockHelper> layerHelper, std::shared_ptr<TPluginHostHandles> handles)
    : FStringBuffer(std::move(stringBuffer)),
      FDocuments(std::move(documents)),
      FLocalization(std::move(localization)),
      FPreferences(std::move(preferences)),
      FProductInfo(std::move(productInfo)),
      FDocumentHelper(std::move(documentHelper)),
      FLayerHelper(std::move(layerHelper)),
      FHandles(std::move(handles)) {
  if (!FHandles)
    FHandles = std::make_shared<TPluginHostHandles>();
  Fill();
  DocumentBlockInstance = this;
}

TPluginDocumentBlockFactory::~TPluginDocumentBlockFactory() {
  if (DocumentBlockInstance == this)
    DocumentBlockInstance = nullptr;
}

void TPluginDocumentBlockFactory::Fill() {
  FBlock.BlockVersion = 4;
  FBlock.Get = &Get;
  FBlock.GetActive = &GetActive;
  FBlock.CreateNew = &CreateNew;
  FBlock.GetCount = &GetCount;
}

TPluginDocumentObject TPluginDocumentBlockFactory::Prototype() {
  TPluginDocumentObject record{};
  record.GetSize = &GetSize;
  record.GetFileName = &GetFileName;
  record.SetFileName = &SetFileName;
  record.GetModified = &GetModified;
  record.SetModified = &SetModified;
  record.GetPaperColor = &GetPaperColor;
  record.SetPaperColor = &SetPaperColor;
  record.GetDPI = &GetDPI;
  record.SetDPI = &SetDPI;
  record.Repaint = &Repaint;
  record.Close = &Close;
  record.GetIdentID = &GetIdentID;
  record.RepaintEx = &RepaintEx;
  record.GetVisibleBounds = &GetVisibleBounds;
  record.GetColorAt = &GetColorAt;
  record.GetColorMode = &GetColorMode;
  return record;
}

void TPluginDocumentBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  FSession.Set(session);
  Fill();
  FHandles->Clear();
  try {
    OpenDocuments();
  } catch (const std::exception& e) {
    TLog<TPluginDocumentBlock>::Error(e, "Initialize");
  }
  if (session)
    FHandles->AddCallDocument(session->GetDocument());
}

void TPluginDocumentBlockFactory::Clear() {
  FHandles->Clear();
  FSession.Reset();
}

std::vector<TDocumentData*> TPluginDocumentBlockFactory::OpenDocuments() {
  std::vector<TDocumentData*> open;
  if (FDocuments)
    for (const std::shared_ptr<IDocument>& document : FDocuments->GetAll())
      if (document && document->Data())
        open.push_back(document->Data());
  FHandles->SetOpenDocuments(open);
  return open;
}

pPluginDocumentObject TPluginDocumentBlockFactory::MakeHandle(TDocumentData* document) {
  return document ? FHandles->AddDocument(Prototype(), document) : nullptr;
}

pPluginDocumentObject TPluginDocumentBlockFactory::Get(int32_t index) {
  return DocumentBlockEntry("Get", pPluginDocumentObject{nullptr}, [&]() -> pPluginDocumentObject {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    const std::vector<TDocumentData*> open = self.OpenDocuments();
    if (open.empty())
      return nullptr;
    return self.MakeHandle(open[std::clamp<int64_t>(index, 0, int64_t(open.size()) - 1)]);
  });
}

pPluginDocumentObject TPluginDocumentBlockFactory::GetActive() {
  return DocumentBlockEntry("GetActive", pPluginDocumentObject{nullptr}, [&]() -> pPluginDocumentObject {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    // The document the call works on is the active one for it, even when it has no window.
    const std::shared_ptr<IPluginHostSession> session = self.FSession.Get();
    if (TDocumentData* own = session ? session->GetDocument() : nullptr; own && self.FHandles->IsLive(own))
      return self.MakeHandle(own);
    self.OpenDocuments();
    const std::shared_ptr<IDocument> active = self.FDocuments ? self.FDocuments->GetActive() : nullptr;
    TDocumentData* data = active ? active->Data() : nullptr;
    return data && self.FHandles->IsLive(data) ? self.MakeHandle(data) : nullptr;
  });
}

TDocumentData* TPluginDocumentBlockFactory::NewDocument(const char16_t* name, int32_t width, int32_t height,
                                                        uint32_t colorFormat) {
  const std::shared_ptr<IPluginHostSession> session = FSession.Get();
  TPluginDocumentCreateInfo info;
  // Without a call nobody would take the new document over.
  if (!session || !FDocumentHelper || !FDocumentHelper->GetCreateInfo(colorFormat, info) ||
      !FDocumentHelper->CheckSizeAndFreeMemory(width, height, info.ColorMode))
    return nullptr;
  const QString fileName = FDocumentHelper->ValidateFileName(name);
  int32_t historyCount = TDocumentData::DefaultHistoryCount;
  if (FPreferences) {
    const TVariantValue value = FPreferences->GetValue(TPreferencesEntry::HistoryCount);
    if (value.IsInteger())
      historyCount = value.AsInteger();
  }
  const QString version =
      FProductInfo ? QStringLiteral("%1.%2").arg(FProductInfo->VersionMajor()).arg(FProductInfo->VersionMinor())
                   : QString();
  auto document = std::make_unique<TDocumentData>(fileName, width, height, DefaultDpi, info.ColorMode,
                                                  session->GetNewUndoEntry(), historyCount, true,
                                                  QStringLiteral("Velmira %1").arg(version));
  TLayerAccess& layers = document->Layer();
  if (info.AddLayer && info.Transparent) {
    const QString layerName = TranslateNumbered(FLocalization.get(), QStringLiteral("Layer %d"),
                                                document->Statistics().PixelLayerCount() + 1);
    layers.NewPixel(layerName, width, height, document->ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0},
                    100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 0);
  } else if (info.AddLayer) {
    const QString background =
        FLocalization ? FLocalization->TranslateText(QStringLiteral("Background")) : QStringLiteral("Background");
    layers.NewBackground(background, NewDocumentPaper, TLayerColor::Default());
  }
  session->AddDetail(TPluginHostApplyDetail::LayerOrderChanged);
  session->AddDetail(TPluginHostApplyDetail::DocumentResized);
  session->AddDetail(TPluginHostApplyDetail::SelectionsChanged);
  TDocumentData* created = document.get();
  session->AddDocumentData(std::move(document));
  FHandles->AddCallDocument(created);
  return created;
}

pPluginDocumentObject TPluginDocumentBlockFactory::CreateNew(const char16_t* name, int32_t width, int32_t height,
                                                             uint32_t colorFormat) {
  return DocumentBlockEntry("CreateNew", pPluginDocumentObject{nullptr}, [&] {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    return self.MakeHandle(self.NewDocument(name, width, height, colorFormat));
  });
}

int32_t TPluginDocumentBlockFactory::GetCount() {
  return DocumentBlockEntry("GetCount", PLUGIN_ERROR, [] {
    const TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    if (!self.FDocuments)
      return 0;
    const std::vector<std::shared_ptr<IDocument>> all = self.FDocuments->GetAll();
    return int32_t(std::count_if(all.begin(), all.end(), [](const auto& d) { return d && d->Data(); }));
  });
}

TPluginSize TPluginDocumentBlockFactory::GetSize(pPluginDocumentObject document) {
  return DocumentHandleEntry("GetSize", TPluginSize{0, 0}, [&] {
    const TDocumentData* data = LiveDocumentBlock().FHandles->Document(document);
    return data ? TPluginSize{data->Width(), data->Height()} : TPluginSize{0, 0};
  });
}

const char16_t* TPluginDocumentBlockFactory::GetFileName(pPluginDocumentObject document) {
  return DocumentHandleEntry("GetFileName", static_cast<const char16_t*>(nullptr), [&]() -> const char16_t* {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    const TDocumentData* data = self.FHandles->Document(document);
    return data && self.FStringBuffer ? self.FStringBuffer->New(data->FileName()) : nullptr;
  });
}

int32_t TPluginDocumentBlockFactory::SetFileName(pPluginDocumentObject document, const char16_t* newFileName) {
  return DocumentHandleEntry("SetFileName", PLUGIN_ERROR, [&] {
    TDocumentData* data = LiveDocumentBlock().FHandles->Document(document);
    QString name;
    if (!data || !newFileName || !ReadPluginText(newFileName, name))
      return PLUGIN_INVALID;
    data->SetFileName(name);
    return PLUGIN_OK;
  });
}

TPluginBool TPluginDocumentBlockFactory::GetModified(pPluginDocumentObject document) {
  return DocumentHandleEntry("GetModified", TPluginBool{PLUGIN_FALSE}, [&] {
    const TDocumentData* data = LiveDocumentBlock().FHandles->Document(document);
    return data && data->Modified() ? PLUGIN_TRUE : PLUGIN_FALSE;
  });
}

int32_t TPluginDocumentBlockFactory::SetModified(pPluginDocumentObject document, TPluginBool newValue) {
  return DocumentHandleEntry("SetModified", PLUGIN_ERROR, [&] {
    TDocumentData* data = LiveDocumentBlock().FHandles->Document(document);
    if (!data)
      return PLUGIN_INVALID;
    data->SetModified(newValue != 0);
    return PLUGIN_OK;
  });
}

TColorRGB8 TPluginDocumentBlockFactory::GetPaperColor(pPluginDocumentObject) {
  return NewDocumentPaper;
}

int32_t TPluginDocumentBlockFactory::SetPaperColor(pPluginDocumentObject, const TColorRGB8*) {
  return PLUGIN_NOT_AVAILABLE;
}

int32_t TPluginDocumentBlockFactory::GetDPI(pPluginDocumentObject document) {
  return DocumentHandleEntry("GetDPI", 0, [&] {
    const TDocumentData* data = LiveDocumentBlock().FHandles->Document(document);
    return data ? data->Dpi() : 0;
  });
}

int32_t TPluginDocumentBlockFactory::SetDPI(pPluginDocumentObject document, int32_t newDPI) {
  return DocumentHandleEntry("SetDPI", PLUGIN_ERROR, [&] {
    TDocumentData* data = LiveDocumentBlock().FHandles->Document(document);
    if (!data)
      return PLUGIN_INVALID;
    data->SetDpi(newDPI <= 0 ? DefaultDpi : std::min(newDPI, MaxDpi));
    return PLUGIN_OK;
  });
}

int32_t TPluginDocumentBlockFactory::InWindow(pPluginDocumentObject document,
                                              const std::function<int32_t(TDocumentData&, IDocument&)>& work) {
  // The documents' windows live on the main thread.
  return TMainThread::SynchronizeResult<int32_t>([&] {
    TDocumentData* data = FHandles->Document(document);
    const std::shared_ptr<IDocument> window = data ? FDocumentHelper->GetDocument(data) : nullptr;
    return window ? work(*data, *window) : PLUGIN_INVALID;
  });
}

int32_t TPluginDocumentBlockFactory::Repaint(pPluginDocumentObject document) {
  return DocumentHandleEntry("Repaint", PLUGIN_ERROR, [&] {
    return LiveDocumentBlock().InWindow(document, [](TDocumentData& data, IDocument& window) {
      window.Update(TRect{0, 0, data.Width(), data.Height()}, TDocumentUpdateOption::Rebuild);
      return PLUGIN_OK;
    });
  });
}

int32_t TPluginDocumentBlockFactory::Close(pPluginDocumentObject document) {
  return DocumentHandleEntry("Close", PLUGIN_ERROR, [&] {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    // The documents' windows live on the main thread.
    return TMainThread::SynchronizeResult<int32_t>([&] {
      TDocumentData* data = self.FHandles->Document(document);
      if (!data)
        return PLUGIN_INVALID;
      // The call's own document is still used by the host after the plug-in returns.
      const std::shared_ptr<IPluginHostSession> session = self.FSession.Get();
      if (session && session->GetDocument() == data)
        return PLUGIN_NOT_AVAILABLE;
      self.FHandles->InvalidateDocument(document);
      const std::shared_ptr<IDocument> window = self.FDocumentHelper->GetDocument(data);
      if (window && self.FDocuments) {
        self.FDocuments->Close(window->ID());
        // Every other handle of the document dies with it; one the user kept open stays live.
        if (!self.FDocumentHelper->GetDocument(data))
          self.FHandles->Forget(data);
      }
      return PLUGIN_OK;
    });
  });
}

int32_t TPluginDocumentBlockFactory::GetIdentID(pPluginDocumentObject document) {
  return DocumentHandleEntry("GetIdentID", PLUGIN_ERROR, [&] {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    const std::shared_ptr<IDocument> window = self.FDocumentHelper->GetDocument(self.FHandles->Document(document));
    return window ? window->ID() : PLUGIN_ERROR;
  });
}

int32_t TPluginDocumentBlockFactory::RepaintEx(pPluginDocumentObject document, const TPluginRect* area,
                                               int32_t options) {
  return DocumentHandleEntry("RepaintEx", PLUGIN_ERROR, [&] {
    return LiveDocumentBlock().InWindow(document, [&](TDocumentData&, IDocument& window) {
      if (options != 0 && options != 1)
        return PLUGIN_NOT_AVAILABLE;
      if (!area)
        return PLUGIN_INVALID;
      window.Update(TRect{area->X1, area->Y1, area->X2, area->Y2},
                    options == 0 ? TDocumentUpdateOption::Repaint : TDocumentUpdateOption::Rebuild);
      return PLUGIN_OK;
    });
  });
}

TPluginRect TPluginDocumentBlockFactory::GetVisibleBounds(pPluginDocumentObject document,
                                                          pPluginLayerObject mapToLayer) {
  return DocumentHandleEntry("GetVisibleBounds", TPluginRect{0, 0, 0, 0}, [&] {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    const TDocumentData* data = self.FHandles->Document(document);
    if (!data)
      return TPluginRect{0, 0, 0, 0};
    const TPixelLayer* layer = self.FLayerHelper ? self.FLayerHelper->GetLayer(mapToLayer) : nullptr;
    if (!layer)
      return TPluginRect{0, 0, data->Width(), data->Height()};
    if (layer->Style() == TLayerStyle::Group)
      return TPluginRect{0, 0, 0, 0};
    return TPluginRect{0, 0, layer->Pixel().Width(), layer->Pixel().Height()};
  });
}

int32_t TPluginDocumentBlockFactory::GetColorAt(pPluginDocumentObject document, TPluginPoint pos, TPluginBool screen,
                                                uint8_t* color) {
  return DocumentHandleEntry("GetColorAt", PLUGIN_ERROR, [&] {
    TPluginDocumentBlockFactory& self = LiveDocumentBlock();
    const TDocumentData* data = self.FHandles->Document(document);
    const std::shared_ptr<IDocument> window = data ? self.FDocumentHelper->GetDocument(data) : nullptr;
    if (!window || !color)
      return PLUGIN_INVALID;
    TPoint point{pos.X, pos.Y};
    if (screen)
      TMainThread::Synchronize([&] { point = window->Convert(point, TDocumentConvertOption::ScreenToDocument); });
    // Outside the canvas nothing is shown, and far-off points would overflow the layer offsets.
    TDocumentColorPickerColor picked;
    if (point.X < 0 || point.Y < 0 || point.X >= data->Width() || point.Y >= data->Height() ||
        !PickDocumentColor(*data, point.X, point.Y, picked))
      return PLUGIN_INVALID;
    WritePluginColor(picked, color);
    return PLUGIN_OK;
  });
}

int32_t TPluginDocumentBlockFactory::GetColorMode(pPluginDocumentObject document) {
  return DocumentHandleEntry("GetColorMode", 0, [&] {
    const TDocumentData* data = LiveDocumentBlock().FHandles->Document(document);
    if (!data)
      return 0;
    return data->Mode() == TZTKColorMode::RGB8 ? 1 : data->Mode() == TZTKColorMode::RGB16 ? 2 : 0;
  });
}
