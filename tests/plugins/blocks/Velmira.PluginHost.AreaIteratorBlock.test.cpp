/*
 * Walks the layers of real documents through plug-in callbacks, one clip at a time, and checks
 * what the option bits do to pixels, undo, progress and the returned code. The callbacks either
 * note what they were handed or change colour bytes by a rule that cancels itself when applied
 * twice, so the expected pixels can be computed. A run goes from Begin, through a handle asked for
 * inside that call, to the walk and End. Session details are read before End clears them, and undo
 * is tried after End has closed the history entry. Walks on workers share their results through a
 * mutex or atomics.
 */
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.h"

#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"
#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <atomic>
#include <cfenv>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using TBytes = std::vector<uint8_t>;

// What the callbacks saw, guarded for the parallel walks.
struct TSeen {
  // Guards the other members while callbacks run on several workers; the tests read them without
  // it once the walk has returned.
  std::mutex Lock;
  std::vector<TPluginRect> Clips;
  std::vector<int32_t> Formats;
  std::vector<void*> Data;
  std::set<uint32_t> Threads;
  TPluginAreaIteratorBlock* Block = nullptr;
  // How many more callbacks will advance the progress bar; Record counts it down to 0.
  int32_t ProgressSteps = 0;
  // The number of the clip, counted from 1, at which Record throws; -1 never equals a count, so
  // nothing fails by default.
  int32_t FailAt = -1;
  bool ExceptionsMasked = true;
};

// The clip is noted before the possible throw, so a failing clip is counted too: with FailAt 2 the
// test finds two clips. The throw happens under the lock, which unwinding releases.
// UpdateProgressBar is also called under the lock, so it must not wait for another callback to
// finish.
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
  // fegetexcept returns the floating-point exceptions that trap on this thread, 0 when all are
  // masked. One callback with a trap enabled leaves the flag false for good.
  seen->ExceptionsMasked = seen->ExceptionsMasked && fegetexcept() == 0;
}

// Only for walks with 0x400: there d points to a thread record whose Data is the caller's pointer,
// while without that bit d is the caller's pointer itself and this cast would be wrong.
void RecordThread(TPluginRect, uint8_t*, int32_t, void* d) {
  const auto* record = static_cast<const TPluginIteratorThread*>(d);
  auto* seen = static_cast<TSeen*>(record->Data);
  std::lock_guard lock(seen->Lock);
  seen->Data.push_back(record->Data);
  seen->Threads.insert(record->ThreadID);
}

// Inverts the colour channels of RGBA8 clips (C 3) and every channel of 3-byte ones.
void Invert(TPluginRect r, uint8_t* b, int32_t c, void*) {
  // The pixels of a clip lie packed without gaps between rows, so one running index covers it.
  // With 4 bytes a pixel, every index with remainder 3 is alpha and is skipped.
  const std::size_t bpp = c == 3 ? 4 : 3;
  const std::size_t pixels = std::size_t(r.X2 - r.X1) * std::size_t(r.Y2 - r.Y1);
  for (std::size_t i = 0; i < pixels * bpp; ++i)
    if (bpp == 3 || i % 4 != 3)
      b[i] = uint8_t(255 - b[i]);
}

// Inverts and asks the main thread for something, as a callback that updates its dialog does.
void InvertAskingTheMainThread(TPluginRect r, uint8_t* b, int32_t c, void* d) {
  // Invert ignores its data pointer, so d is free to carry the counter.
  Invert(r, b, c, d);
  bool onMain = false;
  // The lambda writes to a local of this callback, so Synchronize has to return only after it has
  // run. The main thread must therefore serve requests while it waits for the walk, or both would
  // hang.
  TMainThread::Synchronize([&] { onMain = TMainThread::IsMainThread(); });
  if (onMain)
    static_cast<std::atomic<int32_t>*>(d)->fetch_add(1);
}

// The bytes of RGBA8 pixels with their colour channels inverted.
TBytes Inverted(TBytes bytes) {
  // Has to follow the same rule as Invert for C 3, because the tests compare the two byte for
  // byte.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (i % 4 != 3)
      bytes[i] = uint8_t(255 - bytes[i]);
  return bytes;
}

// Flips the colour bytes of a pixel of bpp bytes (4 or 8) and keeps its alpha.
void FlipColours(uint8_t* pixel, int32_t bpp) {
  // The first three quarters of a pixel are colour: 3 of 4 bytes, or 6 of 8. Flipping all bits of
  // a byte v gives 255 - v, and a second flip gives v back.
  for (int32_t i = 0; i < bpp * 3 / 4; ++i)
    pixel[i] = uint8_t(~pixel[i]);
}

