/*
 * Drives the whole plug-in host, from start and registration through filter runs, opening and
 * saving to release. Two kinds of plug-in are used: the library tp_host, which records what it
 * receives in FScenario, and "test.paint", an entry point in this program that paints a layer as
 * the global Paint tells it. Tests set Paint or FScenario, call the host, and then compare pixels,
 * history, session and log. Worker threads appear where a second call must meet a running one.
 */
#include "plugins/Velmira.PluginHost.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.MainThread.h"
#include "document/Core.History.h"
#include "engine/ZTK.BitmapHelper.h"
#include "files/vmd/Core.VMD.FileSaver.h"
#include "plugins/Core.Plugin.Loader.h"
#include "tests/plugins/PluginHostTestKit.h"
#include "tests/support/Velmira.DataDocument.h"

#include <QFile>

#include <cfenv>

#include <stdexcept>
#include <thread>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

// Bit 6 of the x87 control word always reads as set.
constexpr uint16_t X87Reserved = 0x40;
// Both colours are opaque and differ in their other three channels, so one pixel shows whether the
// filter reached it.
constexpr TColorRGBA8 Original{10, 20, 30, 255};
constexpr TColorRGBA8 Painted{200, 100, 50, 255};

// What the internal paint entry does: write Color over the active layer of the call's
// document through the undo service, then answer Result, raise, or try a foreign layer.
struct TPaintScenario {
  // The three pointers are borrowed from the fixture: SetUp fills Undo and Session, StartWithPaint
  // fills Host.
  IPluginHostUndo* Undo = nullptr;
  IPluginHostSession* Session = nullptr;
  TPluginHost* Host = nullptr;
  TColorRGBA8 Color = Painted;
  int32_t Result = PLUGIN_OK;
  bool Raise = false;
  // When set, this layer is offered to the undo service in place of the document's active one.
  const TPixelLayer* Foreign = nullptr;
  bool TryNested = false;
  bool NestedRefused = false;
  // -1 means that the entry point has not run.
  int32_t Selector = -1;
  uint16_t SeenControlWord = 0;
  // Runs inside the call, before any pixel changes, so a test can signal, wait or change the
  // session there.
  std::function<void()> WhileRunning;
};

// Global because the entry point is a plain function pointer and can carry no state of its own.
// SetUp and TearDown both reset it.
TPaintScenario Paint;

int32_t PaintEntry(const char*, int32_t selector, TPluginMainBlock*) {
  Paint.Selector = selector;
#if defined(__x86_64__)
  // Taken before the hook and the painting, so it shows the state the host handed over.
  asm volatile("fnstcw %0" : "=m"(Paint.SeenControlWord));
#endif
  if (Paint.WhileRunning)
    Paint.WhileRunning();
  // Calls the host again from within its own call: the first two must be skipped with a log line,
  // while ApplyFilter must raise.
  if (Paint.TryNested) {
    Paint.Host->UpdateMenu("tph.filter");
    Paint.Host->SendSelector("tph.permanent", 17);
    try {
      Paint.Host->ApplyFilter(nullptr, "tph.filter", {});
    } catch (const EInvalidOperation&) {
      Paint.NestedRefused = true;
    }
  }
  TDocumentData* document = Paint.Session->GetDocument();
  const TPixelLayer* layer = Paint.Foreign ? Paint.Foreign : document->Layer().Active();
  // Has to come before the painting, since it saves the pixels that undo and rollback put back. A
  // refused layer ends the run here with nothing painted.
  if (!Paint.Undo->PushLayerPixels(layer))
    return PLUGIN_INVALID;
  TZTKBitmapHelper(document->Layer().Active()->Pixel()).Clear(Paint.Color);
  // Raises only after the layer was painted, so the host has a real change to take back.
  if (Paint.Raise)
    throw std::runtime_error("paint failed");
  return Paint.Result;
}

// Makes a document with a single RGBA8 pixel layer of its own size, filled with Original. The
// layer becomes the active one, which the filters work on.
std::unique_ptr<TDocumentData> NewDocument(int32_t width = 300, int32_t height = 200) {
  auto document = std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, "New",
                                                  TDocumentData::DefaultHistoryCount, false, "Velmira");
  document->Layer().NewPixel("Layer", width, height, TZTKColorFormat::RGBA8, Original, 100, {}, TZTKBlendMode::Blend,
                             false, -1);
  return document;
}

TColorRGBA8 PixelAt(const TDocumentData& document, int32_t x, int32_t y) {
  TColorRGBA8 pixel{};
  // The right and bottom edges are exclusive, so x to x + 1 and y to y + 1 read exactly one pixel
  // into `pixel`.
  TZTKBitmapHelper(document.Layer().Active()->Pixel()).ReadRect(x, y, x + 1, y + 1, &pixel);
  return pixel;
}

std::vector<uint8_t> Pixels(const TDocumentData& document) {
  TZTKBitmap& bitmap = document.Layer().Active()->Pixel();
  // Four bytes per pixel, so the layer must be RGBA8: 300 x 200 gives 240000 bytes. The cast comes
  // first so that the product is formed in size_t.
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * bitmap.Height() * 4);
  TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  return bytes;
}

