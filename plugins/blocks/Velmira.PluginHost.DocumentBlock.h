#pragma once
// The document block (id 1007): plug-ins list the open documents, take the active one or
// create one, and read and change a document through the handle each of these hands out.
// Repainting and closing run on the main thread.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/blocks/Velmira.PluginHost.BlockSession.h"
#include "plugins/velmira_plugin.h"

#include <functional>
#include <memory>
#include <vector>

class IDocument;
class IDocuments;
class ILocalization;
class IPluginDocumentBlockHelper;
class IPluginHostStringBuffer;
class IPluginLayerBlockHelper;
class IPreferences;
class IProductInfo;
class TDocumentData;
class TPluginHostHandles;

class TPluginDocumentBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginHostStringBuffer, IDocuments, ILocalization, IPreferences, IProductInfo,
                         IPluginDocumentBlockHelper, IPluginLayerBlockHelper, TPluginHostHandles>;
  TPluginDocumentBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                              std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                              std::shared_ptr<IPreferences> preferences, std::shared_ptr<IProductInfo> productInfo,
                              std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
                              std::shared_ptr<IPluginLayerBlockHelper> layerHelper,
                              std::shared_ptr<TPluginHostHandles> handles);
  ~TPluginDocumentBlockFactory() override;

  // Keeps the session and takes the open documents and the call's own as the live ones.
  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Frees every handle of the call and drops the session.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_DOCUMENT; }
  void* BlockPtr() override { return &FBlock; }

  TPluginDocumentBlock& Block() { return FBlock; }
  // A handle record with every entry filled and ID 0.
  static TPluginDocumentObject Prototype();

private:
  void Fill();
  // The open documents as the documents service lists them now; the live ones follow them.
  std::vector<TDocumentData*> OpenDocuments();
  pPluginDocumentObject MakeHandle(TDocumentData* document);
  // On the main thread: work on the live document and its window; -2 without either.
  int32_t InWindow(pPluginDocumentObject document, const std::function<int32_t(TDocumentData&, IDocument&)>& work);
  TDocumentData* NewDocument(const char16_t* name, int32_t width, int32_t height, uint32_t colorFormat);

  static pPluginDocumentObject Get(int32_t index);
  static pPluginDocumentObject GetActive();
  static pPluginDocumentObject CreateNew(const char16_t* name, int32_t width, int32_t height, uint32_t colorFormat);
  static int32_t GetCount();

  static TPluginSize GetSize(pPluginDocumentObject document);
  static const char16_t* GetFileName(pPluginDocumentObject document);
  static int32_t SetFileName(pPluginDocumentObject document, const char16_t* newFileName);
  static TPluginBool GetModified(pPluginDocumentObject document);
  static int32_t SetModified(pPluginDocumentObject document, TPluginBool newValue);
  static TColorRGB8 GetPaperColor(pPluginDocumentObject document);
  static int32_t SetPaperColor(pPluginDocumentObject document, const TColorRGB8* newColor);
  static int32_t GetDPI(pPluginDocumentObject document);
  static int32_t SetDPI(pPluginDocumentObject document, int32_t newDPI);
  static int32_t Repaint(pPluginDocumentObject document);
  static int32_t Close(pPluginDocumentObject document);
  static int32_t GetIdentID(pPluginDocumentObject document);
  static int32_t RepaintEx(pPluginDocumentObject document, const TPluginRect* area, int32_t options);
  static TPluginRect GetVisibleBounds(pPluginDocumentObject document, pPluginLayerObject mapToLayer);
  static int32_t GetColorAt(pPluginDocumentObject document, TPluginPoint pos, TPluginBool screen, uint8_t* color);
  static int32_t GetColorMode(pPluginDocumentObject document);

  alignas(8) TPluginDocumentBlock FBlock{};
  TPluginBlockSession FSession;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IProductInfo> FProductInfo;
  std::shared_ptr<IPluginDocumentBlockHelper> FDocumentHelper;
  std::shared_ptr<IPluginLayerBlockHelper> FLayerHelper;
  std::shared_ptr<TPluginHostHandles> FHandles;
};
