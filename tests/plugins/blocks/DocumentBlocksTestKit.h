#pragma once
// The document, layer, selection, selection channel, guides and Exif blocks over real
// documents: a documents service that owns its documents and frees them when closed, windows
// that record their repaints, a check with limits and a fonts list the tests choose.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.h"
#include "plugins/blocks/Velmira.PluginHost.ExifBlock.h"
#include "plugins/blocks/Velmira.PluginHost.GuidesBlock.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionBlock.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.h"
#include "tests/plugins/PluginHostTestKit.h"
#include "tests/plugins/TestPlugin.DocScenario.h"

#include <QFile>
#include <QStringList>

#include <limits>
#include <map>

class TTestWindow : public IDocument {
public:
  TTestWindow(int32_t id, TDocumentData& data) : FID(id), FData(data) {}
  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return &FData; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect& area, TDocumentUpdateOption option) override {
    Updates.push_back({area, option});
  }
  // The screen shows the document moved by ScreenOffset.
  TPoint Convert(TPoint point, TDocumentConvertOption option) override {
    if (option == TDocumentConvertOption::ScreenToDocument)
      return TPoint{point.X - ScreenOffset.X, point.Y - ScreenOffset.Y};
    return point;
  }

  std::vector<std::pair<TRect, TDocumentUpdateOption>> Updates;
  TPoint ScreenOffset{0, 0};

private:
  int32_t FID;
  TDocumentData& FData;
};

// Owns the open documents; closing one frees it, so that a handle used afterwards would read
// freed memory unless the blocks refuse it.
class TTestDocuments : public IDocuments {
public:
  TTestWindow& Open(int32_t id, std::unique_ptr<TDocumentData> data) {
    auto window = std::make_shared<TTestWindow>(id, *data);
    FData[id] = std::move(data);
    FWindows[id] = window;
    if (FActive == NoDocumentID)
      FActive = id;
    return *window;
  }
  void SetActive(int32_t id) { FActive = id; }

  std::shared_ptr<IDocument> Get(int32_t id) override {
    const auto found = FWindows.find(id);
    return found != FWindows.end() ? found->second : nullptr;
  }
  std::shared_ptr<IDocument> GetActive() override { return Get(FActive); }
  std::vector<std::shared_ptr<IDocument>> GetAll() override {
    std::vector<std::shared_ptr<IDocument>> all;
    for (const auto& [id, window] : FWindows)
      all.push_back(window);
    return all;
  }
  void Update(int32_t) override {}
  bool Close(int32_t id) override {
    if (!FWindows.erase(id))
      return false;
    FData.erase(id);
    ++CloseCount;
    return true;
  }

  int32_t CloseCount = 0;

private:
  std::map<int32_t, std::shared_ptr<TTestWindow>> FWindows;
  std::map<int32_t, std::unique_ptr<TDocumentData>> FData;
  int32_t FActive = NoDocumentID;
};

class TDocumentBlocksTest : public TPluginHostTest {
protected:
  TDocumentBlocksTest() {
    FPreferences->SetValue(TPreferencesEntry::HistoryCount, TVariantValue(int32_t(20)));
  }

  // The six blocks in the order the program registers them.
  std::vector<std::shared_ptr<IPluginHostBlock>> Blocks() {
    return {FDocumentBlock, FLayerBlock, FGuidesBlock, FSelectionBlock, FChannelBlock, FExifBlock};
  }

