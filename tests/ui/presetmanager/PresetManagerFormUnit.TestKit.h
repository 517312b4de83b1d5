/*
 * Gives preset helpers a closed world to act on: a test fills a library, opens a document, sets
 * the answers of the dialogs and calls the helper, then reads what was recorded. The item and
 * library templates carry the shared behaviour, with small subclasses where a kind of preset needs
 * more. The fixture at the end ties the pieces together, so that the command factory sees the same
 * documents as the test, and takes them down in the order the engine needs.
 */
#pragma once
// The preset-manager helpers' services for tests: preset and brush libraries in memory that
// keep what they were asked to do, a command factory that records its commands, preset dialogs
// answered by the test, and documents with or without selection, on pixel or text layers.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.PresetDialogs.h"
#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "document/Core.DocumentData.h"
#include "document/vector/Core.Vector.Figure.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.StandIn.PresetLibraries.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace PresetManagerHelperTests {

// A plain copy for vector figures. The using line below brings in the global overloads, which this
// one would otherwise hide, and both stand before TKitLibrary so that its unqualified call in
// AddItem finds them.
inline TVectorFigureGroup StandInPresetCopy(const TVectorFigureGroup& data) { return data; }
using ::StandInPresetCopy;

template <class TContract>
class TKitItem : public TContract {
public:
  using TData = typename TContract::TData;
  TKitItem(QUuid id, QString name, bool readOnly, std::shared_ptr<const TData> data)
      : FId(id), Name(std::move(name)), ReadOnly(readOnly), Data(std::move(data)) {}
  QUuid Id() const override { return FId; }
  QString GetName() const override { return Name; }
  void SetName(const QString& value) override {
    // Keeps every name set, repeats included, but not the one given at construction, so an empty
    // list means the item was never renamed.
    Names.push_back(value);
    Name = value;
  }
  bool IsReadOnly() const override { return ReadOnly; }
  // Shares the constant data, so it stays valid for the caller after the item has been removed.
  std::shared_ptr<const TData> GetData() override { return Data; }

  QUuid FId;
  QString Name;
  bool ReadOnly;
  std::shared_ptr<const TData> Data;
  QStringList Names;
};

class TKitGradientItem : public TKitItem<IGradientItem> {
public:
  using TKitItem::TKitItem;
  void SetData(const TGradientData& value) override {
    // Puts new data in place instead of changing the old, so whoever fetched the data earlier
    // still sees the former gradient.
    Data = std::make_shared<const TGradientData>(value);
    ++DataSets;
  }
  int DataSets = 0;
};

template <class TLibrary, class TItemClass = TKitItem<typename TLibrary::TItem>>
class TKitLibrary : public TLibrary {
public:
  using TItem = typename TLibrary::TItem;
  using TData = typename TLibrary::TData;

  // Appends an item whose id is formed from its name.
  std::shared_ptr<TItemClass> Append(const QString& name, bool readOnly = false) {
    // Starts with default data and checks for no duplicates, unlike AddItem. The same name twice
    // gives two items with one id, of which GetItem returns the first and RemoveItem drops both.
    // Active is not set, so a test that needs an active item must choose it.
    auto item = std::make_shared<TItemClass>(IdOf(name), name, readOnly, std::make_shared<const TData>());
    List.push_back(item);
    return item;
  }
  static QUuid IdOf(const QString& name) {
    // A version 5 id is a hash of a fixed namespace and the name, so it is repeatable from run to
    // run.
    return QUuid::createUuidV5(QUuid(0x51c0ffee, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), name);
  }

