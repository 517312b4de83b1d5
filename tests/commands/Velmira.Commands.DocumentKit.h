/*
 * Runs a command against a document built in memory and watches it from two sides: the calls it
 * makes to windows and palettes, kept as strings, and the content it leaves behind, kept as plain
 * values. Open builds a document and puts it in the shared document list, Run takes the command
 * through check, execution and update, and ExpectUndoRedo steps the history while CaptureState
 * supplies the values to compare. The recorders guard their lists with a mutex, as a command may
 * call them from a worker thread. Captured bitmaps are byte copies, so a state stays valid after
 * the document changes or is released.
 */
#pragma once
// Running document commands on real documents: recording fakes of the windows and palettes,
// the services the commands take, documents with painted layers, masks and saved selections,
// and a whole-document state for checking undo and redo bit for bit.

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/commands/Velmira.Commands.TestKit.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FakeSelectionValidator.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

// Calls recorded as text, from any thread.
class TCallLog {
public:
  // Returns a copy made under the lock, so a test can walk the list while another thread is still
  // recording.
  QStringList Calls() const {
    std::lock_guard lock(FLock);
    return FCalls;
  }

protected:
  // Callers build the text before they come here, so the lock covers just the append; calls from
  // two threads are listed in the order in which they got the lock.
  void Record(const QString& call) {
    std::lock_guard lock(FLock);
    FCalls.append(call);
  }

private:
  mutable std::mutex FLock;
  QStringList FCalls;
};

// Records every palette refresh as text: "Info:<bits>:<x>:<y>", "History:<bits>",
// "Selections:<bits>", "Selections:<id>:<bits>", "Layers:<bits>", "Layers:<id>:<bits>".
class TRecordingFrames : public IFrames, public TCallLog {
public:
  void UpdateLayers(TFrameUpdateOptions options) override { Record(QStringLiteral("Layers:%1").arg(options.Bits())); }
  // The id goes before the bits: "Layers:7:2" is a refresh of layer 7 with bits 2, while
  // "Layers:2" is the refresh without an id and with the same bits.
  void UpdateLayers(int32_t id, TFrameUpdateOptions options) override {
    Record(QStringLiteral("Layers:%1:%2").arg(id).arg(options.Bits()));
  }
  void UpdateHistory(TFrameUpdateOptions options) override { Record(QStringLiteral("History:%1").arg(options.Bits())); }
  void UpdateInfo(TFrameInfoUpdateOptions options, int32_t x, int32_t y) override {
    Record(QStringLiteral("Info:%1:%2:%3").arg(options.Bits()).arg(x).arg(y));
  }
  void UpdateSelections(TFrameUpdateOptions options) override {
    Record(QStringLiteral("Selections:%1").arg(options.Bits()));
  }
  void UpdateSelections(int32_t id, TFrameUpdateOptions options) override {
    Record(QStringLiteral("Selections:%1:%2").arg(id).arg(options.Bits()));
  }
};

// The check that also keeps the last memory estimate it was asked about.
class TRecordingCheck : public TFakeCheck {
public:
  bool IsMemoryOk(TCheckMemory memory, int64_t required) override {
    // Stored before the base class decides, so an estimate that is refused is kept as well.
    LastRequired = required;
    return TFakeCheck::IsMemoryOk(memory, required);
  }
  // Stays -1 until the first check, which tells a command that never asked from one that asked for
  // 0. Atomic because the check may run on a worker while the test reads it.
  std::atomic<int64_t> LastRequired{-1};
};

// Gives the text a test expects from UpdateInfo, so its format has to change together with the one
// in TRecordingFrames. Bits 4 at (10, -1) give "Info:4:10:-1".
inline QString InfoCall(TFrameInfoUpdateOptions options, int32_t x, int32_t y) {
  return QStringLiteral("Info:%1:%2:%3").arg(options.Bits()).arg(x).arg(y);
}

// A document window over document data it owns, recording "Select:<option>" and
// "Update:<left>,<top>,<right>,<bottom>:<option>".
class TRecordingDocument : public IDocument, public TCallLog {
public:
  TRecordingDocument(int32_t id, std::unique_ptr<TDocumentData> data) : FID(id), FData(std::move(data)) {}
  int32_t ID() const override { return FID; }
  // The pointer is borrowed: the window keeps ownership, and the data goes when the last reference
  // to the window does.
  TDocumentData* Data() const override { return FData.get(); }
  void Select(TDocumentSelectOption option) override { Record(QStringLiteral("Select:%1").arg(int(option))); }
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  // The rectangle is written as edges, not as a size: an area from (2, 3) to (32, 23) with option
  // 1 gives "Update:2,3,32,23:1".
  void Update(const TRect& area, TDocumentUpdateOption option) override {
    Record(QStringLiteral("Update:%1,%2,%3,%4:%5")
               .arg(area.Left)
               .arg(area.Top)
               .arg(area.Right)
               .arg(area.Bottom)
               .arg(int(option)));
  }
  // Returns the point unchanged whatever the option, so window and document coordinates coincide,
  // in keeping with the fixed angle of 0.
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }

private:
  int32_t FID;
  std::unique_ptr<TDocumentData> FData;
};

// The open documents, the last opened active; keeps the data of the windows commands open.
class TKitDocuments : public IDocuments {
public:
  // Searches in the order of adding, so the first of two documents with the same id wins; an
  // unknown id gives null.
  std::shared_ptr<IDocument> Get(int32_t id) override {
    std::lock_guard lock(FLock);
    for (const auto& document : FDocuments)
      if (document->ID() == id) return document;
    return nullptr;
  }
  std::shared_ptr<IDocument> GetActive() override {
    std::lock_guard lock(FLock);
    return FActive;
  }
  std::vector<std::shared_ptr<IDocument>> GetAll() override {
    std::lock_guard lock(FLock);
    return {FDocuments.begin(), FDocuments.end()};
  }
  void Update(int32_t id) override {
    std::lock_guard lock(FLock);
    Updated.push_back(id);
  }
  // The new window goes to Opened but not to the list that Get and GetAll read, and the active
  // document stays as it was. A test therefore finds it in Opened, which also keeps its data alive
  // after the command has dropped its own pointer. The first one gets id 100, the next 101.
  std::shared_ptr<IDocument> New(std::unique_ptr<TDocumentData>&& data) override {
    auto document = std::make_shared<TRecordingDocument>(NextID++, std::move(data));
    std::lock_guard lock(FLock);
    Opened.push_back(document);
    return document;
  }
  void Add(std::shared_ptr<IDocument> document) {
    std::lock_guard lock(FLock);
    // The list takes its copy before the pointer is moved into FActive; the other way round it
    // would store null.
    FDocuments.push_back(document);
    FActive = std::move(document);
  }
  void SetActive(std::shared_ptr<IDocument> document) {
    std::lock_guard lock(FLock);
    FActive = std::move(document);
  }

  std::vector<int32_t> Updated;
  std::vector<std::shared_ptr<TRecordingDocument>> Opened;
  int32_t NextID = 100;

private:
  std::mutex FLock;
  std::vector<std::shared_ptr<IDocument>> FDocuments;
  std::shared_ptr<IDocument> FActive;
};

// A bitmap's size, format and every pixel.
struct TBitmapState {
  int32_t Width = 0, Height = 0;
  TZTKColorFormat Format = TZTKColorFormat::None;
  QByteArray Bytes;
  friend bool operator==(const TBitmapState&, const TBitmapState&) = default;
};

// Bitmaps without pixels all give the default state, so two of them compare equal even if their
// formats differ.
inline TBitmapState StateOf(const TZTKBitmap& bitmap) {
  if (bitmap.Empty() || bitmap.Width() == 0 || bitmap.Height() == 0) return {};
  TBitmapState state{bitmap.Width(), bitmap.Height(), bitmap.ColorFormat(), {}};
  // The cast comes first so that the product is computed in qsizetype, not in 32 bits. The rows
  // are packed without padding: 30 x 20 pixels of RGBA8 take 30 * 20 * 4 = 2400 bytes.
  state.Bytes.resize(qsizetype(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  // The helper takes a bitmap it could write to, hence the cast; here it is used for reading
  // alone.
  TZTKBitmapHelper(const_cast<TZTKBitmap&>(bitmap)).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), state.Bytes.data());
  return state;
}

// A layer property counts in the undo checks only if it has a field here and CaptureState fills
// it. CaptureState initialises by position, so a new field must be added at the same place in
// both.
struct TLayerSnapshot {
  int32_t ID = -1;
  QString Name;
  TLayerStyle Style = TLayerStyle::Pixel;
  TFloatRect Location;
  uint8_t Opacity = 0;
  bool Visible = false;
  TBitmapState Pixel, Impasto;
  friend bool operator==(const TLayerSnapshot&, const TLayerSnapshot&) = default;
};

struct TSavedSelectionState {
  int32_t ID = -1;
  QString Name;
  TRect Location;
  TBitmapState Mask;
  friend bool operator==(const TSavedSelectionState&, const TSavedSelectionState&) = default;
};

// What the commands change: the live selection, the saved selections and the layers.
struct TDocumentState {
  bool SelectionPresent = false;
  TFloatRect SelectionLocation;
  TBitmapState Mask;
  std::vector<TSavedSelectionState> Saved;
  int32_t ActiveSaved = -1;
  std::vector<TLayerSnapshot> Layers;
  int32_t ActiveLayer = -1;
  friend bool operator==(const TDocumentState&, const TDocumentState&) = default;
};

