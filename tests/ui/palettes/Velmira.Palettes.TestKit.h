/*
 * Lets a palette run without the application around it: the fakes answer from public fields that a
 * test fills in, and append what they were asked to public lists that the test reads afterwards.
 * The fakes that announce changes share one messenger, and they store the new state before they
 * send, so a subscriber that reads back sees the new value. TPaletteServices creates the objects,
 * registers them and builds the container; the test hands Container to the palette and reaches the
 * same objects through the kit's fields. Writing a field directly, such as Tools->ActiveName,
 * prepares state without sending a message.
 */
#pragma once
// The services a palette frame takes from the container, as small fakes that record what the
// palettes ask of them, and a container that holds one of each.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushSettingsHelper.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "document/gradient/Core.Gradient.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Runs actions at once and records every named command with its parameter.
class TPaletteCommandFactory : public ICommandFactory {
public:
  struct TCall {
    QString Name;
    TCommandParameterPtr Parameter;
  };
  std::vector<TCall> Calls;
  // Counts the actions let through. The count rises before the action runs, so an action that
  // throws is still counted, while a refused one is not.
  int Actions = 0;
  // Refuses actions, as the factory does while interaction is blocked.
  bool Blocked = false;
  // Null until a test sets it, which stands for having no active document.
  std::shared_ptr<IDocument> Active;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return Active; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions, TCommandResult) override {
    // One entry is made per parameter, not per command: a command with two parameters leaves two
    // entries of the same name, and one with an empty list leaves none.
    for (TCommandParameterPtr& parameter : parameters)
      Calls.push_back({name, parameter});
  }
  // The action has finished when this returns true, so a test can check its effect straight after
  // the click or edit that caused it. While Blocked is set the action is dropped, not queued, and
  // the caller learns it from the false result.
  bool ExecuteAction(bool, TCommandAction action, TCommandOptions) override {
    if (Blocked)
      return false;
    ++Actions;
    action();
    return true;
  }
};

// Every command registered but those in Unregistered; records what it is asked to run.
class TPaletteMenuCommands : public IMenuCommandFactory {
public:
  QStringList Executed;
  QStringList Unregistered;
  // Only Has looks at Unregistered. Execute records any name, so a palette that runs a command
  // without it being registered still shows up in Executed.
  bool Has(const QString& commandName) override { return !Unregistered.contains(commandName); }
  // Null for every name, registered or not; a palette gets no command object from this fake and
  // has to work by name.
  std::shared_ptr<IMenuCommand> Get(const QString&) override { return nullptr; }
  void Execute(const QString& commandName) override { Executed.append(commandName); }
};

// The painter's colours, announcing each change as the colours service does.
class TMessagingColors : public TFakeColors {
public:
  // The messenger is used without a check at every change, so it must not be null.
  explicit TMessagingColors(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}
  // The colour setters announce every call, even one that sets the colour already held. A test
  // that counts messages must count calls, not differences.
  void SetForegroundColor(TColorRGB8 color) override { Changed<TColorsColorChanged>([&] { Foreground = color; }); }
  void SetBackgroundColor(TColorRGB8 color) override { Changed<TColorsColorChanged>([&] { Background = color; }); }
  void SetActiveColor(TColorRGB8 color) override {
    // The base class decides which colour is meant. The call has to be qualified, since an
    // unqualified one would come back to this override and never end.
    Changed<TColorsColorChanged>([&] { TFakeColors::SetActiveColor(color); });
  }
  void SetActive(TActiveColor active) override { Changed<TColorsActiveChanged>([&] { Active = active; }); }
  // As the service does, the switch is announced only when it changes.
  void SetCloneMode(bool enabled) override {
    if (enabled != CloneMode)
      Changed<TColorsCloneModeChanged>([&] { CloneMode = enabled; });
  }
  void SwapColors() override { Changed<TColorsColorChanged>([&] { TFakeColors::SwapColors(); }); }
  void DefaultColors() override { Changed<TColorsColorChanged>([&] { TFakeColors::DefaultColors(); }); }

private:
  template <class TMessage>
  void Changed(const std::function<void()>& change) {
    // The change comes first because the message carries no value: a listener has to read the
    // colour from the service, and would read the old one if the order were turned round.
    change();
    FMessenger->SendMessage(this, TMessage());
  }
  std::shared_ptr<IMessenger> FMessenger;
};