  bool LoadPresets(const QString&) override { return false; }
  // Sessions report success but neither read nor write any values.
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  // Active stays set, but GetActiveItemData then answers null because the id is no longer found.
  void Clear() override { List.clear(); }
  int32_t Count() override { return int32_t(List.size()); }
  QUuid GetItemID(int32_t index) override {
    // Positions run from 0 to Count() - 1; anything else, -1 included, answers a null id.
    return index >= 0 && index < Count() ? List[size_t(index)]->Id() : QUuid();
  }
  bool GetItemName(const QUuid& id, QString& name) override {
    const auto item = GetItem(id);
    // For an unknown id the caller's text is left as it was and the result is false.
    if (item) name = item->GetName();
    return item != nullptr;
  }
  QUuid GetActiveItem() override { return Active; }
  void SetActiveItem(const QUuid& id) override {
    // An unknown id is ignored and the former choice stays.
    if (GetItem(id)) Active = id;
  }
  std::vector<QUuid> AddItems(const QString&) override { return {}; }
  void ArrangeItem(const QUuid& id, TPresetLibraryArrangePosition position) override {
    // Only records the request; the order of List does not change, so tests check Arranged.
    Arranged.push_back({id, position});
  }
  void RemoveItem(const QUuid& id) override {
    // Recorded before the lookup, so a request for an id that is not in the library shows up too.
    Removed.push_back(id);
    std::erase_if(List, [&id](const auto& item) { return item->Id() == id; });
  }
  std::vector<std::shared_ptr<TItem>> Items() override { return {List.begin(), List.end()}; }
  // A linear search returning the first match, or null. Most id checks in this class rest on it.
  std::shared_ptr<TItem> GetItem(const QUuid& id) override {
    for (const auto& item : List)
      if (item->Id() == id) return item;
    return nullptr;
  }
  std::shared_ptr<const TData> GetActiveItemData() override {
    const auto item = GetItem(Active);
    return item ? item->GetData() : nullptr;
  }
  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    // A null id, an empty name or an id already present is refused with a null id as the answer.
    // After Append of "A", for example, adding IdOf("A") changes nothing.
    if (id.isNull() || name.isEmpty() || GetItem(id)) return {};
    // The item gets its own copy of the data, so the caller may change or free what it passed in.
    List.push_back(std::make_shared<TItemClass>(id, name, false, std::make_shared<const TData>(StandInPresetCopy(data))));
    return id;
  }

  std::vector<std::shared_ptr<TItemClass>> List;
  QUuid Active;
  std::vector<std::pair<QUuid, TPresetLibraryArrangePosition>> Arranged;
  std::vector<QUuid> Removed;
};

class TKitPaperLibrary : public TKitLibrary<IPaperLibrary> {
public:
  // An unknown id answers false and leaves values untouched. A known paper that was never adjusted
  // answers true with default values.
  bool GetItemValues(const QUuid& id, TPaperItemValues& values) override {
    if (!GetItem(id)) return false;
    const auto found = Values.find(id);
    values = found == Values.end() ? TPaperItemValues() : found->second;
    return true;
  }
  void AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) override {
    // Does nothing without a valid active paper. Contrast and brightness are narrowed to 16 bits,
    // so only numbers from -32768 to 32767 come back unchanged.
    if (GetItem(Active)) Values[Active] = {scale, int16_t(contrast), int16_t(brightness), invert};
  }
  // Held by id apart from the items, so values outlast RemoveItem and apply again to a paper added
  // later with the same id.
  std::map<QUuid, TPaperItemValues> Values;
};

using TKitCapturedLibrary = TKitLibrary<ICapturedLibrary>;
using TKitImagestampLibrary = TKitLibrary<IImagestampLibrary>;
using TKitGradientLibrary = TKitLibrary<IGradientLibrary, TKitGradientItem>;
using TKitCustomShapeLibrary = TKitLibrary<ICustomShapeLibrary>;

class TKitCommandFactory : public ICommandFactory {
public:
  struct TCall {
    QString Name;
    TCommandParameterPtr Parameter;
    TCommandOptions Options;
    // Owns a share of the document, so a recorded call keeps it alive; the fixture's TearDown has
    // to clear these.
    std::shared_ptr<IDocument> Document;
  };
  std::vector<TCall> Calls;
  // While unset, there is no active document.
  std::shared_ptr<IDocuments> Documents;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return Documents ? Documents->GetActive() : nullptr; }
  // Dialog commands are swallowed without a record.
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult) override {
    // One record per parameter: a command run with three parameters adds three calls of the same
    // name, and one with none leaves no trace. The result callback is not called.
    for (TCommandParameterPtr& parameter : parameters) Calls.push_back({name, parameter, options, document});
  }
  bool ExecuteAction(bool, TCommandAction action, TCommandOptions) override {
    // Runs the action at once on the calling thread and reports success; the call is not recorded.
    action();
    return true;
  }
};

// Each window answers as its hook does; without one it is cancelled. Captions are kept.
class TKitPresetDialogs : public IPresetDialogs {
public:
  // A hook fills in the fields through its references and returns true for OK or false for cancel.
  std::function<bool(QString&, QUuid&, QString&)> SaveBrushAnswer;
  std::function<bool(QString&, bool&, bool&, QString&)> SaveCapturedAnswer;
  std::function<bool(QString&, QSize&, int32_t&)> SaveImagestampAnswer;
  std::function<bool(QString&, TPaintCoreBuffer&)> GenerateAnswer;
  QStringList Captions;