// Selections and layers are stored in index order, so a changed order shows as a difference even
// when the items themselves are the same. The active ones are kept as indices, not as IDs.
inline TDocumentState CaptureState(const TDocumentData& document) {
  TDocumentState state;
  state.SelectionPresent = document.Selection().IsPresent();
  // Without a selection the location and mask keep their defaults, so what an absent selection may
  // still hold does not make two states differ.
  if (state.SelectionPresent) {
    state.SelectionLocation = document.Selection().Location();
    state.Mask = StateOf(document.Selection().Mask());
  }
  for (int32_t i = 0; i < document.Selections().Count(); ++i) {
    const TSelectionItem& item = *document.Selections().Get(i);
    state.Saved.push_back({item.ID(), item.Name(), item.Location(), StateOf(item.Mask())});
  }
  state.ActiveSaved = document.Selections().ActiveIndex();
  for (int32_t i = 0; i < document.Layer().Count(); ++i) {
    const TPixelLayer& layer = *document.Layer().GetLayer(i);
    state.Layers.push_back({layer.ID(), layer.Name(), layer.Style(), layer.Location(), layer.Opacity(),
                            layer.Visible(), StateOf(layer.Pixel()),
                            layer.HasImpasto() ? StateOf(layer.Impasto()) : TBitmapState{}});
  }
  state.ActiveLayer = document.Layer().ActiveIndex();
  return state;
}

// Names the parts in which two states differ, for a readable failure.
inline std::string StateDifference(const TDocumentState& a, const TDocumentState& b) {
  // Equal states give an empty string. The layers are compared one by one only when the counts
  // match, since the loop indexes both lists by the size of the first.
  std::ostringstream out;
  if (a.SelectionPresent != b.SelectionPresent) out << "selection presence; ";
  if (!(a.SelectionLocation == b.SelectionLocation)) out << "selection location; ";
  if (!(a.Mask == b.Mask)) out << "selection mask; ";
  if (a.Saved != b.Saved) out << "saved selections; ";
  if (a.ActiveSaved != b.ActiveSaved) out << "active saved selection " << a.ActiveSaved << " vs " << b.ActiveSaved << "; ";
  if (a.Layers.size() != b.Layers.size()) out << "layer count " << a.Layers.size() << " vs " << b.Layers.size() << "; ";
  else
    for (std::size_t i = 0; i < a.Layers.size(); ++i)
      if (!(a.Layers[i] == b.Layers[i])) out << "layer " << i << "; ";
  if (a.ActiveLayer != b.ActiveLayer) out << "active layer " << a.ActiveLayer << " vs " << b.ActiveLayer << "; ";
  return out.str();
}

// The arguments are evaluated a second time when the check fails, to build the message, so they
// should be free of side effects; CaptureState(data) simply captures again.
#define EXPECT_SAME_STATE(actual, expected) EXPECT_TRUE((actual) == (expected)) << StateDifference((actual), (expected))

// Pseudo-random bytes, the same for the same seed.
inline QByteArray PatternBytes(qsizetype size, uint32_t seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  // The added 1 keeps seed 0 from starting at zero, and unsigned overflow wraps by definition.
  // Seed 0 starts at 1, the first step gives 1015568748, and its top byte makes the first value
  // 60.
  uint32_t state = seed * 2654435761u + 1;
  for (qsizetype i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    // Takes the top byte because the low bits of such a generator repeat after very few steps.
    bytes[i] = char(state >> 24);
  }
  return bytes;
}

// Fills the whole bitmap with pattern bytes; 16-bit channels are kept within 0..32768.
inline void PaintPattern(TZTKBitmap& bitmap, uint32_t seed) {
  QByteArray bytes = PatternBytes(qsizetype(bitmap.Width()) * bitmap.Height() * bitmap.Bpp(), seed);
  if (bitmap.ColorMode() == TZTKColorMode::RGB16 || bitmap.ColorFormat() == TZTKColorFormat::Gray16) {
    auto* channels = reinterpret_cast<uint16_t*>(bytes.data());
    // The divisor is 32769 so that 32768, the upper limit, can still occur: 32768 stays as it is
    // and 40000 becomes 7231.
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) channels[i] = uint16_t(channels[i] % 32769);
  }
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.constData());
}

// The item as a recording stores it, read back into a new item of its class with defaults.
template <class T>
std::shared_ptr<T> Replayed(const T& item) {
  TMemoryStream stream;
  item.SaveTo(&stream);
  // Saving leaves the position at the end of the data, so without this the load would start where
  // nothing follows.
  stream.SetPosition(0);
  // The copy starts from defaults, so a field that saving or loading leaves out shows up as a
  // difference from the original as soon as the test gives it another value.
  auto copy = NewEventsItem<T>();
  copy->LoadFrom(&stream);
  return copy;
}

