/*
 * Builds the preset world a selector frame reads from, without files or rendering. A test appends
 * categories and variants, hands the libraries to the frame through one presets object, then
 * changes them and drains the main thread before looking at the view. Brush lists and names are
 * guarded by locks because workers may change them, and readers get copies, so a frame can go on
 * using what it fetched after the library has moved on.
 */
#pragma once
// The selector frames' services for tests: a brush library of categories and variants in
// memory, the preset libraries of the helpers' kit behind IPresets, previews that record what
// they were asked, and the messenger's and the main thread's queues drained by the test.

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"
#include "ui/presetmanager/PresetManagerFormUnit.PresetSelectorFrame.h"

#include <algorithm>
#include <mutex>

namespace PresetSelectorTests {

using PresetManagerHelperTests::TKitCapturedLibrary;
using PresetManagerHelperTests::TKitCustomShapeLibrary;
using PresetManagerHelperTests::TKitGradientLibrary;
using PresetManagerHelperTests::TKitImagestampLibrary;
using PresetManagerHelperTests::TKitPaperLibrary;

// The same name gives the same id in every run and every kit library, so a test can form an id
// without keeping the item it belongs to.
inline QUuid KitId(const QString& name) { return TKitPaperLibrary::IdOf(name); }

// A name that a worker may change while the main thread reads it.
class TKitName {
public:
  explicit TKitName(QString name) : Name(std::move(name)) {}
  // Returns a copy made while the lock is held; a reference would let the caller read the text
  // while Set replaces it.
  QString Get() const {
    std::lock_guard lock(FNameLock);
    return Name;
  }
  void Set(const QString& value) {
    std::lock_guard lock(FNameLock);
    Name = value;
  }
  // Open to tests, but direct access bypasses the lock, so use it only while no worker can call
  // Set.
  QString Name;

private:
  mutable std::mutex FNameLock;
};

// The id is set once by the constructor and read without a lock, whereas the name goes through the
// locked Get and Set.
class TKitVariant : public IBrushVariant, public TKitName {
public:
  TKitVariant(QUuid id, QString name) : TKitName(std::move(name)), FId(id) {}
  QUuid GetID() const override { return FId; }
  QString GetName() const override { return Get(); }
  void SetName(const QString& value) override { Set(value); }
  TPaintCoreBrushSettings GetSettings() const override { return TPaintCoreBrushSettings::Default(); }
  // Settings are not kept: whatever is set here, GetSettings goes on answering the defaults.
  void SetSettings(const TPaintCoreBrushSettings&) override {}
  TBrushVariantInput GetInput() const override { return BrushLibraryDefaultInput; }

  QUuid FId;
};

// A category whose lists a worker may change while the main thread reads them.
class TKitCategory : public IBrushCategory, public TKitName {
public:
  TKitCategory(QUuid id, QString name, bool readOnly = false) : TKitName(std::move(name)), FId(id), ReadOnly(readOnly) {}
  QUuid Id() const override { return FId; }
  QString GetName() const override { return Get(); }
  void SetName(const QString& value) override { Set(value); }
  bool IsReadOnly() const override { return ReadOnly; }
  // Hands out a snapshot, converted to the interface type under the lock. Later Append, Remove or
  // Swap calls do not disturb a reader's loop, and the shared pointers keep removed variants alive
  // for it.
  std::vector<std::shared_ptr<IBrushVariant>> Variants() const override {
    std::lock_guard lock(FLock);
    return {List.begin(), List.end()};
  }
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) const override {
    std::lock_guard lock(FLock);
    for (const auto& variant : List)
      if (variant->GetID() == id) return variant;
    return nullptr;
  }
  QUuid GetActiveVariant() const override {
    std::lock_guard lock(FLock);
    return Active;
  }
  // The id is not looked up in List, so a test can make a null or unknown id active.
  void SetActiveVariant(const QUuid& id) override {
    std::lock_guard lock(FLock);
    Active = id;
  }
  // The id is formed from the category's id plus the name, so equal names in two categories give
  // different variants. Appending one name twice to the same category gives two entries with one
  // id; GetVariant then finds the first and Remove drops both.
  std::shared_ptr<TKitVariant> Append(const QString& name) {
    auto variant = std::make_shared<TKitVariant>(KitId(FId.toString() + name), name);
    std::lock_guard lock(FLock);
    List.push_back(variant);
    // The first variant becomes the active one; later ones leave the choice alone.
    if (Active.isNull()) Active = variant->GetID();
    return variant;
  }
  // Active is left as it was, so after removing the active variant it names one that GetVariant no
  // longer finds.
  void Remove(const QUuid& id) {
    std::lock_guard lock(FLock);
    std::erase_if(List, [&](const auto& variant) { return variant->GetID() == id; });
  }
  // Both positions must be below the size of List; they are not checked.
  void Swap(size_t a, size_t b) {
    std::lock_guard lock(FLock);
    std::swap(List[a], List[b]);
  }