// The content Pixels returns for a layer of the document's size that holds just this colour. The
// colour is copied in its memory layout, so the two vectors compare byte by byte.
std::vector<uint8_t> Filled(const TDocumentData& document, TColorRGBA8 color) {
  std::vector<uint8_t> bytes(size_t(document.Width()) * document.Height() * 4);
  for (size_t i = 0; i < bytes.size(); i += 4)
    std::memcpy(&bytes[i], &color, 4);
  return bytes;
}

// The floating-point settings of the calling thread, in a form that can be compared. On other
// processors both fields stay 0.
struct TFPUControl {
  uint16_t ControlWord = 0;
  uint32_t MXCSR = 0;
  static TFPUControl Now() {
    TFPUControl state;
#if defined(__x86_64__)
    asm volatile("fnstcw %0" : "=m"(state.ControlWord));
    // Drops the six lowest bits, the sticky exception flags, which ordinary arithmetic may set at
    // any time. The exception masks and the rounding mode remain.
    state.MXCSR = _mm_getcsr() & ~0x3Fu;
#endif
    return state;
  }
  friend bool operator==(const TFPUControl&, const TFPUControl&) = default;
};

}  // namespace

class PluginHost : public TPluginHostTest {
protected:
  void SetUp() override {
    // Starts from default values, so no setting of an earlier test carries over. Host is still
    // unknown here, because the host is not built yet.
    Paint = TPaintScenario{};
    Paint.Undo = FUndo.get();
    Paint.Session = FSession.get();
  }
  // Drops the borrowed pointers and the hook, which may hold references to locals of the test,
  // before the fixture is destroyed.
  void TearDown() override { Paint = TPaintScenario{}; }

  void StartWithPaint(std::vector<std::shared_ptr<IPluginHostBlock>> extra = {}) {
    // Comes first because the registry that takes the paint filter exists only after the start.
    Start(std::move(extra));
    Paint.Host = FHost.get();
    // Internal, with a function address in place of a library, so calls to it run inside the
    // program. The last name, "Paint", later becomes the caption of its undo entry.
    auto item = std::make_unique<TPluginRegistryItem>(
        "test.paint", &PaintEntry, TPluginKind::Filter,
        TPluginProperties{TPluginProperty::Internal, TPluginProperty::NoCaching}, TPluginSelectors{},
        AllPluginColorModes(), TPluginFeatures{}, FilterPluginEntries("Test", "Paint"));
    ASSERT_TRUE(Registry().Add(item));
  }

  // The two option sets used by most runs: undo alone, and undo with the result limited to the
  // selection.
  static constexpr TPluginHostApplyOptions Undo{TPluginHostApplyOption::CreateUndo};
  static constexpr TPluginHostApplyOptions Selected{TPluginHostApplyOption::CreateUndo,
                                                    TPluginHostApplyOption::ApplySelection};
};

// ---- start, registration and lookup --------------------------------------------------

TEST_F(PluginHost, InitializeAddsTheBlocksInOrderOnce) {
  Host().Initialize();
  TPluginInterface* first = Host().GetInterface();
  // The second call must keep the interface of the first; the address compared below would differ
  // if it were rebuilt.
  Host().Initialize();
  ASSERT_EQ(Host().GetInterface(), first);
  EXPECT_EQ(first->Blocks().GetBlockPtr(PLUGIN_BLOCK_LANGUAGE), FLanguageBlock->BlockPtr());
  EXPECT_EQ(first->Blocks().GetBlockPtr(PLUGIN_BLOCK_HOST), FHostBlock->BlockPtr());
  EXPECT_EQ(first->Blocks().GetBlockPtr(PLUGIN_BLOCK_FILE_OPEN_SAVE), FFileBlock->BlockPtr());
  EXPECT_EQ(first->RefusedNames(),
            (std::vector<QByteArray>{"VELMIRA_FORMAT_READORA", "VELMIRA_FORMAT_WRITEORA", "VELMIRA_EXTENSION_EXIF",
                                     "VELMIRA_EXTENSION_BOOSTER"}));
  EXPECT_EQ(Host().GetBlock(typeid(TPluginHostBlockFactory)), FHostBlock);
  // The host class is no block, so looking it up answers null and raises nothing.
  EXPECT_EQ(Host().GetBlock(typeid(TPluginHost)), nullptr);
  Host().Release();
  EXPECT_EQ(Host().GetInterface(), nullptr);
  Host().Release();
}

// Without an interface the lookups must answer false or null, and Release must cope with having
// nothing to free.
TEST_F(PluginHost, ReleaseWithoutInitializeDoesNothing) {
  Host().Release();
  EXPECT_EQ(Host().GetInterface(), nullptr);
  EXPECT_FALSE(Host().IsSupported("tph.filter"));
  EXPECT_EQ(Host().OpenDocument("image.png"), nullptr);
}

