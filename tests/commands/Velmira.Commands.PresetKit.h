/*
 * Gives preset commands a full set of in-memory libraries to work on and lets a test look at what
 * they did afterwards. TKitPresets hands the libraries out through the interfaces, while the test
 * reaches the same objects through its typed fields. Content is checked by KitUsable and copied by
 * KitCopy when it enters a TKitPresetLibrary, and copied again when GetData hands it out. The
 * brush library and the colour set mainly write down the calls they get. TPresetCommandTest opens
 * a filled document and runs a command on it, checking that the document's own records stayed as
 * they were.
 */
#pragma once
// Running the preset capture and edit commands: libraries of every kind that keep what they
// are given, refuse what the real ones refuse and count activations; a brush library whose
// variants count their writes; a colour set that keeps each capture's arguments.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/ZTK.Bitmap.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "tests/support/Velmira.Commands.LayerKit.h"

#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

// One overload per content type lets the library template copy each kind with the same call. An
// empty buffer gives a default one without asking it for a view.
inline TPaintCoreBuffer KitCopy(const TPaintCoreBuffer& data) {
  return data.IsEmpty() ? TPaintCoreBuffer() : TPaintCoreBuffer::CreateCopy(data.View());
}
inline TPaintCoreImagestamp KitCopy(const TPaintCoreImagestamp& data) {
  TPaintCoreImagestamp copy;
  if (!data.IsEmpty()) copy.Assign(data);
  return copy;
}
inline TGradientData KitCopy(const TGradientData& data) { return data; }
// Decides what AddItem accepts: a buffer or stamp that is not empty, or a gradient with at least
// one segment.
inline bool KitUsable(const TPaintCoreBuffer& data) { return !data.IsEmpty(); }
inline bool KitUsable(const TPaintCoreImagestamp& data) { return !data.IsEmpty(); }
inline bool KitUsable(const TGradientData& data) { return !data.Segments.empty(); }

// FLock guards the map and the active id, and the counters while they are written. Adds,
// Activations and StoredId are public and used by tests without the lock, so read or set them only
// while no command is running.
template <class TData>
class TKitPresetLibrary : public IPaintPresetLibrary<TData> {
public:
  // Never changes after construction, so it can be read without the library's lock. GetData
  // returns a copy, while Data lends a reference that is valid only as long as the item lives.
  class TItem : public IPaintPresetItem<TData> {
  public:
    TItem(QUuid id, QString name, const TData& data) : FID(id), FName(std::move(name)), FData(KitCopy(data)) {}
    QUuid GetID() const override { return FID; }
    QString GetName() const override { return FName; }
    TData GetData() const override { return KitCopy(FData); }
    const TData& Data() const { return FData; }

  private:
    QUuid FID;
    QString FName;
    TData FData;
  };

  QUuid GetActiveItem() override {
    std::lock_guard lock(FLock);
    return FActive;
  }
  std::shared_ptr<IPaintPresetItem<TData>> GetItem(const QUuid& id) override { return Item(id); }
  // Gives default content even when an item is active; stored content is reached through GetItem.
  TData GetActiveItemData(bool) override { return {}; }
  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    std::lock_guard lock(FLock);
    // Counts attempts, refused ones included. Adding the same id twice gives Adds 2 but Count() 1.
    ++Adds;
    // A null id as the answer means refused. The duplicate check looks at the id asked for, not at
    // StoredId.
    if (id.isNull() || name.isEmpty() || FItems.count(id) || !KitUsable(data)) return {};
    const QUuid stored = StoredId.isNull() ? id : StoredId;
    // With StoredId set to X, adding A and then B answers X both times. The second replaces the
    // first, so Count() stays 1 and neither A nor B can be found under its own id.
    FItems[stored] = std::make_shared<TItem>(stored, name, data);
    return stored;
  }
  // Takes any id, even a null or unknown one, and counts each call, also when the id was active
  // already.
  void SetActiveItem(const QUuid& id) override {
    std::lock_guard lock(FLock);
    FActive = id;
    ++Activations;
  }

  // Returns the concrete item so that tests can use Data, or null when the id is unknown. It takes
  // FLock, which is not recursive, so a method that holds the lock must not call it.
  std::shared_ptr<TItem> Item(const QUuid& id) {
    std::lock_guard lock(FLock);
    const auto found = FItems.find(id);
    return found != FItems.end() ? found->second : nullptr;
  }
  size_t Count() {
    std::lock_guard lock(FLock);
    return FItems.size();
  }
  int Adds = 0;
  int Activations = 0;
  // When set, what AddItem stores under and answers, as a library that keeps one item per
  // content would.
  QUuid StoredId;

