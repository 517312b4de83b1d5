// What checking a plug-in's handle costs: the layer handle's GetOpacity and the document
// block's GetCount through their entries, against the C++ work each wraps plus one
// std::unordered_set lookup of the handle; and Get and GetActive over a document of 1,000
// layers, against reading the layer directly.

#include "bench/ZTK.BenchEngine.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.Composite.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <unordered_set>

namespace {

// Puts a price on the handle check in plug-in entries by timing each checked call beside plain C++
// that does comparable work. One TBenchCall, built on first use by Call(), is shared by the
// benchmarks: a document behind a single window, the document and layer blocks over it, and the
// session that makes a plug-in call look active. Handles go from the document block into the layer
// block, so both are built on the same handle store. The call is left begun between benchmarks,
// and those that issue handles in bulk end and begin it again through IssueHandles.
constexpr int32_t LayerCount = 1000;

class TBenchWindow : public IDocument {
public:
  explicit TBenchWindow(TDocumentData& data) : FData(data) {}
  int32_t ID() const override { return 1; }
  TDocumentData* Data() const override { return &FData; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }

private:
  // Held by reference, so the document data must outlive the window; TBenchCall ensures this by
  // declaring Data ahead of Documents, since members are destroyed in reverse order.
  TDocumentData& FData;
};

class TBenchDocuments : public IDocuments {
public:
  explicit TBenchDocuments(TDocumentData& data) : FWindow(std::make_shared<TBenchWindow>(data)) {}
  // The id must agree with TBenchWindow::ID, which answers 1; other ids yield an empty pointer.
  std::shared_ptr<IDocument> Get(int32_t id) override { return id == 1 ? FWindow : nullptr; }
  std::shared_ptr<IDocument> GetActive() override { return FWindow; }
  // Builds a new vector and copies a shared pointer on each call, a cost that belongs to counting
  // the windows.
  std::vector<std::shared_ptr<IDocument>> GetAll() override { return {FWindow}; }
  void Update(int32_t) override {}

private:
  std::shared_ptr<IDocument> FWindow;
};

// A document of 1,000 small layers in a running plug-in call with the document and layer blocks.
struct TBenchCall {
  std::unique_ptr<TDocumentData> Data;
  std::shared_ptr<TBenchDocuments> Documents;
  std::shared_ptr<TPluginHostSession> Session = std::make_shared<TPluginHostSession>();
  // The initializer reads Session, so Session has to stay declared above this member.
  std::shared_ptr<TPluginHostUndo> Undo = std::make_shared<TPluginHostUndo>(Session);
  std::shared_ptr<TPluginHostStringBuffer> Strings = std::make_shared<TPluginHostStringBuffer>();
  std::shared_ptr<TPluginHostHandles> Handles = std::make_shared<TPluginHostHandles>();
  std::shared_ptr<TPluginDocumentBlockHelper> DocumentHelper;
  std::shared_ptr<TPluginLayerBlockHelper> LayerHelper;
  std::shared_ptr<TPluginDocumentBlockFactory> DocumentBlock;
  std::shared_ptr<TPluginHostLayerBlockFactory> LayerBlock;