// A history that appends at the end, keeps duplicates and has no upper limit. GetItem throws on an
// index out of range, and a negative one throws too, because it becomes a huge size_t.
class TFakeColorsHistory : public IColorsHistory {
public:
  std::vector<TColorRGB8> Items;
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  int32_t ItemCount() override { return int32_t(Items.size()); }
  TColorRGB8 GetItem(int32_t index) override { return Items.at(size_t(index)); }
  void AddItem(TColorRGB8 value) override { Items.push_back(value); }
};

// Answers at once in place of a modal dialog. With Confirm false the caller's colour stays
// untouched, as after a cancel, but the caption is recorded either way.
class TFakeColorDialog : public IColorDialog {
public:
  QStringList Captions;
  bool Confirm = true;
  TColorRGB8 Choice{10, 20, 30};
  bool Show(const QString& caption, TColorRGB8& color, TColorDialogOptions) override {
    Captions.append(caption);
    if (Confirm)
      color = Choice;
    return Confirm;
  }
};

// Records the colour refreshes of the info palette.
// The info palette: notes each colour it is asked to show.
class TPaletteInfo : public IInfoFrame {
public:
  // The colour is kept even when Show is false, so check Show before giving the colour a meaning.
  struct TColor {
    bool Show;
    TColorRGB8 Color;
  };
  std::vector<TColor> Colors;
  // Position, selection and size updates are accepted and dropped; only the overload that takes a
  // ready colour is recorded.
  void UpdatePosition(bool, int32_t, int32_t) override {}
  void UpdateColor(bool, int32_t, int32_t) override {}
  void UpdateColor(bool show, TColorRGB8 color) override { Colors.push_back({show, color}); }
  void UpdateSelection(bool, int32_t, int32_t) override {}
  void UpdateSize() override {}
};

// A tool that is nothing but its name. It implements ITool alone, so a cast to IZoomTool or
// IRotateViewTool gives null; a test that needs those puts a TRecordingViewTools in
// TFakeTools::Kept.
class TFakeTool : public ITool {
public:
  explicit TFakeTool(TToolName name) : FName(name) {}
  TToolName Name() const override { return FName; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }

private:
  TToolName FName;
};

// The zoom and rotate-view tools, noting what they were asked: the zooms and turns, and every
// call by name.
class TRecordingViewTools : public ITool, public IZoomTool, public IRotateViewTool {
public:
  // The object implements both view interfaces whatever name it is given, so one instance can be
  // kept under two tool names and collect the calls to both in one list.
  explicit TRecordingViewTools(TToolName name) : FName(name) {}
  TToolName Name() const override { return FName; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
  // Fixed: SetDirection is ignored and does not change this answer.
  TZoomToolDirection GetDirection() const override { return TZoomToolDirection::ZoomIn; }
  void SetDirection(TZoomToolDirection) override {}
  void ActualPixels() override { Calls.append(QStringLiteral("ActualPixels")); }
  // Fitting, print size and the zooms at a point do nothing and leave no entry in Calls.
  void FitOnScreen() override {}
  void PrintSize() override {}
  // Recorded twice: the exact float in Zooms for comparing values, and a text in Calls for
  // checking order. A scale of 0.5 gives "ZoomTo:0.5".
  void ZoomTo(float scale) override {
    Zooms.push_back(scale);
    Calls.append(QStringLiteral("ZoomTo:%1").arg(double(scale)));
  }
  void ZoomIn(TPoint) override {}
  void ZoomOut(TPoint) override {}
  void ZoomIn() override { Calls.append(QStringLiteral("ZoomIn")); }
  void ZoomOut() override { Calls.append(QStringLiteral("ZoomOut")); }
  void RotateTo(int32_t angle) override {
    Rotations.push_back(angle);
    Calls.append(QStringLiteral("RotateTo:%1").arg(angle));
  }
  void Reset() override { Calls.append(QStringLiteral("Reset")); }

  std::vector<float> Zooms;
  std::vector<int32_t> Rotations;
  QStringList Calls;

private:
  TToolName FName;
};

// Every tool registered but those in Unregistered; SetActive announces the change as the
// registry does.
class TFakeTools : public ITools {
public:
  explicit TFakeTools(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}
  // Holds every request made through SetActive, including those that change nothing. Setting the
  // same tool twice gives two entries here but one message.
  std::vector<TToolName> Activated;
  std::vector<TToolName> Unregistered;
  TToolName ActiveName = TToolName::Unknown;
  // Tools a test keeps answer in place of fresh fakes.
  std::map<TToolName, std::shared_ptr<ITool>> Kept;

  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return true; }
  bool SaveTo(TSessionValues*) override { return true; }
  // Unregistered is not consulted, so a name listed there can still become active; GetActive then
  // gives null unless the tool is in Kept.
  void SetActive(TToolName name) override {
    Activated.push_back(name);
    // Unknown is recorded but otherwise ignored, so a test that wants no active tool again has to
    // write ActiveName itself.
    if (name == ActiveName || name == TToolName::Unknown)
      return;
    // The old name is saved because the message carries both. ActiveName is set before sending, so
    // a handler that calls GetActive already gets the new tool.
    const TToolName old = ActiveName;
    ActiveName = name;
    FMessenger->SendMessage(this, TToolsActiveChangedMessage(old, name));
  }
  std::shared_ptr<ITool> GetActive() const override {
    return ActiveName == TToolName::Unknown ? nullptr : GetTool(ActiveName);
  }
  std::shared_ptr<ITool> GetTool(TToolName name) const override {
    // Kept is searched first and wins over Unregistered. A tool that is not kept is made afresh on
    // every call, so two calls give different pointers: compare tools by Name, or keep one to
    // follow its state.
    if (const auto kept = Kept.find(name); kept != Kept.end())
      return kept->second;
    return std::find(Unregistered.begin(), Unregistered.end(), name) == Unregistered.end()
               ? std::make_shared<TFakeTool>(name)
               : nullptr;
  }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {}; }