TEST_F(PluginHost, RegisterPluginsStartsPermanentLibrariesAndWritesTheCache) {
  Start();
  EXPECT_TRUE(Host().IsSupported("tph.filter"));
  EXPECT_TRUE(Host().IsSupported("VM_INTERNAL_VMD_READER"));
  EXPECT_TRUE(IsLoaded(TestPlugin("tp_host")));
  // Registration sends the start selector and nothing else; show and quit follow from the calls
  // further down.
  ASSERT_EQ(FScenario.SelectorCount, 1);
  EXPECT_EQ(FScenario.Selectors[0], PLUGIN_SELECTOR_HOST_START);
  EXPECT_TRUE(QFile::exists(CacheFile()));
  EXPECT_TRUE(FMessenger->Statuses.contains("fr:Loading Plugin: tp_host.plg (false)"));
  Host().Show();
  Host().Release();
  // Compares only the first SelectorCount entries, since the rest of the array is unused. The list
  // also fixes the order: start, show, quit.
  EXPECT_EQ(std::vector<int32_t>(FScenario.Selectors, FScenario.Selectors + FScenario.SelectorCount),
            (std::vector<int32_t>{PLUGIN_SELECTOR_HOST_START, PLUGIN_SELECTOR_HOST_SHOW, PLUGIN_SELECTOR_HOST_QUIT}));
  // Release must first send quit and then unload the library, which RTLD_NOLOAD can confirm
  // without loading it again.
  EXPECT_FALSE(IsLoaded(TestPlugin("tp_host")));
}

TEST_F(PluginHost, AFailingFilterLibraryIsFatalAFailingFolderIsNot) {
  Host().Initialize();
  const QString missing = FDir.filePath("Filter.plg");
  try {
    // The missing library comes first, and its error ends the registration, so tp_host behind it
    // is not registered.
    Host().RegisterPlugins(CacheFile(), {{missing, true}, {TestPlugin("tp_host"), true}});
    FAIL() << "no error";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Invalid plugin " + missing);
  }
  EXPECT_FALSE(Host().IsSupported("tph.filter"));
  EXPECT_TRUE(Logged(FLog, "Cannot register plugin " + missing));
  // The missing folder has the flag false: it is passed over, tp_host is registered after it and
  // the cache is written.
  Host().RegisterPlugins(CacheFile(), {{FDir.filePath("NoSuchFolder"), false}, {TestPlugin("tp_host"), true}});
  EXPECT_TRUE(Host().IsSupported("tph.filter"));
  EXPECT_TRUE(QFile::exists(CacheFile()));
}

TEST_F(PluginHost, FormatsAreFoundByExtension) {
  Start();
  struct TCase {
    TPluginHostFormatKind kind;
    const char* file;
    const char* expected;
  };
  // The extension is what follows the last dot of the file name, compared without regard to case.
  // "image.png." has an empty one, and the dot in "folder.png/image" belongs to the folder.
  // "photo.jpg" can be opened but not saved, so the two kinds are looked up separately.
  const TCase cases[] = {
      {TPluginHostFormatKind::Open, "/pictures/image.PNG", "tph.reader"},
      {TPluginHostFormatKind::Open, "photo.jpg", "tph.reader"},
      {TPluginHostFormatKind::Open, "drawing.vmd", "VM_INTERNAL_VMD_READER"},
      {TPluginHostFormatKind::Save, "drawing.VMD", "VM_INTERNAL_VMD_WRITER"},
      {TPluginHostFormatKind::Save, "image.png", "tph.writer"},
      {TPluginHostFormatKind::Save, "photo.jpg", nullptr},
      {TPluginHostFormatKind::Open, "image.png.", nullptr},
      {TPluginHostFormatKind::Open, "image", nullptr},
      {TPluginHostFormatKind::Open, "folder.png/image", nullptr},
      {TPluginHostFormatKind::Open, "", nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.file);
    const TPluginRegistryItem* item = Host().FindFormatPlugin(c.kind, c.file);
    // A QByteArray built from null is empty, so the cases without a plug-in compare equal to the
    // empty name used here.
    EXPECT_EQ(item ? item->FName : QByteArray(), QByteArray(c.expected));
    EXPECT_EQ(Host().SupportsFormat(c.kind, c.file), c.expected != nullptr);
  }
}

TEST_F(PluginHost, SupportsDocumentChecksLayerKindAndColorMode) {
  Start();
  // Accepts RGB8 pixel layers only, while the active layer of the test document is RGBA8, so it
  // must be refused for the colour mode.
  auto pixelsOnly = std::make_unique<TPluginRegistryItem>(
      "test.rgb8", &PaintEntry, TPluginKind::FileSave, TPluginProperties{TPluginProperty::Internal},
      TPluginSelectors{}, TPluginColorModes{TPluginColorMode::RGB8}, TPluginFeatures{TPluginFeature::PixelLayers},
      TPluginEntries{});
  ASSERT_TRUE(Registry().Add(pixelsOnly));
  TDataDocument document(1, NewDocument());
  EXPECT_TRUE(Host().SupportsDocument("tph.writer", &document));
  EXPECT_TRUE(Host().SupportsDocument("tph.filter", &document));
  EXPECT_FALSE(Host().SupportsDocument("test.rgb8", &document));
  EXPECT_TRUE(Logged(FLog, "{TPluginHost} Active layer color mode is not supportedd by plugin test.rgb8"));
  EXPECT_FALSE(Host().SupportsDocument("unknown", &document));
  EXPECT_FALSE(Host().SupportsDocument("tph.writer", nullptr));

  // The new group becomes the active layer. The writer of tp_host does not take groups, the
  // internal one does.
  document.Data()->Layer().NewGroup("Group", {}, false, -1);
  EXPECT_FALSE(Host().SupportsDocument("tph.writer", &document));
  EXPECT_TRUE(Logged(FLog, "{TPluginHost} Active group layer is not supportedd by plugin tph.writer"));
  EXPECT_TRUE(Host().SupportsDocument("VM_INTERNAL_VMD_WRITER", &document));
}