  bool SaveBrush(const QString& caption, const QString&, QString& name, QUuid& categoryId,
                 QString& categoryName) override {
    // Noted before the answer, so cancelled windows are listed as well.
    Captions << caption;
    // An unset hook tests false and ends the expression; calling it would throw
    // std::bad_function_call.
    return SaveBrushAnswer && SaveBrushAnswer(name, categoryId, categoryName);
  }
  bool SaveCaptured(const QString& caption, const QString&, QString& name, bool& updateBrush, bool& createBrush,
                    QString& brushName) override {
    Captions << caption;
    return SaveCapturedAnswer && SaveCapturedAnswer(name, updateBrush, createBrush, brushName);
  }
  bool SaveImagestamp(const QString& caption, const QString&, QString& name, QSize& segmentSize,
                      int32_t& segmentCount) override {
    Captions << caption;
    return SaveImagestampAnswer && SaveImagestampAnswer(name, segmentSize, segmentCount);
  }
  bool GenerateCaptured(const QString& caption, QString& name, TPaintCoreBuffer& data) override {
    Captions << caption;
    return GenerateAnswer && GenerateAnswer(name, data);
  }
};

class TKitGradientEditor : public IGradientEditorForm {
public:
  std::function<bool(TGradientData&)> Answer;
  // Without an answer the editor counts as cancelled and the gradient is left unchanged.
  bool Show(TGradientData& gradient) override { return Answer && Answer(gradient); }
};

// "Pencil" reads "Bleistift" in the test's language; every other text is its own.
inline std::shared_ptr<TStandInLocalization> GermanLocalization() {
  return std::make_shared<TStandInLocalization>([](const QString& text) {
    return text == QStringLiteral("Pencil") ? QStringLiteral("Bleistift") : text;
  });
}

inline bool IsWarning(const TFakeDialogs::TBox& box, const QString& message) {
  // Both the text and the box type must match, so the same message shown as an error does not
  // pass.
  return box.Message == message && box.OwnType == TOVTMsgDlgType::Warning;
}

class THelperTest : public TEngineTest {
protected:
  // Documents hold tiles, which must go before the engine; the helpers keep the service itself.
  void TearDown() override {
    // Recorded commands own their documents, so closing alone would not free one that a command
    // was run on. Both steps come before the base class takes the engine down.
    Commands->Calls.clear();
    Documents->Close(DocumentId);
    TEngineTest::TearDown();
  }

  enum class TActiveLayer { Pixel, Text };
  // A 16 × 16 document, made active; its active layer as asked, optionally with a selection.
  TDocumentData& OpenDocument(bool selection, TActiveLayer active = TActiveLayer::Pixel,
                              TZTKColorMode mode = TZTKColorMode::RGB8,
                              TZTKColorFormat layerFormat = TZTKColorFormat::RGBA8) {
    auto data = std::make_unique<TDocumentData>(QString(), 16, 16, 72, mode, QStringLiteral("New"), 40, false,
                                                QString());
    TLayerAccess& layers = data->Layer();
    // Every document has this background; the pixel or text layer is added after it.
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    if (active == TActiveLayer::Pixel)
      layers.NewPixel(QStringLiteral("Layer 1"), 16, 16, data->ToColorFormat(layerFormat), TColorRGBA8{0, 0, 0, 0},
                      100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    else if (active == TActiveLayer::Text)
      layers.NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    // The mask lies inside the 16 × 16 area and leaves part of it unselected, so work on the
    // selection differs from work on the whole layer.
    if (selection) data->Selection().CreateMask(TRect{2, 2, 10, 10}, ZTKChannel16Full);
    // Taken before the move below empties the pointer. The document data itself does not move, so
    // the reference stays good while the document is open.
    TDocumentData& added = *data;
    Documents->Add(std::make_shared<TRecordingDocument>(DocumentId, std::move(data)));
    return added;
  }

  // The answers of the boxes: Yes for questions, the typed text for input queries.
  void AnswerYes() { Dialogs->OwnAnswer = ModalResult::Yes; }
  void Type(const QString& text) {
    // The text is captured by value and answers every later query until the hook is replaced.
    Dialogs->InputAnswer = [text](QString& value) {
      value = text;
      return true;
    };
  }

  // Every opened document gets this one id, and TearDown closes by it, so a test should open one
  // document at a time.
  static constexpr int32_t DocumentId = 7;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TStandInLocalization> Localization = GermanLocalization();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  // Built by a lambda run during construction. Members are initialised in the order of
  // declaration, so Documents must stay above this one for the factory to receive it.
  std::shared_ptr<TKitCommandFactory> Commands = [this] {
    auto factory = std::make_shared<TKitCommandFactory>();
    factory->Documents = Documents;
    return factory;
  }();
  std::shared_ptr<TKitPresetDialogs> PresetDialogs = std::make_shared<TKitPresetDialogs>();
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
};

} // namespace PresetManagerHelperTests