private:
  std::shared_ptr<IMessenger> FMessenger;
};

// A library of named presets, the active one announced through the messenger.
template <class TLibrary, class TActiveChanged>
class TFakePresetLibrary : public TLibrary {
public:
  explicit TFakePresetLibrary(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}
  // The position in this list is the index that GetItemID takes. Names are searched from the
  // front, so the first of two equal identifiers gives the name.
  std::vector<std::pair<QUuid, QString>> Entries;
  QUuid Active;
  int ActiveChanges = 0;
  // What GetActiveItemData gives; none by default.
  std::shared_ptr<const typename TLibrary::TData> ActiveData;

  int32_t Count() override { return int32_t(Entries.size()); }
  QUuid GetItemID(int32_t index) override {
    // An index outside the list gives the null identifier instead of failing; with two entries,
    // indexes 2 and -1 both do.
    return index >= 0 && index < Count() ? Entries[size_t(index)].first : QUuid();
  }
  // Leaves name untouched when the identifier is not listed, so a caller must look at the result
  // first.
  bool GetItemName(const QUuid& id, QString& name) override {
    for (const auto& [itemID, itemName] : Entries)
      if (itemID == id) {
        name = itemName;
        return true;
      }
    return false;
  }
  QUuid GetActiveItem() override { return Active; }
  // The identifier is not checked against Entries: one that is not listed, or the null one,
  // becomes active too. Setting the active one again does nothing, and since Active starts null,
  // setting null on a new library neither counts nor sends.
  void SetActiveItem(const QUuid& id) override {
    if (id == Active)
      return;
    Active = id;
    ++ActiveChanges;
    FMessenger->SendMessage(this, TActiveChanged(id));
  }
  // What the palettes do not use.
  bool LoadPresets(const QString&) override { return false; }
  bool LoadSession(const TSessionValues&) override { return false; }
  bool SaveSession(TSessionValues&) override { return false; }
  // Empties the list only; Active and ActiveData stay, and no message is sent.
  void Clear() override { Entries.clear(); }
  std::vector<QUuid> AddItems(const QString&) override { return {}; }
  void ArrangeItem(const QUuid&, TPresetLibraryArrangePosition) override {}
  void RemoveItem(const QUuid&) override {}
  std::vector<std::shared_ptr<typename TLibrary::TItem>> Items() override { return {}; }
  // Null even for an identifier in Entries; what a palette can learn about an entry here is its
  // name.
  std::shared_ptr<typename TLibrary::TItem> GetItem(const QUuid&) override { return nullptr; }
  // Does not follow Active: a test that changes the active preset must change ActiveData as well
  // if the data matters.
  std::shared_ptr<const typename TLibrary::TData> GetActiveItemData() override { return ActiveData; }
  QUuid AddItem(const QUuid&, const QString&, const typename TLibrary::TData&) override { return {}; }

protected:
  std::shared_ptr<IMessenger> FMessenger;
};