// FlipColours over a clip of RGBA8 (C 3) or RGBA16 (C 7) pixels.
void FlipClip(TPluginRect r, uint8_t* b, int32_t c, void*) {
  const int32_t bpp = c == 7 ? 8 : 4;
  const std::size_t pixels = std::size_t(r.X2 - r.X1) * std::size_t(r.Y2 - r.Y1);
  for (std::size_t i = 0; i < pixels; ++i)
    FlipColours(b + i * std::size_t(bpp), bpp);
}

// FlipClip, and at the third clip a copy of the layer that shares its tiles, as a duplicate of
// the document made meanwhile would.
struct TCopyHalfway {
  // Borrowed from the document, so it has to stay open during the walk; Copy belongs to this
  // struct and outlives the walk.
  TZTKBitmap* Layer = nullptr;
  TZTKBitmap Copy;
  std::atomic<int32_t> Clips{0};
};

void FlipClipCopyingHalfway(TPluginRect r, uint8_t* b, int32_t c, void* d) {
  auto* halfway = static_cast<TCopyHalfway*>(d);
  // fetch_add returns the value before the addition, so 2 means the third call. The copy is taken
  // before this clip is flipped and written, so it holds the result of the first two clips only.
  if (halfway->Clips.fetch_add(1) == 2)
    halfway->Copy.Assign(halfway->Layer);
  FlipClip(r, b, c, d);
}

}  // namespace

using PluginAreaIteratorBlock = TPixelBlocksTest;

// A walk recorded for undo gives the layer new tiles for the ones it writes whole; undo puts
// every pixel back and redo the filtered ones, bit for bit, and a copy of the layer taken
// during the walk keeps what it shared. Walks on every worker and on one, areas on the tile
// grid and off it, whole and soft selections, both colour depths.
TEST_F(PluginAreaIteratorBlock, UndoAndRedoOfAWalkGiveBackEveryBit) {
  // Options 0x3 spreads the clips over the workers and 0x2 keeps them on one thread. The halfway
  // cases need 0x2, since their expected pixels depend on the clips coming in order. A Value of
  // 32768 selects fully, and smaller ones blend the filtered pixel with the old one.
  const struct {
    const char* Name;
    int32_t Width, Height;
    TZTKColorMode Mode;
    TRect Selection;  // empty: none
    TColorGray16 Value;
    uint32_t Options;
    bool CopyHalfway;
  } cases[] = {
      {"tiles on the grid", 256, 192, TZTKColorMode::RGB8, {}, 0, 0x3, false},
      {"last tiles cut short", 300, 200, TZTKColorMode::RGB8, {}, 0, 0x3, false},
      {"selection on the grid", 300, 260, TZTKColorMode::RGB8, {64, 64, 192, 256}, 32768, 0x3, false},
      {"selection off the grid", 300, 260, TZTKColorMode::RGB8, {20, 30, 200, 150}, 32768, 0x3, false},
      {"soft selection", 300, 260, TZTKColorMode::RGB8, {10, 70, 290, 250}, 12000, 0x3, false},
      {"RGBA16", 300, 200, TZTKColorMode::RGB16, {}, 0, 0x3, false},
      {"RGBA16 soft selection", 300, 200, TZTKColorMode::RGB16, {5, 5, 200, 140}, 20000, 0x3, false},
      {"one thread", 300, 200, TZTKColorMode::RGB8, {}, 0, 0x2, false},
      {"copy taken halfway", 300, 200, TZTKColorMode::RGB8, {}, 0, 0x2, true},
      {"RGBA16 copy taken halfway", 200, 300, TZTKColorMode::RGB16, {}, 0, 0x2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDocumentData& document = OpenPatterned(c.Width, c.Height, c.Mode);
    TPixelLayer* layer = document.Layer().GetLayer(1);
    // The mask is made before Begin, so it is not part of the filter's call and the single undo
    // below has only the walk to take back.
    if (!c.Selection.IsEmpty())
      document.Selection().CreateMask(c.Selection, c.Value);
    const TBytes before = Bytes(layer->Pixel());
    TCopyHalfway halfway;
    halfway.Layer = &layer->Pixel();
    Begin(&document);
    ASSERT_EQ(Iterator().ProcessWithSel(LayerHandle(1), c.Options, c.CopyHalfway ? &FlipClipCopyingHalfway : &FlipClip,
                                        &halfway),
              0);
    End();
    const TBytes filtered = Bytes(layer->Pixel());
    ASSERT_NE(filtered, before);
    const int32_t bpp = layer->Pixel().Bpp();
    for (int32_t y = 0; y < c.Height; y += 7)
      for (int32_t x = 0; x < c.Width; x += 5) {
        const std::size_t at = (std::size_t(y) * std::size_t(c.Width) + std::size_t(x)) * std::size_t(bpp);
        const TRect& r = c.Selection;
        const bool outside = !r.IsEmpty() && (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom);
        // Inside a soft selection the blended value is not predicted here; those cases rest on the
        // comparisons after undo and redo.
        const bool flipped = c.Selection.IsEmpty() || c.Value == 32768;
        // Only the first byte of each sampled pixel is compared: unchanged outside the selection,
        // flipped inside a full one or when there is none.
        if (outside || flipped) {
          ASSERT_EQ(filtered[at], outside ? before[at] : uint8_t(~before[at])) << x << "," << y;
        }
      }
    TBytes shared;
    if (c.CopyHalfway) {
      // Taken while the third clip ran: the first two clips of the top row were written.
      shared = Bytes(halfway.Copy);
      TBytes expected = before;
      // Two clips of 128 make 256 columns. At width 300 both lie within the top row; at width 200
      // they are 128 and 72 wide and fill it, so the third clip already starts the second row.
      const int32_t written = std::min(c.Width, 2 * 128);
      for (int32_t y = 0; y < std::min(c.Height, 128); ++y)
        for (int32_t x = 0; x < written; ++x)
          FlipColours(&expected[(std::size_t(y) * std::size_t(c.Width) + std::size_t(x)) * std::size_t(bpp)], bpp);
      EXPECT_EQ(shared, expected);
    }
    ASSERT_TRUE(UndoOnce(document));
    EXPECT_EQ(Bytes(layer->Pixel()), before);
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(document.History().StepForward(options));
    EXPECT_EQ(Bytes(layer->Pixel()), filtered);
    // Undo and redo change the layer's pixels, and the copy must not follow them through tiles it
    // once shared.
    if (c.CopyHalfway) {
      EXPECT_EQ(Bytes(halfway.Copy), shared);
    }
    // Each case opens its document under the same id, 21, so the previous one is closed first.
    FDocuments->Close(21);
  }
}

// Both an unknown layer and a missing callback give -2, and the refusal comes before the progress
// window is shown or a clip is handed out. The address of a local stands for a pointer that was
// never a handle.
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
  // The deprecated call has to come right before this, as its message is expected to be the last
  // line logged.
  const auto lines = FLog.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Msg, QStringLiteral("{TPluginAreaIteratorBlock} LockUnlockData (Deprecated)"));
  End();
}