// ---- calls into tp_host.plg: selectors, host, language and file blocks -------------------

TEST_F(PluginHost, FilterRunsWithSelectorTwoOrSilentlyWithThree) {
  Start();
  // Forgets the start selector, so the list compared below holds only the calls made here.
  FScenario.SelectorCount = 0;
  // A null document is allowed: the filter then runs without one.
  EXPECT_TRUE(Host().ApplyFilter(nullptr, "tph.filter", {}).Result);
  EXPECT_TRUE(Host().ApplyFilter(nullptr, "tph.filter", {TPluginHostApplyOption::Silent}).Result);
  Host().ShowAbout("tph.filter");
  EXPECT_EQ(std::vector<int32_t>(FScenario.Selectors, FScenario.Selectors + FScenario.SelectorCount),
            (std::vector<int32_t>{PLUGIN_SELECTOR_RUN, PLUGIN_SELECTOR_RUN_SILENT, PLUGIN_SELECTOR_ABOUT}));
  // An answer other than PLUGIN_OK from the entry point makes the run fail, without an exception.
  FScenario.ReturnValue = 1;
  const TPluginHostApplyResult failed = Host().ApplyFilter(nullptr, "tph.filter", {});
  EXPECT_FALSE(failed.Result);
}

TEST_F(PluginHost, UnknownFilterLeavesTheDocumentAlone) {
  Start();
  auto document = NewDocument();
  const int32_t entries = document->History().EntryCount();
  const TPluginHostApplyResult result = Host().ApplyFilter(document.get(), "no.such.filter", Undo);
  EXPECT_FALSE(result.Result);
  EXPECT_TRUE(result.Details.IsEmpty());
  EXPECT_EQ(document->History().EntryCount(), entries);
  // Still just the start selector: an unknown name must not reach the library.
  EXPECT_EQ(FScenario.SelectorCount, 1);
}

TEST_F(PluginHost, BlocksAnswerThePlugin) {
  FMainForm->Handle = 0x5A17;
  Start();
  // The largest size the filter data store accepts, so the trip through the blocks is tried at the
  // limit.
  FScenario.DataSize = 8192;
  FScenario.DataFill = 0xA5;
  FScenario.TranslateText = "Größe";
  FScenario.NewFilterName = u"Renamed";
  ASSERT_TRUE(Host().ApplyFilter(nullptr, "tph.filter", {}).Result);
  EXPECT_EQ(FScenario.HostBlockVersion, 4);
  EXPECT_EQ(FScenario.HostId[0], 'V');
  EXPECT_EQ(FScenario.HostId[1], 'M');
  EXPECT_EQ(FScenario.HostVersion, 7080);
  EXPECT_EQ(FScenario.HostHandle, 0x5A17u);
  EXPECT_TRUE(FScenario.HostBlockInMain);
  EXPECT_EQ(FScenario.MaxDocumentSize.Width, 25000);
  EXPECT_EQ(Text(FScenario.FullName), "Velmira 7.0.8.0");
  EXPECT_EQ(Text(FScenario.FilterName), "Renamed");
  EXPECT_EQ(FScenario.SetDataResult, 0);
  EXPECT_EQ(FScenario.GetDataResult, 0);
  // The last of the sixteen bytes copied back, which shows that the whole sample was filled.
  EXPECT_EQ(FScenario.DataBack[15], 0xA5);
  // The data is stored under the registered name, although the filter gave itself the name
  // "Renamed" in the same call.
  EXPECT_EQ(FFilterData->Size("tph.filter"), 8192u);
  EXPECT_EQ(FScenario.LanguageVersion, 2);
  EXPECT_EQ(FScenario.LanguageCurrentID, 1036);
  EXPECT_TRUE(FScenario.NullTranslated);
  EXPECT_EQ(Text(FScenario.Translated), QString::fromUtf8("fr:Größe"));
  EXPECT_EQ(Text(FScenario.FileName), "");
  // The session must be cleared once the call has returned, or the next call would find the old
  // data.
  EXPECT_FALSE(FSession->IsActive());
}

TEST_F(PluginHost, OpeningAFileHandsTheFileNameToTheReader) {
  Start();
  const QString file = FDir.filePath("image.PNG");
  EXPECT_EQ(Host().OpenDocument(file), nullptr);  // tp_host reads nothing
  // The name arrives as it was given, with its capital letters, though the extension was matched
  // without regard to case.
  EXPECT_EQ(Text(FScenario.FileName), file);
  EXPECT_EQ(FScenario.Selectors[FScenario.SelectorCount - 1], PLUGIN_SELECTOR_RUN);
}