class TFakePaperLibrary : public TFakePresetLibrary<IPaperLibrary, TPaperLibraryActiveChangedMessage> {
public:
  using TFakePresetLibrary::TFakePresetLibrary;
  // One set of values shared by all listed papers. GetItemValues uses the identifier only to check
  // that the paper exists.
  TPaperItemValues Values;
  std::vector<TPaperItemValues> Adjusted;
  bool GetItemValues(const QUuid& id, TPaperItemValues& values) override {
    QString name;
    if (!GetItemName(id, name))
      return false;
    values = Values;
    return true;
  }
  // Only recorded: Values is not changed, so GetItemValues goes on giving what the test put there.
  // Contrast and brightness are narrowed to 16 bits and compare equal only within that range.
  void AdjustActiveItem(float scale, int32_t contrast, int32_t brightness, bool invert) override {
    Adjusted.push_back({scale, int16_t(contrast), int16_t(brightness), invert});
  }
};

using TFakeCapturedLibrary = TFakePresetLibrary<ICapturedLibrary, TCapturedLibraryActiveChangedMessage>;
using TFakeImagestampLibrary = TFakePresetLibrary<IImagestampLibrary, TImagestampLibraryActiveChangedMessage>;
using TFakeGradientLibrary = TFakePresetLibrary<IGradientLibrary, TGradientLibraryActiveChangedMessage>;

// Style and sizes are constants, so setting them never alters what the getters give. Of a SetSize
// call just the selector is recorded, not the size.
class TFakeSelectorHelper : public IPresetManagerSelectorHelper {
public:
  QStringList Calls;
  bool LoadSession(const TSessionValues*) override { return true; }
  bool SaveSession(TSessionValues*) override { return true; }
  void ShowPopupMenu(QWidget*, TPresetManagerSelector selector) override { Record("Menu", selector); }
  int32_t GetStyle(TPresetManagerSelector) override { return 1; }
  void SetStyle(TPresetManagerSelector, int32_t) override {}
  QSizeF GetSize(TPresetManagerSelector) override { return {200, 300}; }
  void SetSize(TPresetManagerSelector selector, const QSizeF&) override { Record("SetSize", selector); }
  QSize GetMinSize(TPresetManagerSelector) override { return {120, 150}; }
  void AsCommand(TPresetManagerSelector selector) override { Record("AsCommand", selector); }

private:
  void Record(const char* call, TPresetManagerSelector selector) {
    // The selector goes in as its number: a menu asked for selector 2 reads "Menu:2".
    Calls.append(QStringLiteral("%1:%2").arg(QString::fromLatin1(call)).arg(int(selector)));
  }
};

// Image lists of plain squares whose shade tells the list and the index, so that a test sees
// which numbered image a control shows.
class TShadedPaletteImages : public IPaletteImages {
public:
  static constexpr int Count = 100;
  static constexpr int Lists = 5;
  TShadedPaletteImages() { Recolour(200); }
  // Every list drawn anew in another blue, as a change of style recolours the shared lists.
  void Recolour(int blue) {
    for (int list = 0; list < Lists; ++list) {
      TOVTImageList images;
      for (int i = 0; i < Count; ++i) {
        QPixmap square(8, 8);
        square.fill(Shade(TPaletteImages(list), i, blue));
        images.Add(QIcon(square));
      }
      FLists[size_t(list)] = std::move(images);
    }
  }
  // Red holds the index, green the list times 60, blue the current style: index 7 of list 2 is (7,
  // 120, 200). Each part must stay within 255; the highest now are index 99 and list 4 with 240,
  // so a sixth list would need a smaller step.
  static QRgb Shade(TPaletteImages list, int index, int blue = 200) { return qRgb(index, int(list) * 60, blue); }
  // The shade of an icon drawn at 8 x 8.
  static QRgb ShadeOf(const QIcon& icon) { return icon.pixmap(8, 8).toImage().pixel(0, 0); }
  // The remainder keeps the lookup inside the array: a list numbered 5 is answered with list 0.
  TOVTImageList Get(TPaletteImages list) override { return FLists[size_t(list) % Lists]; }

private:
  std::array<TOVTImageList, Lists> FLists;
};

