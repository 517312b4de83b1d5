#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.h"

#include "engine/ZTK.ThreadPool.h"
#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <cfenv>
#include <mutex>
#include <set>
#include <stdexcept>

namespace {

using TBytes = std::vector<uint8_t>;

// What the callbacks saw, guarded for the parallel walks.
struct TSeen {
  std::mutex Lock;
  std::vector<TPluginRect> Clips;
  std::vector<int32_t> Formats;
  std::vector<void*> Data;
  std::set<uint32_t> Threads;
  TPluginAreaIteratorBlock* Block = nullptr;
  int32_t ProgressSteps = 0;
  int32_t FailAt = -1;
  bool ExceptionsMasked = true;
};

void Record(TPluginRect r, uint8_t*, int32_t c, void* d) {
  auto* seen = static_cast<TSeen*>(d);
  std::lock_guard lock(seen->Lock);
  seen->Clips.push_back(r);
  seen->Formats.push_back(c);
  if (seen->ProgressSteps > 0) {
    --seen->ProgressSteps;
    seen->Block->UpdateProgressBar();
  }
  if (seen->FailAt == int32_t(seen->Clips.size()))
    throw std::runtime_error("callback failed");
  seen->ExceptionsMasked = seen->ExceptionsMasked && fegetexcept() == 0;
}

void RecordThread(TPluginRect, uint8_t*, int32_t, void* d) {
  const auto* record = static_cast<const TPluginIteratorThread*>(d);
  auto* seen = static_cast<TSeen*>(record->Data);
  std::lock_guard lock(seen->Lock);
  seen->Data.push_back(record->Data);
  seen->Threads.insert(record->ThreadID);
}

// Inverts the colour channels of RGBA8 clips (C 3) and every channel of 3-byte ones.
void Invert(TPluginRect r, uint8_t* b, int32_t c, void*) {
  const std::size_t bpp = c == 3 ? 4 : 3;
  const std::size_t pixels = std::size_t(r.X2 - r.X1) * std::size_t(r.Y2 - r.Y1);
  for (std::size_t i = 0; i < pixels * bpp; ++i)
    if (bpp == 3 || i % 4 != 3)
      b[i] = uint8_t(255 - b[i]);
}

// Inverts and asks the main thread for something, as a callback that updates its dialog does.
void InvertAskingTheMainThread(TPluginRect r, uint8_t* b, int32_t c, void* d) {
  Invert(r, b, c, d);
  bool onMain = false;
  TMainThread::Synchronize([&] { onMain = TMainThread::IsMainThread(); });
  if (onMain)
    static_cast<std::atomic<int32_t>*>(d)->fetch_add(1);
}

// The bytes of RGBA8 pixels with their colour channels inverted.
TBytes Inverted(TBytes bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (i % 4 != 3)
      bytes[i] = uint8_t(255 - bytes[i]);
  return bytes;
}

}  // namespace

using PluginAreaIteratorBlock = TPixelBlocksTest;

TEST_F(PluginAreaIteratorBlock, RefusesUnknownLayersAndMissingCallbacks) {
  TDocumentData& document = OpenPatterned(30, 30);
  Begin(&document);
  TSeen seen;
  EXPECT_EQ(Iterator().ProcessNoSel(nullptr, 0x2, &Record, &seen), -2);
  EXPECT_EQ(Iterator().ProcessWithSel(reinterpret_cast<pPluginLayerObject>(&seen), 0x2, &Record, &seen), -2);
  EXPECT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x2, nullptr, &seen), -2);
  EXPECT_EQ(FProgress->ShowCount, 0);
  EXPECT_TRUE(seen.Clips.empty());
  EXPECT_EQ(Iterator().GetMaxThreads(), TZTKThreadPool::Instance().WorkerCount());
  EXPECT_EQ(Iterator().LockUnLockData(PLUGIN_TRUE), -1);
  const auto lines = FLog.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Msg, QStringLiteral("{TPluginAreaIteratorBlock} LockUnlockData (Deprecated)"));
  End();
}