private:
  std::mutex FLock;
  std::map<QUuid, std::shared_ptr<TItem>> FItems;
  QUuid FActive;
};

// Starts from the default settings and empty presets. A write is counted even when it sets an
// equal value, so a test can tell one write from none or two.
class TKitBrushVariant : public IBrushVariant {
public:
  explicit TKitBrushVariant(QUuid id) : FID(id), FSettings(TPaintCoreBrushSettings::Default()) {}
  QUuid GetID() const override { return FID; }
  TPaintCoreBrushSettings GetSettings() const override { return FSettings; }
  void SetSettings(const TPaintCoreBrushSettings& value) override {
    FSettings = value;
    ++SettingsWrites;
  }
  TBrushVariantInput GetInput() const override { return {}; }
  TBrushVariantPresets GetPresets() const override { return FPresets; }
  void SetPresets(const TBrushVariantPresets& value) override {
    FPresets = value;
    ++PresetsWrites;
  }

  int SettingsWrites = 0;
  int PresetsWrites = 0;

private:
  QUuid FID;
  TPaintCoreBrushSettings FSettings;
  TBrushVariantPresets FPresets;
};

// Records "AddVariant <name>", "SetDefaultVariant" and "SetActiveVariant" with the variant's
// place among those it holds (0 the first added).
class TKitBrushLibrary : public IBrushLibrary {
public:
  bool HasVariant(const QUuid& id) override { return GetVariant(id) != nullptr; }
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) override { return Variant(id); }
  // Gives tests the concrete type with its write counters; GetVariant returns the same object as
  // the interface.
  std::shared_ptr<TKitBrushVariant> Variant(const QUuid& id) {
    const auto found = FVariants.find(id);
    return found != FVariants.end() ? found->second : nullptr;
  }
  // The call is noted before the source is checked, so a refused one still shows in Calls. The new
  // variant has default settings and not those of the source, and its name is kept only in Calls.
  QUuid AddVariant(const QUuid& source, const QString& newName, const QUuid& destination) override {
    Calls.append(QStringLiteral("AddVariant ") + newName);
    if (!FVariants.count(source)) return {};
    const QUuid id = Add();
    Categories[id] = destination;
    return id;
  }
  void SetDefaultVariant(const QUuid& id) override { Calls.append(QStringLiteral("SetDefaultVariant ") + Place(id)); }
  void SetActiveVariant(const QUuid& id) override { Calls.append(QStringLiteral("SetActiveVariant ") + Place(id)); }

  // Tests use this to put in variants beforehand; it leaves no entry in Calls or Categories.
  QUuid Add() {
    const QUuid id = QUuid::createUuid();
    FVariants[id] = std::make_shared<TKitBrushVariant>(id);
    FOrder.push_back(id);
    return id;
  }
  // Ids are random, so Calls uses places that a test can write down. After two calls of Add, the
  // variant from AddVariant is place 2 and making it the default reads "SetDefaultVariant 2". An
  // id not held here gives "?".
  QString Place(const QUuid& id) const {
    for (size_t i = 0; i < FOrder.size(); ++i)
      if (FOrder[i] == id) return QString::number(i);
    return QStringLiteral("?");
  }

  QStringList Calls;
  std::map<QUuid, QUuid> Categories;

private:
  std::map<QUuid, std::shared_ptr<TKitBrushVariant>> FVariants;
  std::vector<QUuid> FOrder;
};