  // A document of the size and mode with a white background.
  static std::unique_ptr<TDocumentData> NewDocument(int32_t width, int32_t height,
                                                    TZTKColorMode mode = TZTKColorMode::RGB8) {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("test.vmd"), width, height, 150, mode, false,
                                                QStringLiteral("Velmira 7.0"));
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    return data;
  }

  // Opens a document under id with a window.
  TDocumentData& Open(int32_t id, int32_t width = 200, int32_t height = 100,
                      TZTKColorMode mode = TZTKColorMode::RGB8) {
    return *FDocuments->Open(id, NewDocument(width, height, mode)).Data();
  }

  // Starts a call on `document` (null for none), as a filter run with undo.
  void Call(TDocumentData* document, TPluginHostApplyOptions options = {TPluginHostApplyOption::CreateUndo}) {
    FSession->Setup(TPluginHostCall{"tpd.filter", QStringLiteral("Doc filter"), {}, QStringLiteral("New"), options,
                                    document});
    for (const auto& block : Blocks())
      block->Initialize(FSession);
    FUndo->BeginAdd(document);
  }
  void EndCall(bool success = true) {
    FUndo->BeginEnd(success);
    for (const auto& block : Blocks())
      block->Clear();
    FSession->Clear();
  }

  // Document A (id 11, 200 x 100, RGB8): background, pixel layer P of 200 x 100 at (100, 50)
  // with opacity 30 % in mode Glow, group G and text layer T; document B (id 12, 50 x 40,
  // RGB16): background and a group.
  void OpenScenarioDocuments() {
    TDocumentData& a = Open(11);
    TLayerAccess& layers = a.Layer();
    layers.NewPixel(QStringLiteral("P"), 200, 100, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 255, 255}, 30,
                    TLayerColor::Default(), TZTKBlendMode::Glow, false, -1);
    layers.GetLayer(1)->SetLocation(TFloatRect{100, 50, 300, 150});
    layers.NewGroup(QStringLiteral("G"), TLayerColor::Default(), false, -1);
    layers.NewText(QStringLiteral("T"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    TDocumentData& b = Open(12, 50, 40, TZTKColorMode::RGB16);
    b.Layer().NewGroup(QStringLiteral("GB"), TLayerColor::Default(), false, -1);
  }
  TDocumentData& A() { return *FDocuments->Get(11)->Data(); }
  TDocumentData& B() { return *FDocuments->Get(12)->Data(); }

  // Runs tp_doc's scenario as a filter on A with undo and answers its results.
  std::vector<int32_t> RunScenario(int32_t kind) {
    TPluginHost& host = Host(Blocks());
    host.Initialize();
    host.GetInterface()->Blocks().Add(TP_DOC_SCENARIO_BLOCK, &FDocScenario);
    host.RegisterPlugins(CacheFile(), {{TestPlugin("tp_doc"), true}});
    FDocScenario.Kind = kind;
    const TPluginHostApplyResult result =
        host.ApplyFilter(&A(), "tpd.filter", TPluginHostApplyOptions{TPluginHostApplyOption::CreateUndo});
    EXPECT_TRUE(result.Result);
    FDetails = result.Details;
    return {FDocScenario.Results, FDocScenario.Results + FDocScenario.Count};
  }

  struct TExpected {
    const char* What;
    int32_t Value;
  };
  static void ExpectResults(const std::vector<int32_t>& results, const std::vector<TExpected>& table) {
    ASSERT_EQ(results.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
      EXPECT_EQ(results[i], table[i].Value) << "#" << i << " " << table[i].What;
  }

  // A file of the test's folder holding bytes.
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = FDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  TPluginDocumentBlock& Documents() { return FDocumentBlock->Block(); }
  TPluginLayerBlock& Layers() { return FLayerBlock->Block(); }
  TPluginSelectionBlock& Selection() { return FSelectionBlock->Block(); }
  TPluginSelectionChannelBlock& Channels() { return FChannelBlock->Block(); }
  TPluginGuidesBlock& Guides() { return FGuidesBlock->Block(); }
  TPluginExifBlock& Exif() { return FExifBlock->Block(); }


  TDocScenario FDocScenario{};
  TPluginHostApplyDetails FDetails;
  std::shared_ptr<TTestDocuments> FDocuments = std::make_shared<TTestDocuments>();
  std::shared_ptr<TPluginHostHandles> FHandles = std::make_shared<TPluginHostHandles>();
  std::shared_ptr<TPluginDocumentBlockHelper> FDocumentHelper =
      std::make_shared<TPluginDocumentBlockHelper>(FDocuments, FLocalization, FCheck, FHandles);
  std::shared_ptr<TPluginLayerBlockHelper> FLayerHelper =
      std::make_shared<TPluginLayerBlockHelper>(FLocalization, FUndo, FSession, FHandles);
  std::shared_ptr<TPluginSelectionChannelBlockHelper> FChannelHelper =
      std::make_shared<TPluginSelectionChannelBlockHelper>(FLocalization, FCheck, FHandles);
  std::shared_ptr<TPluginDocumentBlockFactory> FDocumentBlock = std::make_shared<TPluginDocumentBlockFactory>(
      FStrings, FDocuments, FLocalization, FPreferences, FProduct, FDocumentHelper, FLayerHelper, FHandles);
  std::shared_ptr<TPluginHostLayerBlockFactory> FLayerBlock = std::make_shared<TPluginHostLayerBlockFactory>(
      FDocuments, FDocumentHelper, FLayerHelper, FFonts, FStrings, FSession, FHandles);
  std::shared_ptr<TPluginGuidesBlockFactory> FGuidesBlock = std::make_shared<TPluginGuidesBlockFactory>(FDocumentHelper);
  std::shared_ptr<TPluginSelectionBlockFactory> FSelectionBlock =
      std::make_shared<TPluginSelectionBlockFactory>(FDocumentHelper, FLayerHelper, FUndo, FCheck);
  std::shared_ptr<TPluginHostSelectionChannelBlockFactory> FChannelBlock =
      std::make_shared<TPluginHostSelectionChannelBlockFactory>(FChannelHelper, FDocumentHelper, FStrings, FHandles);
  std::shared_ptr<TPluginExifBlockFactory> FExifBlock = std::make_shared<TPluginExifBlockFactory>(FDocumentHelper);
};