  TBenchCall() {
    // Data is made in the constructor body and not in a member initializer because initializers
    // run first, which would create the document ahead of these two calls.
    BenchEngine();
    InitCompositeTables();
    Data = std::make_unique<TDocumentData>(QStringLiteral("bench"), 64, 64, 72, TZTKColorMode::RGB8, false,
                                           QStringLiteral("Velmira"));
    for (int32_t i = 0; i < LayerCount; ++i)
      Data->Layer().NewPixel(QStringLiteral("L"), 4, 4, TZTKColorFormat::RGBA8, TColorRGBA8{}, 50,
                             TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    Documents = std::make_shared<TBenchDocuments>(*Data);
    DocumentHelper = std::make_shared<TPluginDocumentBlockHelper>(Documents, nullptr, nullptr, Handles);
    LayerHelper = std::make_shared<TPluginLayerBlockHelper>(nullptr, Undo, Session, Handles);
    DocumentBlock = std::make_shared<TPluginDocumentBlockFactory>(Strings, Documents, nullptr, nullptr, nullptr,
                                                                  DocumentHelper, LayerHelper, Handles);
    LayerBlock = std::make_shared<TPluginHostLayerBlockFactory>(Documents, DocumentHelper, LayerHelper, nullptr,
                                                                Strings, Session, Handles);
    Begin();
  }
  ~TBenchCall() { End(); }

  // The session is set up first because both blocks are initialized from it. It receives a raw
  // pointer to Data, which therefore has to live until End.
  void Begin() {
    Session->Setup(TPluginHostCall{"bench", {}, {}, {}, {}, Data.get()});
    DocumentBlock->Initialize(Session);
    LayerBlock->Initialize(Session);
  }
  // Undoes Begin in reverse order, so that the session is cleared last, after the blocks that were
  // initialized with it.
  void End() {
    LayerBlock->Clear();
    DocumentBlock->Clear();
    Session->Clear();
  }
};

TBenchCall& Call() {
  // Built once, on the first call. The benchmarks call this ahead of their timing loops, so
  // creating the 1,000 layers is not timed.
  static TBenchCall call;
  return call;
}

void BM_LayerGetOpacity_Validated(benchmark::State& state) {
  TBenchCall& call = Call();
  // Both handles are fetched anew on each run, because IssueHandles may have ended the call that
  // earlier handles belonged to. Fetching them ahead of the loop leaves just the GetOpacity entry
  // in the timing.
  pPluginDocumentObject document = call.DocumentBlock->Block().GetActive();
  pPluginLayerObject layer = call.LayerBlock->Block().Get(document, LayerCount - 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(layer->GetOpacity(layer));
}
BENCHMARK(BM_LayerGetOpacity_Validated);

void BM_LayerGetOpacity_DirectPlusLookup(benchmark::State& state) {
  TBenchCall& call = Call();
  TPixelLayer* layer = call.Data->Layer().GetLayer(LayerCount - 1);
  // Holds 64 separately allocated addresses, so that the lookup runs in a filled set. The handle
  // is taken from the set itself, so the search succeeds.
  std::unordered_set<const void*> issued;
  for (int i = 0; i < 64; ++i)
    issued.insert(new int(i));
  const void* handle = *issued.begin();
  for (auto _ : state) {
    benchmark::DoNotOptimize(issued.find(handle));
    // Scales a percentage to a byte: an opacity of 100 becomes 255 and 20 becomes 51.
    benchmark::DoNotOptimize(uint8_t(RoundToInt32(layer->Opacity() * 2.55)));
  }
  // The set stores bare addresses and owns nothing, so the integers are deleted by hand.
  for (const void* p : issued)
    delete static_cast<const int*>(p);
}
BENCHMARK(BM_LayerGetOpacity_DirectPlusLookup);

void BM_DocumentGetCount_Validated(benchmark::State& state) {
  TBenchCall& call = Call();
  for (auto _ : state)
    benchmark::DoNotOptimize(call.DocumentBlock->Block().GetCount());
}
BENCHMARK(BM_DocumentGetCount_Validated);

// The count GetCount wraps: the windows the documents service lists that hold a document. The
// block reaches the service through IDocuments, implemented in another library; hiding the
// bench's own service behind the interface keeps the compiler from inlining it here.
void BM_DocumentGetCount_DirectPlusLookup(benchmark::State& state) {
  TBenchCall& call = Call();
  std::unordered_set<const void*> issued{call.Data.get()};
  IDocuments* documents = call.Documents.get();
  benchmark::DoNotOptimize(documents);
  for (auto _ : state) {
    benchmark::DoNotOptimize(issued.find(call.Data.get()));
    const std::vector<std::shared_ptr<IDocument>> all = documents->GetAll();
    // With the one bench window, which has data, the count is 1.
    benchmark::DoNotOptimize(std::count_if(all.begin(), all.end(), [](const auto& d) { return d && d->Data(); }));
  }
}
BENCHMARK(BM_DocumentGetCount_DirectPlusLookup);

// Every Get issues a record; the records are freed, as at the end of a call, every 4096 calls.
template <class TIssue>
void IssueHandles(benchmark::State& state, TIssue&& issue) {
  TBenchCall& call = Call();
  int32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(issue(call, n));
    // Restarting the call is kept out of the timing. Setting n back to 0 matters as much: it tells
    // the issue functions to fetch a new document handle, since the old one ended with the call.
    if (++n == 4096) {
      state.PauseTiming();
      call.End();
      call.Begin();
      n = 0;
      state.ResumeTiming();
    }
  }
}

void BM_LayerGet_1000Layers(benchmark::State& state) {
  IssueHandles(state, [](TBenchCall& call, int32_t n) {
    // Static so that the handle survives from one invocation to the next. It is renewed when n is
    // 0, which happens at the start of each run and after each restart of the call.
    static pPluginDocumentObject document = nullptr;
    if (n == 0)
      document = call.DocumentBlock->Block().GetActive();
    // Because 7 and 1,000 share no factor, the index visits all 1,000 layers before it repeats: 0,
    // 7, 14, up to 994, then 1, 8 and so on.
    return call.LayerBlock->Block().Get(document, (n * 7) % LayerCount);
  });
}
BENCHMARK(BM_LayerGet_1000Layers);

void BM_LayerGetActive_1000Layers(benchmark::State& state) {
  IssueHandles(state, [](TBenchCall& call, int32_t n) {
    static pPluginDocumentObject document = nullptr;
    if (n == 0)
      document = call.DocumentBlock->Block().GetActive();
    // Here n serves just to renew the document handle; the request is the same each time.
    return call.LayerBlock->Block().GetActive(document);
  });
}
BENCHMARK(BM_LayerGetActive_1000Layers);

void BM_LayerGet_Direct(benchmark::State& state) {
  TBenchCall& call = Call();
  int32_t n = 0;
  // Uses the same stride of 7 as the checked Get, so the access pattern matches. No handles are
  // issued, so no restart of the call is needed.
  for (auto _ : state)
    benchmark::DoNotOptimize(call.Data->Layer().GetLayer((++n * 7) % LayerCount));
}
BENCHMARK(BM_LayerGet_Direct);

}  // namespace