// A 300 by 200 layer gives three columns and two rows of clips, with the last column cut to 44
// pixels and the last row to 72. The order is fixed only because 0x2 runs on one thread.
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
  // A width of 200 makes two clips for each source, and all colour clips (C 3) come before the
  // first impasto clip (C 4).
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x6, &Record, &seen), 0);
  EXPECT_EQ(seen.Formats, (std::vector<int32_t>{3, 3, 4, 4}));
  End();
}

TEST_F(PluginAreaIteratorBlock, OptionsChooseWritingAndUndo) {
  TDocumentData& document = OpenPatterned(100, 100);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  const TBytes before = Bytes(layer->Pixel());
  Begin(&document);
  // With 0x10 the callback's changes are dropped, yet the old pixels are still recorded and the
  // layer counts as changed.
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x12, &Invert, nullptr), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), before) << "no write";
  EXPECT_NE(Recorded(layer), nullptr);
  EXPECT_TRUE(FSession->GetDetails().Contains(TPluginHostApplyDetail::LayerChanged));
  End();
  Begin(&document);
  // With 0x40 the pixels are written but nothing is recorded, so no undo step could bring them
  // back.
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x42, &Invert, nullptr), 0);
  EXPECT_EQ(Bytes(layer->Pixel()), Inverted(before));
  EXPECT_EQ(Recorded(layer), nullptr);
  EXPECT_FALSE(FSession->GetDetails().Contains(TPluginHostApplyDetail::UndoChanged));
  End();
  // Reading the state before the filter when nothing is recorded reads the layer itself.
  Begin(&document);
  // The layer comes into this run inverted by the one before, so inverting what is read gives the
  // starting bytes: 61 became 194 and turns into 61 again. The colour pixels are walked even
  // though 0x2 is not set.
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
  // The selection is made in a call of its own, so that the one undo at the end takes back the
  // inversion alone.
  ASSERT_EQ(Selection().CreateNew(ActiveDocument(), &selected, 255), 0);
  End();
  Begin(&document);
  ASSERT_EQ(Iterator().ProcessWithSel(LayerHandle(1), 0x2, &Invert, nullptr), 0);
  // The samples sit on both sides of every edge. The right and bottom edges are exclusive: x 139
  // is inverted and x 140 is not, y 89 is and y 90 is not.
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
  // The detail is set although the document has no selection to apply.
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
  // Without 0x1 the four clips of this 200 by 200 layer all run on one thread, so a single id is
  // seen.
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
  // 1280 by 512 gives 10 by 4 clips. Ten of the forty callbacks advance the bar, and 10 / 40 of
  // its 100 steps is 25.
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
  // The exception must not leave the walk: it becomes the result -1, and the progress window is
  // closed on this path as well.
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
  // The document has 10000 pixels, so a rendering of it cannot fit under this limit and the walk
  // ends before the first callback. Lifting the limit lets the same call pass.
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
  // End clears the blocks, so this handle belongs to a finished call and must be refused in the
  // next one, even though the document and its layer still exist.
  pPluginLayerObject stale = LayerHandle(1);
  End();
  Begin(&document);
  TSeen seen;
  std::vector<uint8_t> pluginMemory(4096, 0x5A);
  // The handles have to be rejected without reading through them: the last one is an address near
  // the top of the address space, where a read would fault. A valid document handle is no layer
  // either.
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
  // Outside a walk there is no bar to advance, and the call still answers 0.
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
  // More steps than the 48 clips of a 1000 by 700 layer, so every callback, on whichever thread,
  // advances the bar.
  seen.ProgressSteps = 1000;
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x13, &Record, &seen), 0);
  EXPECT_EQ(seen.Clips.size(), 48u);
  ASSERT_EQ(Iterator().ProcessNoSel(LayerHandle(1), 0x403, &RecordThread, &seen), 0);
  EXPECT_EQ(seen.Data.size(), 48u);
  // The calling thread may take clips beside the workers, hence one more than the maximum.
  EXPECT_LE(seen.Threads.size(), std::size_t(Iterator().GetMaxThreads()) + 1);
  End();
  // The three walks ran between one Begin and one End, so a single undo takes them back together.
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
  // 700 by 500 gives 6 by 4 clips, and each one must have been served by the main thread.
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
  // Clips already under way on other workers may still be noted after the third one throws, so the
  // count is only known to stay below the full 8 by 8.
  EXPECT_LT(seen.Clips.size(), 64u);
  EXPECT_FALSE(FProgress->Visible());
  End();
}