// Only CaptureSwatches does anything; the other methods give fixed empty or failing answers.
class TKitColorSet : public IColorSetLibrary {
public:
  // Holds values read from the bitmap and no pointer to it, so a capture can still be checked
  // after the bitmap is gone.
  struct TCapture {
    int32_t Width;
    int32_t Height;
    TZTKColorFormat Format;
    TRect Area;
    uint8_t Tolerance;
    bool Append;
  };
  void LoadDefault(bool) override {}
  bool LoadFromFile(const QString&, bool) override { return false; }
  bool SaveToFile(const QString&) override { return false; }
  std::vector<TColorRGB8> Swatches() override { return {}; }
  int32_t SwatchCount() override { return 0; }
  TColorRGB8 GetSwatch(int32_t) override { return {}; }
  int32_t AddSwatch(TColorRGB8) override { return -1; }
  bool DeleteSwatch(int32_t) override { return false; }
  bool SortSwatches(TColorSetSortOrder, bool) override { return false; }
  bool CaptureSwatches(const TZTKBitmap* bitmap, const TRect& area, uint8_t tolerance, bool append) override {
    if (!bitmap) return false;
    // The values fill TCapture by position, so they must stay in the order of its fields.
    Captures.push_back({bitmap->Width(), bitmap->Height(), bitmap->ColorFormat(), area, tolerance, append});
    return true;
  }
  std::vector<TCapture> Captures;
};

// Each getter returns the same object on each call, so what a command stores can be seen through
// the fields below.
class TKitPresets : public IPaintPresets {
public:
  std::shared_ptr<IBrushLibrary> Brushes() override { return BrushLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return CapturedLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return PaperLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return ImagestampLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return GradientLibrary; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return ColorSetLibrary; }

  std::shared_ptr<TKitBrushLibrary> BrushLibrary = std::make_shared<TKitBrushLibrary>();
  std::shared_ptr<TKitPresetLibrary<TPaintCoreBuffer>> CapturedLibrary =
      std::make_shared<TKitPresetLibrary<TPaintCoreBuffer>>();
  std::shared_ptr<TKitPresetLibrary<TPaintCoreBuffer>> PaperLibrary =
      std::make_shared<TKitPresetLibrary<TPaintCoreBuffer>>();
  std::shared_ptr<TKitPresetLibrary<TPaintCoreImagestamp>> ImagestampLibrary =
      std::make_shared<TKitPresetLibrary<TPaintCoreImagestamp>>();
  std::shared_ptr<TKitPresetLibrary<TGradientData>> GradientLibrary =
      std::make_shared<TKitPresetLibrary<TGradientData>>();
  std::shared_ptr<TKitColorSet> ColorSetLibrary = std::make_shared<TKitColorSet>();
};

class TPresetCommandTest : public TLayerCommandTest {
protected:
  // A document of the size with a background and one transparent layer over all of it, filled
  // with color, active; a selection over area when it is not empty.
  std::shared_ptr<TRecordingDocument> OpenFilled(int32_t id, int32_t width, int32_t height, TColorRGBA8 color,
                                                 const TRect& area) {
    auto document = Open(id, width, height, TZTKColorMode::RGB8, false);
    TDocumentData& data = *document->Data();
    data.Layer().NewPixel(QStringLiteral("Layer 1"), width, height, TZTKColorFormat::RGBA8, color, 100,
                          TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
    // With an empty area the document is left without a selection.
    if (!area.IsEmpty()) data.Selection().CreateMask(area, ZTKChannel16Full);
    return document;
  }

  // Runs the command; its answers, and the document's state unchanged in every way a capture
  // might touch: history, events and the modified mark.
  bool RunUnchanged(ICommand& command, const std::shared_ptr<TRecordingDocument>& document,
                    const TCommandParameterPtr& parameter, TCanExecuteResult* result = nullptr) {
    TDocumentData& data = *document->Data();
    // Taken before the run, because the checks below compare against the document as it was.
    const int32_t entries = data.History().EntryCount(), events = data.Events().Count();
    const bool modified = data.Modified();
    const int hides = Progress->Hides;
    const bool ran = Run(command, document, parameter, result);
    EXPECT_EQ(data.History().EntryCount(), entries);
    EXPECT_EQ(data.Events().Count(), events);
    EXPECT_EQ(data.Modified(), modified);
    // The progress must be hidden exactly once when the command ran, and also when it was allowed
    // to run but then failed. A refused command is not held to any number of hides.
    if (ran || (result && *result == TCanExecuteResult::Ok)) {
      EXPECT_EQ(Progress->Hides, hides + 1);
    }
    return ran;
  }

  // googletest builds a new fixture for each test, so the libraries start out empty each time.
  std::shared_ptr<TKitPresets> Presets = std::make_shared<TKitPresets>();
};