// One of each service in a built container, for the palette under test.
class TPaletteServices {
public:
  // more adds registrations of its own before the container is built.
  explicit TPaletteServices(const std::function<void(TContainer&)>& more = {}) {
    // An empty std::function throws when called, so the default argument has to be skipped.
    if (more)
      more(Container);
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterInstance<IDocuments>(Documents);
    Container.RegisterInstance<ICommandFactory>(Commands);
    Container.RegisterInstance<IMenuCommandFactory>(MenuCommands);
    Container.RegisterInstance<IColors>(Colors);
    Container.RegisterInstance<IColorsHistory>(ColorsHistory);
    Container.RegisterInstance<IColorDialog>(ColorDialog);
    Container.RegisterInstance<IInfoFrame>(Info);
    Container.RegisterInstance<ITools>(Tools);
    // The same helper is registered under its interface and its concrete type, so both ways of
    // resolving it lead to one shared state.
    Container.RegisterInstance<IBrushSettingsHelper>(BrushSettings);
    Container.RegisterInstance<TBrushSettingsHelper>(BrushSettings);
    Container.RegisterInstance<TBrushTypeHelper>(BrushTypes);
    Container.RegisterInstance<IBrushLibrary>(Brushes);
    Container.RegisterInstance<TToolLookup>(ToolLookup);
    Container.RegisterInstance<IPresetManagerSelectorHelper>(Selector);
    Container.RegisterInstance<IPaperLibrary>(Paper);
    Container.RegisterInstance<ICapturedLibrary>(Captured);
    Container.RegisterInstance<IImagestampLibrary>(Imagestamp);
    Container.RegisterInstance<IGradientLibrary>(Gradient);
    Container.RegisterInstance<IPaletteImages>(Images);
    // Comes last, after the test's own registrations and the kit's.
    Container.Build();
  }

  // Members are initialised in the order they are declared, and many below are made from earlier
  // ones. Messenger has to stay ahead of whatever takes it; likewise Captured, Commands, Brushes
  // and BrushTypes ahead of BrushSettings, and Tools ahead of ToolLookup.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TPaletteCommandFactory> Commands = std::make_shared<TPaletteCommandFactory>();
  std::shared_ptr<TPaletteMenuCommands> MenuCommands = std::make_shared<TPaletteMenuCommands>();
  std::shared_ptr<TMessagingColors> Colors = std::make_shared<TMessagingColors>(Messenger);
  std::shared_ptr<TFakeColorsHistory> ColorsHistory = std::make_shared<TFakeColorsHistory>();
  std::shared_ptr<TFakeColorDialog> ColorDialog = std::make_shared<TFakeColorDialog>();
  std::shared_ptr<TPaletteInfo> Info = std::make_shared<TPaletteInfo>();
  std::shared_ptr<TFakeTools> Tools = std::make_shared<TFakeTools>(Messenger);
  std::shared_ptr<TFakeSelectorHelper> Selector = std::make_shared<TFakeSelectorHelper>();
  std::shared_ptr<TFakePaperLibrary> Paper = std::make_shared<TFakePaperLibrary>(Messenger);
  std::shared_ptr<TFakeCapturedLibrary> Captured = std::make_shared<TFakeCapturedLibrary>(Messenger);
  std::shared_ptr<TFakeImagestampLibrary> Imagestamp = std::make_shared<TFakeImagestampLibrary>(Messenger);
  std::shared_ptr<TFakeGradientLibrary> Gradient = std::make_shared<TFakeGradientLibrary>(Messenger);
  std::shared_ptr<TShadedPaletteImages> Images = std::make_shared<TShadedPaletteImages>();
  // The brush library's variants, their features from the brush engine (which has no brushes
  // until a test initialises it) and the real helper over both.
  TBrushLibraryKit BrushKit{Messenger};
  // The kit's own library, not a second one, so brushes that a test adds through BrushKit are
  // those the palette finds.
  std::shared_ptr<TBrushLibrary> Brushes = BrushKit.Library;
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>(1);
  std::shared_ptr<TBrushTypeHelper> BrushTypes =
      std::make_shared<TBrushTypeHelper>(std::make_shared<TStandInLocalization>(), PaintCore);
  std::shared_ptr<TBrushSettingsHelper> BrushSettings =
      std::make_shared<TBrushSettingsHelper>(Brushes, Captured, Commands, BrushTypes);
  // Built over the fake Tools, the same object that is registered as ITools.
  std::shared_ptr<TToolLookup> ToolLookup = std::make_shared<TToolLookup>(Tools);
  // Declared last, so it is destroyed first, while the services registered in it still exist.
  TContainer Container;
};