TEST_F(PluginAreaIteratorBlock, ClipsComeRowByRowInTheLayersFormat) {
  TDocumentData& document = OpenPatterned(300, 200);
  Begin(&document);
  TSeen seen;
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x2, &Record, &seen), 0);
  const std::vector<std::array<int32_t, 4>> expected{{0, 0, 128, 128},     {128, 0, 256, 128},
                                                     {256, 0, 300, 128},   {0, 128, 128, 200},
                                                     {128, 128, 256, 200}, {256, 128, 300, 200}};
  ASSERT_EQ(seen.Clips.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TPluginRect& r = seen.Clips[i];
    EXPECT_EQ((std::array<int32_t, 4>{r.X1, r.Y1, r.X2, r.Y2}), expected[i]) << i;
    EXPECT_EQ(seen.Formats[i], 3);
  }
  EXPECT_TRUE(seen.ExceptionsMasked);
  EXPECT_EQ(FProgress->ShowCount, 1);
  EXPECT_FALSE(FProgress->Visible());
  End();
}

TEST_F(PluginAreaIteratorBlock, ColourClipsPrecedeImpastoClips) {
  TDocumentData& document = OpenPatterned(200, 100);
  document.Layer().GetLayer(1)->AddImpasto();
  Begin(&document);
  TSeen seen;
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x6, &Record, &seen), 0);
  EXPECT_EQ(seen.Formats, (std::vector<int32_t>{3, 3, 4, 4}));
  End();
}

TEST_F(PluginAreaIteratorBlock, OptionsChooseWritingAndUndo) {
  TDocumentData& document = OpenPatterned(100, 100);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x12, &Invert, nullptr), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), before) << "no write";
  EXPECT_NE(Recorded(layer), nullptr);
  EXPECT_TRUE(FSession->GetDetails().Contains(TPluginHostApplyDetail::LayerChanged));
  End();
  Begin(&document);
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x42, &Invert, nullptr), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), Inverted(before));
  EXPECT_EQ(Recorded(layer), nullptr);
  EXPECT_FALSE(FSession->GetDetails().Contains(TPluginHostApplyDetail::UndoChanged));
  End();
  // Reading the state before the filter when nothing is recorded reads the layer itself.
  Begin(&document);
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x140, &Invert, nullptr), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  End();
}

TEST_F(PluginAreaIteratorBlock, InvertIsOneUndoStepInsideTheSelection) {
  TDocumentData& document = OpenPatterned(150, 140);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  const TPluginRect selected{10, 20, 140, 90};
  ASSERT_EQ(Selection().CreateNew(ActiveDocument(), &selected, 255), 0);
  End();
  Begin(&document);
  ASSERT_EQ(Iterator().ProcessWithSel(LayerHandle(1), 0x2, &Invert, nullptr), 0);
  for (int32_t y : {0, 19, 20, 50, 89, 90, 139})
    for (int32_t x : {0, 9, 10, 70, 139, 140, 149}) {
      const bool inside = x >= 10 && x < 140 && y >= 20 && y < 90;
      TBytes expected(4);
      for (int32_t c = 0; c < 4; ++c)
        expected[std::size_t(c)] = inside && c < 3 ? uint8_t(255 - Pattern(x, y, c)) : Pattern(x, y, c);
      EXPECT_EQ(Pixel(layer->Pixel(), x, y), expected) << x << "," << y;
    }
  End();
  ASSERT_TRUE(UndoOnce(document));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
}

TEST_F(PluginAreaIteratorBlock, WithoutASelectionTheWholeLayerChanges) {
  TDocumentData& document = OpenPatterned(100, 60);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document, {TPluginHostApplyOption::CreateUndo, TPluginHostApplyOption::ApplySelection});
  ASSERT_EQ(Iterator().ProcessWithSel(LayerHandle(1), 0x2, &Invert, nullptr), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), Inverted(before));
  EXPECT_TRUE(FSession->GetDetails().Contains(TPluginHostApplyDetail::SelectionApplied));
  End();
}

TEST_F(PluginAreaIteratorBlock, ThreadRecordCarriesTheData) {
  TDocumentData& document = OpenPatterned(200, 200);
  Begin(&document);
  TSeen seen;
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x402, &RecordThread, &seen), 0);
  ASSERT_EQ(seen.Data.size(), 4u);
  for (void* data : seen.Data)
    EXPECT_EQ(data, &seen);
  EXPECT_EQ(seen.Threads.size(), 1u);
  End();
}

TEST_F(PluginAreaIteratorBlock, ProgressFollowsTheStepsOfThePlugin) {
  TDocumentData& document = OpenPatterned(1280, 512);
  Begin(&document);
  TSeen seen;
  seen.Block = &Iterator();
  seen.ProgressSteps = 10;
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x2, &Record, &seen), 0);
  EXPECT_EQ(seen.Clips.size(), 40u);
  EXPECT_EQ(FProgress->LastStep.load(), 25);
  EXPECT_EQ(FProgress->Steps, 100);
  EXPECT_EQ(FProgress->HideCount, 1);
  FProgress->LastStep = -1;
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x202, &Record, &seen), 0);
  EXPECT_EQ(FProgress->ShowCount, 1) << "no window with 0x200";
  End();
}