namespace {

// The per-call services and the walk of one filter run, for runs on several documents at once.
struct TFilterRun {
  explicit TFilterRun(const std::shared_ptr<ICheck>& check) : Check(check) {}

  // count runs with undo of func over layer 1, each one history entry.
  void Run(TDocumentData& document, bool applySelection, TIteratorFunction func, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      // Undo works on this session, so the entry is opened after Setup and closed before Clear.
      // Swapping the steps would open or close it without a call in place.
      Session->Setup(TPluginHostCall{"tpx.filter", QStringLiteral("Flip"), {}, {},
                                     {TPluginHostApplyOption::CreateUndo}, &document});
      Undo->BeginAdd(&document);
      Iterator->Iterate(document, 1, applySelection, PLUGIN_ITERATE_PARALLEL | PLUGIN_ITERATE_COLOR, func, nullptr);
      Undo->BeginEnd(true);
      Session->Clear();
    }
  }

  // The members below are built from one another in the order they are declared, so that order has
  // to stay. Only Check is shared between runs; the session and undo are each run's own, because
  // they hold the state of the call in progress.
  std::shared_ptr<ICheck> Check;
  std::shared_ptr<TPluginHostSession> Session = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TPluginHostUndo> Undo = std::make_shared<TPluginHostUndo>(Session);
  std::shared_ptr<TPluginLayerBlockHelper> Layers = std::make_shared<TPluginLayerBlockHelper>(
      nullptr, Undo, Session, std::make_shared<TPluginHostHandles>());
  std::shared_ptr<TPluginDataAccessBlockHelper> Data =
      std::make_shared<TPluginDataAccessBlockHelper>(Undo, Session, Check, Layers);
  // The two null arguments are the progress window and the host helper, so these runs show no
  // window.
  std::shared_ptr<TPluginAreaIteratorBlockHelper> Iterator =
      std::make_shared<TPluginAreaIteratorBlockHelper>(Undo, Session, nullptr, nullptr, Check, Data);
};

}  // namespace