  QUuid FId;
  bool ReadOnly;
  QUuid Active;
  std::vector<std::shared_ptr<TKitVariant>> List;
  // Guards List and Active only; the name has its own lock in TKitName. It is mutable so that the
  // const getters can take it.
  mutable std::mutex FLock;
};

// Changes are made by the tests, which send the library's messages themselves.
class TKitBrushLibrary : public IBrushLibrary {
public:
  bool HasVariant(const QUuid& id) override { return GetVariant(id) != nullptr; }
  // The two inner calls each take and release the library's lock. Holding it around them would
  // deadlock, as std::mutex cannot be locked twice by one thread. If the active category is gone
  // by the second call, the answer is a null id.
  QUuid GetActiveVariant() override {
    const auto category = GetCategory(GetActiveCategory());
    return category ? category->GetActiveVariant() : QUuid();
  }
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) override {
    // Walks a snapshot, so the library's lock is already released when each category takes its
    // own.
    for (const auto& category : Categories())
      if (auto variant = category->GetVariant(id)) return variant;
    return nullptr;
  }
  std::vector<std::shared_ptr<IBrushCategory>> Categories() override {
    std::lock_guard lock(FLock);
    return {List.begin(), List.end()};
  }
  QUuid GetActiveCategory() override {
    std::lock_guard lock(FLock);
    return Active;
  }
  void SetActiveCategory(const QUuid& id) override {
    std::lock_guard lock(FLock);
    Active = id;
  }
  std::shared_ptr<IBrushCategory> GetCategory(const QUuid& id) override { return Find(id); }
  // Same lookup as GetCategory, but with the kit's own type, which gives tests Append, Remove and
  // Swap on the category. Null when the id is unknown.
  std::shared_ptr<TKitCategory> Find(const QUuid& id) {
    std::lock_guard lock(FLock);
    for (const auto& category : List)
      if (category->Id() == id) return category;
    return nullptr;
  }
  // The id comes from the name alone, so category names should differ within one library. The
  // first category appended becomes active.
  std::shared_ptr<TKitCategory> Append(const QString& name, bool readOnly = false) {
    auto category = std::make_shared<TKitCategory>(KitId(name), name, readOnly);
    std::lock_guard lock(FLock);
    List.push_back(category);
    if (Active.isNull()) Active = category->Id();
    return category;
  }
  // An active category that is removed stays named by Active, and GetActiveVariant answers a null
  // id until another is chosen. No message is sent; the test does that.
  void Remove(const QUuid& id) {
    std::lock_guard lock(FLock);
    std::erase_if(List, [&](const auto& category) { return category->Id() == id; });
  }

  std::vector<std::shared_ptr<TKitCategory>> List;
  QUuid Active;
  std::mutex FLock;
};