TEST_F(PluginAreaIteratorBlock, AFailingCallbackEndsTheWalk) {
  TDocumentData& document = OpenPatterned(300, 300);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  TSeen seen;
  seen.FailAt = 2;
  EXPECT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x2, &Record, &seen), -1);
  EXPECT_EQ(seen.Clips.size(), 2u);
  EXPECT_FALSE(FProgress->Visible());
  // Neither the failed clip nor the ones after it were written.
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  End();
}

TEST_F(PluginAreaIteratorBlock, RenderingTooLargeForMemoryIsRefused) {
  TDocumentData& document = OpenPatterned(100, 100);
  Begin(&document);
  TSeen seen;
  FCheck->MemoryLimit = 1000;
  EXPECT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x80, &Record, &seen), -1);
  EXPECT_TRUE(seen.Clips.empty());
  FCheck->MemoryLimit = std::numeric_limits<int64_t>::max();
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x80, &Record, &seen), 0);
  EXPECT_EQ(seen.Formats, std::vector<int32_t>{3});
  End();
}

TEST_F(PluginAreaIteratorBlock, GarbageLayersAndOptionsAreAnswered) {
  TDocumentData& document = OpenPatterned(70, 70);
  Begin(&document);
  pPluginLayerObject stale = LayerHandle(1);
  End();
  Begin(&document);
  TSeen seen;
  std::vector<uint8_t> pluginMemory(4096, 0x5A);
  for (void* handle : std::initializer_list<void*>{nullptr, stale, pluginMemory.data(), ActiveDocument(),
                                                   reinterpret_cast<void*>(uintptr_t(0xFFFFFFFFFFFFFFF0))}) {
    EXPECT_EQ(Iterator().ProcessNoSel(static_cast<pPluginLayerObject>(handle), 0xFFFFFFFF, &Record, &seen), -2);
    EXPECT_EQ(Iterator().ProcessWithSel(static_cast<pPluginLayerObject>(handle), 0x2, &Record, &seen), -2);
  }
  EXPECT_TRUE(seen.Clips.empty());
  // Every option bit at once: parallel, both sources, neither read nor write, no undo, from
  // the rendering, thread records.
  EXPECT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0xFFFFFFFF, &RecordThread, &seen), 0);
  EXPECT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0, &Record, &seen), 0);
  EXPECT_EQ(Iterator().UpdateProgressBar(), 0);
  End();
}

using PluginAreaIteratorBlockStress = TPixelBlocksTest;

TEST_F(PluginAreaIteratorBlockStress, ParallelInvertRoundTrips) {
  TDocumentData& document = OpenPatterned(1000, 700);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x3, &Invert, nullptr), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), Inverted(before));
  TSeen seen;
  seen.Block = &Iterator();
  seen.ProgressSteps = 1000;
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x13, &Record, &seen), 0);
  EXPECT_EQ(seen.Clips.size(), 48u);
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x403, &RecordThread, &seen), 0);
  EXPECT_EQ(seen.Data.size(), 48u);
  EXPECT_LE(seen.Threads.size(), std::size_t(Iterator().GetMaxThreads()) + 1);
  End();
  ASSERT_TRUE(UndoOnce(document));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  TMainThread::CheckSynchronize();
}

TEST_F(PluginAreaIteratorBlockStress, CallbacksOnWorkersReachTheMainThread) {
  TDocumentData& document = OpenPatterned(700, 500);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  std::atomic<int32_t> served{0};
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x3, &InvertAskingTheMainThread, &served), 0);
  EXPECT_EQ(served.load(), 24);
  EXPECT_EQ(Bytes(layer->Pixel()), Inverted(before));
  End();
}

TEST_F(PluginAreaIteratorBlockStress, AFailingCallbackOnAWorkerCancelsTheRest) {
  TDocumentData& document = OpenPatterned(1000, 1000);
  Begin(&document);
  TSeen seen;
  seen.FailAt = 3;
  EXPECT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x3, &Record, &seen), -1);
  EXPECT_LT(seen.Clips.size(), 64u);
  EXPECT_FALSE(FProgress->Visible());
  End();
}