// Filters with undo on two documents at once, one of them inside a selection, while a reader
// copies both layers as the view does: every entry undoes to the pixels before it, and once
// the documents are gone every tile and every byte of pixel memory is given back.
TEST_F(PluginAreaIteratorBlockStress, WalksWithUndoOnTwoDocumentsWhileTheirLayersAreRead) {
  TZTKMemoryManager& memory = *MemoryManager();
  // Both counters are taken before the documents open and compared after they close, so that only
  // what this test leaves behind can make a difference.
  const uint64_t tiles = memory.Cache()->TileCount();
  const int64_t allocated = memory.Allocator()->Allocated();
  {
    TDocumentData& a = OpenPatterned(700, 500, TZTKColorMode::RGB16, 21);
    TDocumentData& b = OpenPatterned(450, 600, TZTKColorMode::RGB8, 22);
    b.Selection().CreateMask(TRect{30, 45, 400, 500}, 32768);
    TZTKBitmap& pixelsA = a.Layer().GetLayer(1)->Pixel();
    TZTKBitmap& pixelsB = b.Layer().GetLayer(1)->Pixel();
    const TBytes beforeA = Bytes(pixelsA), beforeB = Bytes(pixelsB);
    // The runs live in the inner block, so whatever their sessions and undo objects still hold is
    // released before the memory is counted.
    TFilterRun runA(FCheck), runB(FCheck);
    // Has to be even, or the pixels would end up flipped when both filters are done.
    constexpr int32_t Runs = 4;
    std::atomic<bool> done{false};
    std::atomic<int32_t> reads{0};
    // Copies of both layers, as the view takes them for a rebuild in the background, each
    // tile looked at. Their pixel bytes are left alone: tile locks do not order a read of
    // pixels against a write under way, and a walk takes no pixels lock.
    std::thread view([&] {
      // The second condition makes sure of at least one full pass, even if both filters finish
      // before this thread gets going.
      while (!done.load(std::memory_order_acquire) || reads.load() == 0) {
        for (TZTKBitmap* layer : {&pixelsA, &pixelsB}) {
          TZTKBitmap copy;
          copy.Assign(layer);
          TZTKTileManager& tiles = *copy.TileManager();
          for (int32_t n = 0; n < tiles.NrTiles(); ++n) {
            const TZTKTileHold hold(tiles, n);
            // A failed ASSERT returns from this lambda only, so the thread ends and the join below
            // still completes.
            ASSERT_NE(hold.Tile(), nullptr);
            ASSERT_TRUE(hold.Tile()->Has(TZTKTileFlag::Valid));
          }
        }
        reads.fetch_add(1);
      }
    });
    std::thread filterA([&] { runA.Run(a, false, &FlipClip, Runs); });
    // Opaque colours flipped inside a whole selection blend to the flipped colours themselves.
    std::thread filterB([&] { runB.Run(b, true, &FlipClip, Runs); });
    filterA.join();
    filterB.join();
    done.store(true, std::memory_order_release);
    view.join();
    EXPECT_GT(reads.load(), 0);
    // An even number of flips is none.
    EXPECT_EQ(Bytes(pixelsA), beforeA);
    EXPECT_EQ(Bytes(pixelsB), beforeB);
    for (TDocumentData* document : {&a, &b}) {
      // Three flips remain after one undo, so the pixels must differ from the start; the other
      // three undos remove them one entry at a time.
      ASSERT_TRUE(UndoOnce(*document));
      EXPECT_NE(Bytes(document->Layer().GetLayer(1)->Pixel()), document == &a ? beforeA : beforeB);
      for (int32_t i = 1; i < Runs; ++i)
        ASSERT_TRUE(UndoOnce(*document));
    }
    EXPECT_EQ(Bytes(pixelsA), beforeA);
    EXPECT_EQ(Bytes(pixelsB), beforeB);
  }
  // Closing has to release the layers together with the tiles kept by their history entries, or
  // the counts below would stay above the starting ones.
  FDocuments->Close(21);
  FDocuments->Close(22);
  EXPECT_EQ(memory.Cache()->TileCount(), tiles);
  EXPECT_EQ(memory.Allocator()->Allocated(), allocated);
}