TEST_F(PluginHost, OpenAndSaveThroughTheInternalEntryPoints) {
  Start();
  const QString file = FDir.filePath("drawing.vmd");
  {
    // Written with TFileSaver directly, so the reader is tested on a file that did not pass
    // through the host's writer. The inner scope frees this document before the file is opened.
    TDocumentData written(QString(), 40, 30, 72, TZTKColorMode::RGB8, false, QStringLiteral("Velmira"));
    written.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    ASSERT_TRUE(TFileSaver(file, {}).SaveDocument(&written, TFileSaverVersion::Version5));
  }
  std::unique_ptr<TDocumentData> document = Host().OpenDocument(file);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Width(), 40);
  EXPECT_EQ(document->Height(), 30);
  // The opened document starts with a history entry whose caption went through the program's
  // translation.
  EXPECT_EQ(document->History().Entries(0)->Caption(), "fr:Open");

  const QString copy = FDir.filePath("copy.vmd");
  EXPECT_TRUE(Host().SaveDocument(document.get(), copy, {TPluginHostSaveOption::Silent}));
  std::unique_ptr<TDocumentData> reread = Host().OpenDocument(copy);
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->Width(), 40);
  // No writer is registered for "jpg", so saving answers false and raises nothing.
  EXPECT_FALSE(Host().SaveDocument(document.get(), FDir.filePath("copy.jpg"), {}));

  QFile broken(FDir.filePath("broken.vmd"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // The reader is chosen by the extension, so this six-byte file does reach it. It must fail
  // there, with a message box and a null document.
  broken.write("VMDF\xff\xff");
  broken.close();
  EXPECT_EQ(Host().OpenDocument(broken.fileName()), nullptr);
  ASSERT_FALSE(FDialogs->Boxes().empty());
  EXPECT_EQ(FDialogs->Boxes().back().Message,
            QStringLiteral("fr:Could not complete your request because this is not a valid Velmira document."));
}

TEST_F(PluginHost, SelectorsAndMenuUpdatesReachThePermanentDummy) {
  Start();
  FScenario.SelectorCount = 0;
  Host().SendSelector("tph.permanent", PLUGIN_SELECTOR_PAGE_SETUP);
  Host().SendSelector("tph.filter", PLUGIN_SELECTOR_PAGE_SETUP);  // not a permanent dummy
  Host().UpdateMenu("tph.filter");                                // no menu plug-in yet
  // Links the filter to the permanent plug-in, so the second UpdateMenu has a target. Of the four
  // calls only the first and the last arrive.
  FMenuItems->RegisterForFilter("tph.filter", "tph.permanent");
  Host().UpdateMenu("tph.filter");
  EXPECT_EQ(std::vector<int32_t>(FScenario.Selectors, FScenario.Selectors + FScenario.SelectorCount),
            (std::vector<int32_t>{PLUGIN_SELECTOR_PAGE_SETUP, PLUGIN_SELECTOR_UPDATE_MENU}));
}

// ---- the floating-point guard ------------------------------------------------------------

#if defined(__x86_64__)
TEST_F(PluginHost, LibraryCallsRunMaskedAndTheThreadStateComesBackExactly) {
  StartWithPaint();
  // Kept so that the changed rounding and precision do not reach later tests; the last line of the
  // test restores it.
  fenv_t saved;
  fegetenv(&saved);
  // Changes the rounding of both floating-point units. The fldcw below then replaces the whole x87
  // word, whose rounding bits are zero, so x87 rounds to nearest while SSE still rounds downward.
  // The guard has to keep the two apart.
  fesetround(FE_DOWNWARD);
  const uint16_t word = 0x027F;  // double precision, all exceptions masked
  asm volatile("fldcw %0" : : "m"(word));
  const TFPUControl before = TFPUControl::Now();

  FScenario.Tamper = 1;
  EXPECT_FALSE(Host().ApplyFilter(nullptr, "tph.filter", {}).Result);  // it changed the state: refused
  const TFPUControl after = TFPUControl::Now();
  // The state a library gets: 0x3F masks all six exceptions, 0x300 selects extended precision, and
  // 0x1000 is the old infinity bit. The caller's word had 0x200, double precision, so the host
  // must have set its own.
  EXPECT_EQ(FScenario.SeenControlWord & ~X87Reserved, 0x133F);
  // Bits 7 to 12 of MXCSR are the six exception masks; all of them must be set.
  EXPECT_EQ(FScenario.SeenMXCSR & 0x1F80u, 0x1F80u);
  // Equal in every compared bit, even though the plug-in changed rounding and masks while it ran.
  EXPECT_EQ(after, before);

  // Internal entry points run with the caller's state.
  auto document = NewDocument();
  EXPECT_TRUE(Host().ApplyFilter(document.get(), "test.paint", {}).Result);
  // The caller's 0x027F without the reserved bit 0x40 is 0x023F, so no library settings were
  // applied.
  EXPECT_EQ(Paint.SeenControlWord & ~X87Reserved, 0x023F);
  EXPECT_EQ(TFPUControl::Now(), before);
  fesetenv(&saved);
}
#endif

// ---- filter runs on real documents --------------------------------------------------------

TEST_F(PluginHost, AFilterRunIsOneUndoStepUndoneAndRedoneExactly) {
  StartWithPaint();
  auto document = NewDocument();
  const std::vector<uint8_t> before = Pixels(*document);
  const int32_t index = document->History().EntryIndex();
  const TPluginHostApplyResult result = Host().ApplyFilter(document.get(), "test.paint", Undo);
  ASSERT_TRUE(result.Result);
  EXPECT_TRUE(result.Details.Contains(TPluginHostApplyDetail::LayerChanged));
  EXPECT_TRUE(result.Details.Contains(TPluginHostApplyDetail::UndoChanged));
  EXPECT_EQ(Paint.Selector, PLUGIN_SELECTOR_RUN);
  // One run adds exactly one step, and the history stands on it.
  ASSERT_EQ(document->History().EntryIndex(), index + 1);
  EXPECT_EQ(document->History().Entries(index + 1)->Caption(), "Paint");
  const std::vector<uint8_t> after = Pixels(*document);
  EXPECT_EQ(after, Filled(*document, Painted));

  THistoryItemRestoreOptions options;
  // Stepping back must restore the saved pixels byte for byte, and stepping forward must bring the
  // painted ones back without running the filter again.
  ASSERT_TRUE(document->History().StepBack(options));
  EXPECT_EQ(Pixels(*document), before);
  ASSERT_TRUE(document->History().StepForward(options));
  EXPECT_EQ(Pixels(*document), after);
}

TEST_F(PluginHost, WithoutCreateUndoNoEntryIsMade) {
  StartWithPaint();
  auto document = NewDocument();
  const int32_t count = document->History().EntryCount();
  const TPluginHostApplyResult result = Host().ApplyFilter(document.get(), "test.paint", {});
  EXPECT_TRUE(result.Result);
  EXPECT_EQ(document->History().EntryCount(), count);
  // The painted pixels stay; only the history entry is left out.
  EXPECT_EQ(PixelAt(*document, 0, 0), Painted);
}

TEST_F(PluginHost, OutsideARectangularSelectionThePixelsAreTheOriginals) {
  StartWithPaint();
  auto document = NewDocument(300, 200);
  // Selects x from 50 to 149 and y from 40 to 119, since the right and bottom edges are exclusive.
  // 32768 is full coverage.
  document->Selection().CreateMask(TRect{50, 40, 150, 120}, 32768);
  const TPluginHostApplyResult result = Host().ApplyFilter(document.get(), "test.paint", Selected);
  ASSERT_TRUE(result.Result);
  EXPECT_TRUE(result.Details.Contains(TPluginHostApplyDetail::SelectionApplied));
  // Probes on both sides of the edges, such as 49 and 50 or 149 and 150, would show a mask shifted
  // by one pixel. The last four lie beyond the four sides of the rectangle.
  const struct {
    int32_t x, y;
    TColorRGBA8 expected;
  } probes[] = {{0, 0, Original},     {49, 40, Original},   {50, 40, Painted},    {149, 119, Painted},
                {150, 119, Original}, {149, 120, Original}, {299, 199, Original}, {100, 10, Original},
                {10, 100, Original},  {200, 100, Original}, {100, 150, Original}};
  for (const auto& probe : probes) {
    SCOPED_TRACE(testing::Message() << probe.x << "," << probe.y);
    EXPECT_EQ(PixelAt(*document, probe.x, probe.y), probe.expected);
  }
  // Undo restores the whole layer.
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(document->History().StepBack(options));
  EXPECT_EQ(Pixels(*document), Filled(*document, Original));
}

TEST_F(PluginHost, ASoftSelectionBlendsTheResult) {
  StartWithPaint();
  auto document = NewDocument(300, 200);
  // 16384 is half of full coverage, so each channel should land halfway: 10 and 200 give 105, 20
  // and 100 give 60, 30 and 50 give 40. The tolerance of 2 leaves room for rounding.
  document->Selection().CreateMask(TRect{0, 0, 300, 200}, 16384);
  ASSERT_TRUE(Host().ApplyFilter(document.get(), "test.paint", Selected).Result);
  const TColorRGBA8 blended = PixelAt(*document, 120, 130);
  EXPECT_NEAR(blended.B, (Original.B + Painted.B) / 2, 2);
  EXPECT_NEAR(blended.G, (Original.G + Painted.G) / 2, 2);
  EXPECT_NEAR(blended.R, (Original.R + Painted.R) / 2, 2);
}

TEST_F(PluginHost, AFilterThatMarksTheSelectionAppliedIsNotClippedAgain) {
  StartWithPaint();
  auto document = NewDocument();
  document->Selection().CreateMask(TRect{0, 0, 10, 10}, 32768);
  // The filter reports that it handled the selection itself, so the host must leave the pixels
  // alone. The probe at 200,150 lies far outside the 10 x 10 selection and must still be painted.
  Paint.WhileRunning = [] { Paint.Session->AddDetail(TPluginHostApplyDetail::SelectionApplied); };
  ASSERT_TRUE(Host().ApplyFilter(document.get(), "test.paint", Selected).Result);
  EXPECT_EQ(PixelAt(*document, 200, 150), Painted);
}

TEST_F(PluginHost, AFailedOrRaisingRunLeavesLayerAndHistoryAsBefore) {
  StartWithPaint();
  auto document = NewDocument();
  const std::vector<uint8_t> before = Pixels(*document);
  const int32_t index = document->History().EntryIndex(), count = document->History().EntryCount();

  // The entry point paints first and then answers 1, so equal pixels below mean that the host
  // restored them.
  Paint.Result = 1;
  const TPluginHostApplyResult failed = Host().ApplyFilter(document.get(), "test.paint", Selected);
  EXPECT_FALSE(failed.Result);
  EXPECT_TRUE(failed.Details.Contains(TPluginHostApplyDetail::DocumentReset));
  EXPECT_EQ(Pixels(*document), before);
  EXPECT_EQ(document->History().EntryIndex(), index);
  EXPECT_EQ(document->History().EntryCount(), count);

  Paint.Result = PLUGIN_OK;
  Paint.Raise = true;
  // The std::runtime_error thrown in the entry point reaches the caller as an EPluginError.
  EXPECT_THROW(Host().ApplyFilter(document.get(), "test.paint", Undo), EPluginError);
  EXPECT_EQ(Pixels(*document), before);
  EXPECT_EQ(document->History().EntryCount(), count);
  // The pending undo item and the session must be gone after the exception, since the next run
  // starts from them. The last run below shows that it can.
  EXPECT_EQ(FUndo->GetItem(), nullptr);
  EXPECT_FALSE(FSession->IsActive());

  Paint.Raise = false;
  EXPECT_TRUE(Host().ApplyFilter(document.get(), "test.paint", Undo).Result);
  EXPECT_EQ(document->History().EntryCount(), count + 1);
}

TEST_F(PluginHost, AFilterReachesOnlyTheDocumentItWasGiven) {
  StartWithPaint();
  // Two documents alike in content, so only the pixels reveal which of them the filter painted.
  auto active = NewDocument(), background = NewDocument();
  ASSERT_TRUE(Host().ApplyFilter(background.get(), "test.paint", Undo).Result);
  EXPECT_EQ(PixelAt(*background, 5, 5), Painted);
  EXPECT_EQ(PixelAt(*active, 5, 5), Original);

  // A layer of another document is refused.
  Paint.Foreign = active->Layer().Active();
  const int32_t count = background->History().EntryCount();
  EXPECT_FALSE(Host().ApplyFilter(background.get(), "test.paint", Undo).Result);
  EXPECT_EQ(background->History().EntryCount(), count);
  EXPECT_EQ(PixelAt(*active, 5, 5), Original);
  EXPECT_TRUE(Logged(FLog, "Refused a layer outside the document of test.paint"));
}

// ---- one call at a time ---------------------------------------------------------------------

TEST_F(PluginHost, CallsFromInsideACallAreSkippedOrRefused) {
  StartWithPaint();
  FScenario.SelectorCount = 0;
  // Gives the nested UpdateMenu a real target, so the selector count of 0 below shows that the
  // call was skipped and not merely without a receiver.
  FMenuItems->RegisterForFilter("tph.filter", "tph.permanent");
  Paint.TryNested = true;
  auto document = NewDocument();
  // The outer run must still succeed after the nested attempts.
  EXPECT_TRUE(Host().ApplyFilter(document.get(), "test.paint", Undo).Result);
  EXPECT_TRUE(Paint.NestedRefused);
  EXPECT_EQ(FScenario.SelectorCount, 0);
  EXPECT_TRUE(Logged(FLog, "{TPluginHost} UpdateMenu skipped: a plug-in call is running"));
  EXPECT_TRUE(Logged(FLog, "{TPluginHost} SendSelector skipped: a plug-in call is running"));
}

using PluginHostStress = PluginHost;

TEST_F(PluginHostStress, UserInterfaceCallsAreSkippedWhileACommandRuns) {
  StartWithPaint();
  FMenuItems->RegisterForFilter("tph.filter", "tph.permanent");
  FScenario.SelectorCount = 0;
  // Atomic because both threads use them: the worker reports that it is inside the call, and the
  // main thread lets it go on.
  std::atomic<bool> running{false}, release{false};
  Paint.WhileRunning = [&] {
    running = true;
    while (!release)
      std::this_thread::yield();
  };
  auto document = NewDocument();
  std::atomic<bool> done{false};
  std::thread worker([&] {
    Host().ApplyFilter(document.get(), "test.paint", Undo);
    done = true;
    // Wakes the main thread so that it checks `done` again; it might otherwise go on waiting in
    // ServeUntil.
    TMainThread::WakeServing();
  });
  // Waits until the entry point is really running; only then do the two calls below meet a busy
  // host.
  while (!running)
    std::this_thread::yield();
  Host().UpdateMenu("tph.filter");
  Host().SendSelector("tph.permanent", PLUGIN_SELECTOR_PAGE_SETUP);
  // Both calls have to return while the worker is still held. If they waited for it, this line
  // would not be reached.
  release = true;
  // The call publishes what it painted on the main thread before it returns.
  TMainThread::ServeUntil([&] { return done.load(); });
  // Joined only after serving has ended: a join before that would block the main thread while the
  // worker still needs it.
  worker.join();
  EXPECT_EQ(FScenario.SelectorCount, 0);
  // With the run over, the same call gets through, so the earlier skip left nothing locked.
  Host().UpdateMenu("tph.filter");
  EXPECT_EQ(FScenario.SelectorCount, 1);
}

// A call from the main thread that waits for a running one serves what the running call hands
// to the main thread meanwhile; blocked outright, it would wait for a call that waits for it.
TEST_F(PluginHostStress, TheMainThreadServesTheRunningCallWhileItWaits) {
  ASSERT_TRUE(TMainThread::IsMainThread());
  StartWithPaint();
  std::atomic<bool> running{false};
  // A plain bool is enough, since the lambda that sets it runs on the main thread, which also
  // reads it.
  bool handedOver = false;
  Paint.WhileRunning = [&] {
    running = true;
    // Returns only after the main thread has run the lambda, so the call cannot finish until Show
    // serves it.
    TMainThread::Synchronize([&] { handedOver = true; });
  };
  auto document = NewDocument();
  std::thread worker([&] { Host().ApplyFilter(document.get(), "test.paint", Undo); });
  // Makes sure that Show meets a running call and does not get in before it.
  while (!running)
    std::this_thread::yield();
  Host().Show();
  EXPECT_TRUE(handedOver);
  worker.join();
}

// ---- ending a call --------------------------------------------------------------------------

namespace {

// A block that counts its calls and can be told to fail in Clear, to show that one failing block
// does not keep the others from being cleared.
class TClearFailsBlock : public IPluginHostBlock {
public:
  explicit TClearFailsBlock(int32_t id, bool fails) : FId(id), FFails(fails) {}
  void Initialize(const std::shared_ptr<IPluginHostSession>&) override { ++Initialized; }
  void Clear() override {
    // Counted before the throw, so a failing Clear is counted as well.
    ++Cleared;
    if (FFails && Armed)
      throw std::runtime_error("clear failed " + std::to_string(FId));
  }
  int32_t BlockId() const override { return FId; }
  void* BlockPtr() override { return &FRecord; }

  int32_t Initialized = 0, Cleared = 0;
  // Kept off while the host starts, so a Clear during registration does not raise. The test
  // switches it on just before the run it examines.
  bool Armed = false;

private:
  int32_t FId;
  bool FFails;
  // Exists only to give the block an address that is not null.
  int32_t FRecord = 1;
};

}  // namespace

TEST_F(PluginHost, EndingACallClearsEveryBlockAndReportsTheFirstFailure) {
  auto first = std::make_shared<TClearFailsBlock>(7001, true);
  auto second = std::make_shared<TClearFailsBlock>(7002, true);
  auto third = std::make_shared<TClearFailsBlock>(7003, false);
  // The blocks go in with the call that builds the host, as later ones would be ignored.
  StartWithPaint({first, second, third});
  first->Armed = second->Armed = true;
  auto document = NewDocument();
  try {
    Host().ApplyFilter(document.get(), "test.paint", Undo);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // Of the two errors the first is raised to the caller and the second, from 7002, only goes to
    // the log.
    EXPECT_STREQ(e.what(), "clear failed 7001");
  }
  // As many clears as initialisations, although both blocks before it raised.
  EXPECT_EQ(third->Cleared, third->Initialized);
  EXPECT_FALSE(FSession->IsActive());
  EXPECT_TRUE(Logged(FLog, "clear failed 7002"));
}

// ---- text layers ------------------------------------------------------------------------------

TEST_F(PluginHost, ATextLayerIsConvertedForTheRunAndBackOnUndoOrFailure) {
  StartWithPaint();
  auto document = NewDocument();
  ASSERT_TRUE(document->Layer().NewText("Text", 100, {}, TZTKBlendMode::Blend, false, -1));
  // Points into the document, which owns the layer. Conversion keeps the same object and changes
  // only its style, so the pointer stays valid for the checks below.
  auto* text = dynamic_cast<TTextLayer*>(document->Layer().Active());
  ASSERT_NE(text, nullptr);
  text->TextData() = QStringList{"Hello"};
  const TPluginHostApplyOptions convert{TPluginHostApplyOption::CreateUndo, TPluginHostApplyOption::ConvertTextLayer};

  // The failing run comes first: the layer must be text again afterwards, with its words, or the
  // second run would have nothing to convert.
  Paint.Result = 1;
  EXPECT_FALSE(Host().ApplyFilter(document.get(), "test.paint", convert).Result);
  EXPECT_EQ(text->Style(), TLayerStyle::Text);
  EXPECT_EQ(text->TextData(), QStringList{"Hello"});

  Paint.Result = PLUGIN_OK;
  const TPluginHostApplyResult result = Host().ApplyFilter(document.get(), "test.paint", convert);
  ASSERT_TRUE(result.Result);
  EXPECT_TRUE(result.Details.Contains(TPluginHostApplyDetail::UndoChanged));
  EXPECT_EQ(text->Style(), TLayerStyle::Pixel);
  THistoryItemRestoreOptions options;
  // A single step back must undo both the painting and the conversion to pixels.
  ASSERT_TRUE(document->History().StepBack(options));
  EXPECT_EQ(text->Style(), TLayerStyle::Text);
  EXPECT_EQ(text->TextData(), QStringList{"Hello"});

  // Without undo the conversion is still rolled back when the run fails.
  Paint.Result = 1;
  EXPECT_FALSE(Host().ApplyFilter(document.get(), "test.paint", {TPluginHostApplyOption::ConvertTextLayer}).Result);
  EXPECT_EQ(text->Style(), TLayerStyle::Text);
}

TEST_F(PluginHost, ASecondInitializeAfterReleaseStartsAfresh) {
  Start();
  Host().Release();
  Host().Initialize();
  // The registry starts empty after Release, so plug-ins have to be registered again.
  EXPECT_FALSE(Host().IsSupported("tph.filter"));
  // Uses the cache file that Start left behind, so this registration runs with a cache already
  // present.
  Host().RegisterPlugins(CacheFile(), {{TestPlugin("tp_host"), true}});
  EXPECT_TRUE(Host().IsSupported("tph.filter"));
}