class TDocumentCommandTest : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Preferences->SetValue(TPreferencesEntry::HistoryCount, TVariantValue(int32_t(40)));
  }
  // Documents and clipboard bitmaps hold tiles, which must go before the engine.
  void TearDown() override {
    // Fixture members are destroyed only after TearDown, so leaving this to their destructors
    // would release the tiles too late.
    Documents.reset();
    Clipboard->ClearData();
    TEngineTest::TearDown();
  }

  // A document with a white background and, above it, a patterned RGBA layer at (2, 3) of
  // half the document's size; opened and made active.
  std::shared_ptr<TRecordingDocument> Open(int32_t id, int32_t width, int32_t height, TZTKColorMode mode,
                                           bool withLayer = true) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, mode, QStringLiteral("New"), 40, false,
                                                QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    if (withLayer) {
      data->Layer().NewPixel(QStringLiteral("Layer 1"), width / 2, height / 2, TZTKColorFormat::RGBA8,
                             TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
      // Relies on NewPixel having made the new layer active.
      TPixelLayer& layer = *data->Layer().Active();
      // Uses the same integer halves as the bitmap, so the rectangle matches its size for odd
      // documents too: 25 x 17 gives a 12 x 8 layer at {2, 3, 14, 11}.
      layer.SetLocation({2, 3, 2 + float(width / 2), 3 + float(height / 2)});
      // The id is the seed, so documents opened with the same id and size get the same layer
      // pixels.
      PaintPattern(layer.Pixel(), uint32_t(id));
    }
    auto document = std::make_shared<TRecordingDocument>(id, std::move(data));
    Documents->Add(document);
    return document;
  }

  // Replaces the live selection by a patterned mask over area.
  static void Select(TDocumentData& data, const TRect& area, uint32_t seed) {
    // CreateMask sets the area and with it the size of the mask; its full coverage is then
    // overwritten by the pattern, which leaves partly selected pixels.
    data.Selection().CreateMask(area, ZTKChannel16Full);
    PaintPattern(data.Selection().Mask(), seed);
  }

  // Runs the command as the factory does for one parameter; the answer of CanExecute through
  // result, and the document Update hands back through document.
  static bool Run(ICommand& command, std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter,
                  TCanExecuteResult* result = nullptr) {
    // The answer is handed out before it is judged, so a caller can tell the two reasons for
    // false: a refusal leaves another value than Ok, a failed Execute leaves Ok. Update runs only
    // after a successful Execute.
    const TCanExecuteResult answer = command.CanExecute(document, parameter);
    if (result) *result = answer;
    if (answer != TCanExecuteResult::Ok || !command.Execute(document, parameter)) return false;
    command.Update(document);
    return true;
  }
  static bool Run(ICommand& command, const std::shared_ptr<TRecordingDocument>& document,
                  const TCommandParameterPtr& parameter, TCanExecuteResult* result = nullptr) {
    // A pointer to the derived class cannot bind to the IDocument reference the commands take,
    // hence the local copy. A document that Update puts in its place is dropped here; a test that
    // wants it calls the other overload.
    std::shared_ptr<IDocument> target = document;
    return Run(command, target, parameter, result);
  }

  // Undo brings before back exactly, redo after.
  static void ExpectUndoRedo(TDocumentData& data, const TDocumentState& before, const TDocumentState& after) {
    THistoryItemRestoreOptions options;
    // Goes back a single step, so the command under test must have added exactly one history entry
    // since before was captured.
    ASSERT_TRUE(data.History().StepBack(options));
    EXPECT_SAME_STATE(CaptureState(data), before);
    ASSERT_TRUE(data.History().StepForward(options));
    EXPECT_SAME_STATE(CaptureState(data), after);
  }

  static QString LastCaption(const TDocumentData& data) {
    // Reads the entry at the current history index, so the caption follows undo and redo; with no
    // entry there it is an empty string.
    const THistoryEntry* entry = data.History().Entries(data.History().EntryIndex());
    return entry ? entry->Caption() : QString();
  }

  // These are created with the fixture, before SetUp, so a derived fixture can exchange one in its
  // constructor, as TFileCommandTest does with Documents.
  std::shared_ptr<TRecordingFrames> Frames = std::make_shared<TRecordingFrames>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TRecordingCheck> Check = std::make_shared<TRecordingCheck>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  std::shared_ptr<TFakeSelectionValidator> Validator = std::make_shared<TFakeSelectionValidator>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TMemoryClipboard> Clipboard = std::make_shared<TMemoryClipboard>();
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
};