class TKitPresets : public IPresets {
public:
  // Document sizes, colour sets and palette layouts have no kit library and answer null, so code
  // under test must not depend on them here.
  std::shared_ptr<IDocumentSizePresets> DocumentSizes() override { return nullptr; }
  std::shared_ptr<IBrushLibrary> Brushes() override { return BrushLibrary; }
  std::shared_ptr<ICapturedLibrary> Captured() override { return CapturedLibrary; }
  std::shared_ptr<IPaperLibrary> Paper() override { return PaperLibrary; }
  std::shared_ptr<IImagestampLibrary> Imagestamp() override { return ImagestampLibrary; }
  std::shared_ptr<IGradientLibrary> Gradient() override { return GradientLibrary; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return nullptr; }
  std::shared_ptr<IPalettesLayoutLibrary> PalettesLayout() override { return nullptr; }
  std::shared_ptr<ICustomShapeLibrary> CustomShape() override { return CustomShapeLibrary; }

  // Declared with the kit types so that tests can fill them directly. The getters read these
  // fields on each call, so replacing one takes effect at the next request.
  std::shared_ptr<TKitBrushLibrary> BrushLibrary = std::make_shared<TKitBrushLibrary>();
  std::shared_ptr<TKitCapturedLibrary> CapturedLibrary = std::make_shared<TKitCapturedLibrary>();
  std::shared_ptr<TKitPaperLibrary> PaperLibrary = std::make_shared<TKitPaperLibrary>();
  std::shared_ptr<TKitImagestampLibrary> ImagestampLibrary = std::make_shared<TKitImagestampLibrary>();
  std::shared_ptr<TKitGradientLibrary> GradientLibrary = std::make_shared<TKitGradientLibrary>();
  std::shared_ptr<TKitCustomShapeLibrary> CustomShapeLibrary = std::make_shared<TKitCustomShapeLibrary>();
};

// A 2 × 2 picture per call, its size and kind recorded.
class TKitPreview : public IPresetPreview {
public:
  struct TCall {
    QString Kind;
    QSize Size;
    // Whether the Stroke flag was among the settings; the other flags are not recorded.
    bool Stroke;
  };
  TPresetPreviewBitmap GetBrushPreview(const QUuid&, const QUuid&, const TPreviewSettings& s) override {
    return Record("Brush", s);
  }
  TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid&, const TPreviewSettings& s) override {
    return Record("Category", s);
  }
  TPresetPreviewBitmap GetBrushVariantPreview(const QUuid&, const TPreviewSettings& s) override {
    return Record("Variant", s);
  }
  TPresetPreviewBitmap GetCapturedPreview(const QUuid&, const TPreviewSettings& s) override {
    return Record("Captured", s);
  }
  TPresetPreviewBitmap GetPaperPreview(const QUuid&, const TPreviewSettings& s) override { return Record("Paper", s); }
  TPresetPreviewBitmap GetImagestampPreview(const QUuid&, const TPreviewSettings& s) override {
    return Record("Imagestamp", s);
  }
  TPresetPreviewBitmap GetGradientPreview(const QUuid&, const TPreviewSettings& s) override {
    return Record("Gradient", s);
  }
  TPresetPreviewBitmap GetCustomShapePreview(const QUuid&, const TPreviewSettings& s) override {
    return Record("CustomShape", s);
  }
  // Calls in the order they arrived, not guarded by a lock, so previews must not be asked for from
  // two threads at once.
  std::vector<TCall> Calls;

private:
  TPresetPreviewBitmap Record(const char* kind, const TPreviewSettings& settings) {
    Calls.push_back({QString::fromLatin1(kind), settings.Size, settings.Flags.Contains(TPreviewFlag::Stroke)});
    // The picture is 2 × 2 whatever size was asked for, hence four pixels of one colour. The
    // requested size can be checked only through Calls.
    return {2, 2, std::vector<uint32_t>(4, 0xFF336699u)};
  }
};

// Runs what the frames handed to the main thread.
inline void DrainMainThread() {
  // Repeats until nothing was left to run, because work that has just run may have queued more.
  while (TMainThread::CheckSynchronize()) {
  }
}

// Gathers the item texts in view order, so that one comparison checks count, order and wording
// together.
inline QStringList Texts(const TOVTPresetView& view) {
  QStringList texts;
  for (int index = 0; index < view.Count(); ++index) texts << view.Item(index)->Text;
  return texts;
}

} // namespace PresetSelectorTests
