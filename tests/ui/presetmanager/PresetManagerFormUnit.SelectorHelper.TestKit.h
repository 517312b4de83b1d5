#pragma once
// The preset pickers' helper and menus for tests: per-kind helpers that keep their calls and
// answer their questions as the test says, an import/export helper and custom palettes that
// keep their calls, the libraries in memory, a tools helper whose tool may be busy, and a
// recording command factory that runs its actions at once.

#include "tests/support/Velmira.StandIn.ToolsHelper.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.h"

#include <QStringList>

#include <map>

namespace SelectorHelperTests {

using PresetManagerHelperTests::TKitCommandFactory;
using PresetManagerHelperTests::TKitLibrary;
using S = TPresetManagerSelector;

// Every call is kept as "Operation" or "Operation:id-name"; Can... answer from Allowed (true
// unless the test set it false).
class TCallLog {
public:
  // Operations in the order they came. Questions are not entered, so a test can compare the whole
  // list even after a menu has asked many of them.
  QStringList Calls;
  // The key is the question's name, with its suffix where a helper adds one. Clearing the map
  // permits everything again.
  std::map<QString, bool> Allowed;
  bool Can(const char* question) const {
    const auto found = Allowed.find(QLatin1String(question));
    // A missing entry permits. With CanDelete set to false, CanDelete answers false and CanRename
    // still true. A misspelt key is therefore ignored without notice.
    return found == Allowed.end() || found->second;
  }
  void Record(const char* operation, const QUuid& id = {}) {
    // A null id leaves no suffix: Capture is kept as it is, while Delete with an id becomes
    // Delete, a colon and the id in braces. An operation that was handed a null id thus looks like
    // one that takes none.
    Calls << (id.isNull() ? QLatin1String(operation) : QLatin1String(operation) + u':' + id.toString());
  }
};

// What the helpers of every preset kind share: rename, delete and arrange of one preset.
template <class TContract>
class TMenuKindHelper : public TContract, public TCallLog {
public:
  // The id is ignored, so one answer holds for all presets of the kind.
  bool CanRename(const QUuid&) override { return Can("CanRename"); }
  bool CanDelete(const QUuid&) override { return Can("CanDelete"); }
  void Rename(const QUuid& id) override { Record("Rename", id); }
  void Delete(const QUuid& id) override { Record("Delete", id); }
  // The position is not kept, so moving a preset up or down leaves the same entry.
  void Arrange(const QUuid& id, TPresetLibraryArrangePosition) override { Record("Arrange", id); }
};

class TMenuCapturedHelper : public TMenuKindHelper<IPresetManagerCapturedHelper> {
public:
  bool CanCapture() override { return Can("CanCapture"); }
  void Capture() override { Record("Capture"); }
  void Generate() override { Record("Generate"); }
};

class TMenuPaperHelper : public TMenuKindHelper<IPresetManagerPaperHelper> {
public:
  bool CanCapture() override { return Can("CanCapture"); }
  void Capture() override { Record("Capture"); }
  void SaveAs(const QUuid& id) override { Record("SaveAs", id); }
};

class TMenuImagestampHelper : public TMenuKindHelper<IPresetManagerImagestampHelper> {
public:
  bool CanCapture() override { return Can("CanCapture"); }
  void Capture() override { Record("Capture"); }
};

class TMenuGradientHelper : public TMenuKindHelper<IPresetManagerGradientHelper> {
public:
  bool CanCapture() override { return Can("CanCapture"); }
  // Asked apart from CanCapture, so a test can deny one and leave the other.
  bool CanMap() override { return Can("CanMap"); }
  void Capture() override { Record("Capture"); }
  void SaveAs(const QUuid& id) override { Record("SaveAs", id); }
  void Map(const QUuid& id) override { Record("Map", id); }
  void Edit(const QUuid& id) override { Record("Edit", id); }
};

using TMenuCustomShapeHelper = TMenuKindHelper<IPresetManagerCustomShapeHelper>;

// Questions about the active variant and the active category can be told apart: CanRename and
// CanDelete answer from "CanRename:variant" and the like.
class TMenuBrushesHelper : public IPresetManagerBrushesHelper, public TCallLog {
public:
  QUuid Variant;
  // An id other than the variant's counts as the category, even one that belongs to neither.
  bool CanRename(const QUuid& id) override { return Can(id == Variant ? "CanRename:variant" : "CanRename:category"); }
  bool CanDelete(const QUuid& id) override { return Can(id == Variant ? "CanDelete:variant" : "CanDelete:category"); }
  // There is no suffix here: one answer serves for variant and category alike.
  bool CanSave(const QUuid&) override { return Can("CanSave"); }
  void RenameCategory(const QUuid& id) override { Record("RenameCategory", id); }
  void RenameVariant(const QUuid& id) override { Record("RenameVariant", id); }
  void DeleteCategory(const QUuid& id) override { Record("DeleteCategory", id); }
  void DeleteVariant(const QUuid& id) override { Record("DeleteVariant", id); }
  void SetDefaultVariant(const QUuid& id) override { Record("SetDefaultVariant", id); }
  void RestoreDefaultVariant(const QUuid& id) override { Record("RestoreDefaultVariant", id); }
  void RestoreAllDefaultVariants() override { Record("RestoreAllDefaultVariants"); }
  void MoveVariant(const QUuid& id) override { Record("MoveVariant", id); }
  void SaveVariantAs(const QUuid& id) override { Record("SaveVariantAs", id); }
  void ArrangeCategory(const QUuid& id, TBrushLibraryArrangePosition) override { Record("ArrangeCategory", id); }
  void ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition) override { Record("ArrangeVariant", id); }
};

class TMenuImportExportHelper : public IPresetManagerImportExportHelper, public TCallLog {
public:
  void ImportPresets() override { Record("ImportPresets"); }
  void ImportPreset(const QString&) override { Record("ImportPreset"); }
  void ExportPreset(TPresetsExporterPreset preset, const QUuid& id) override {
    // Record has no place for the preset kind, so the entry is put together here: the number of
    // the kind, then the id. Unlike in Record, a null id stays in the text.
    Calls << QStringLiteral("ExportPreset:%1:%2").arg(int(preset)).arg(id.toString());
  }
};

class TMenuCustomPalettes : public IManageCustomPalettesHelper {
public:
  // Filled by the AddCommand overload that takes an action. The other operations answer false and
  // leave no trace.
  std::vector<TCustomPaletteAction> Added;
  bool NewPalette() override { return false; }
  bool RenamePalette(ICustomPalette&) override { return false; }
  bool DeletePalette(ICustomPalette&) override { return false; }
  bool AddCommand(ICustomPalette&) override { return false; }
  bool AddCommand(TCustomPaletteAction action) override {
    Added.push_back(action);
    return true;
  }
  bool RemoveCommand(ICustomPalette&) override { return false; }
};

class TMenuBrushLibrary : public IBrushLibrary {
public:
  // The two ids are fixed and differ in their last digit, so a call that mixes up variant and
  // category is seen in the recorded text.
  QUuid Variant = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
  QUuid Category = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000c}"));
  // Knows a single variant; the id of the category is refused like any other.
  bool HasVariant(const QUuid& id) override { return id == Variant; }
  QUuid GetActiveVariant() override { return Variant; }
  QUuid GetActiveCategory() override { return Category; }
};

class TMenuPresets : public IPresets {
public:
  // The fields have concrete types so that tests can reach members such as Active. The menus get
  // the same objects through the interface getters below.
  std::shared_ptr<TMenuBrushLibrary> BrushLibrary = std::make_shared<TMenuBrushLibrary>();
  std::shared_ptr<PresetManagerHelperTests::TKitCapturedLibrary> CapturedLibrary =
      std::make_shared<PresetManagerHelperTests::TKitCapturedLibrary>();
  std::shared_ptr<PresetManagerHelperTests::TKitPaperLibrary> PaperLibrary =
      std::make_shared<PresetManagerHelperTests::TKitPaperLibrary>();
  std::shared_ptr<PresetManagerHelperTests::TKitImagestampLibrary> ImagestampLibrary =
      std::make_shared<PresetManagerHelperTests::TKitImagestampLibrary>();
  std::shared_ptr<PresetManagerHelperTests::TKitGradientLibrary> GradientLibrary =
      std::make_shared<PresetManagerHelperTests::TKitGradientLibrary>();
  std::shared_ptr<PresetManagerHelperTests::TKitCustomShapeLibrary> CustomShapeLibrary =
      std::make_shared<PresetManagerHelperTests::TKitCustomShapeLibrary>();

  // Document sizes, color sets and palette layouts have no library in this kit, so their getters
  // give null.
  std::shared_ptr<IDocumentSizePresets> DocumentSizes() override { return nullptr; }
  std::shared_ptr<IBrushLibrary> Brushes() override { return BrushLibrary; }
  std::shared_ptr<ICapturedLibrary> Captured() override { return CapturedLibrary; }
  std::shared_ptr<IPaperLibrary> Paper() override { return PaperLibrary; }
  std::shared_ptr<IImagestampLibrary> Imagestamp() override { return ImagestampLibrary; }
  std::shared_ptr<IGradientLibrary> Gradient() override { return GradientLibrary; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return nullptr; }
  std::shared_ptr<IPalettesLayoutLibrary> PalettesLayout() override { return nullptr; }
  std::shared_ptr<ICustomShapeLibrary> CustomShape() override { return CustomShapeLibrary; }
};

// Each kind's library holds "First" (active) and "Second".
class TSelectorHelperTest : public testing::Test {
protected:
  void SetUp() override {
    AppendTwo(*Presets->CapturedLibrary);
    AppendTwo(*Presets->PaperLibrary);
    AppendTwo(*Presets->ImagestampLibrary);
    AppendTwo(*Presets->GradientLibrary);
    AppendTwo(*Presets->CustomShapeLibrary);
    // Without this copy the helper's variant would be null, and it would answer questions about
    // the active variant as if they were about the category.
    Brushes->Variant = Presets->BrushLibrary->Variant;
  }

  template <class TLibrary>
  static void AppendTwo(TLibrary& library) {
    // Append returns the new item, and its id becomes the active one. Second is appended
    // afterwards and stays inactive, which gives a test another preset to switch to.
    library.Active = library.Append(QStringLiteral("First"))->Id();
    library.Append(QStringLiteral("Second"));
  }
  static QUuid First() { return TKitLibrary<ICapturedLibrary>::IdOf(QStringLiteral("First")); }

  TPresetMenuServices Services() const {
    // Filled from the current fields at each call, so a flag changed between two calls shows in
    // the next result. The pointers are shared, not cloned: what a menu does to them is visible in
    // the fixture.
    TPresetMenuServices services;
    services.Localization = Localization;
    services.ToolsHelper = Tools;
    services.ImportExportHelper = ImportExport;
    services.CommandFactory = Commands;
    services.Presets = Presets;
    services.CapturedHelper = Captured;
    services.PaperHelper = Paper;
    services.ImagestampHelper = Imagestamp;
    services.GradientHelper = Gradient;
    services.CustomShapeHelper = CustomShape;
    services.BrushHelper = Brushes;
    // Null stands for an application without custom palettes; the menus then disable their
    // AsCommand items.
    services.CustomPaletteHelper = WithCustomPalettes ? CustomPalettes : nullptr;
    services.PresetManagerRegistered = PresetManagerRegistered;
    return services;
  }

  // Made when first asked, with the services as the test left them.
  TPresetManagerSelectorHelper& Helper() {
    // The helper is given a function, not a finished set of services. That function calls back
    // into this fixture, which therefore has to outlive the helper.
    if (!FHelper)
      FHelper = std::make_unique<TPresetManagerSelectorHelper>([this] { return Services(); });
    return *FHelper;
  }

  bool WithCustomPalettes = true;
  bool PresetManagerRegistered = true;
  // "Stroke Thumbnail" reads "Strich-Vorschau"; every other text is its own.
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>([](const QString& text) {
    return text == QStringLiteral("Stroke Thumbnail") ? QStringLiteral("Strich-Vorschau") : text;
  });
  // Its tools are never asked: the menus only ask whether the active tool is busy.
  std::shared_ptr<TStandInSpaceBarToolsHelper> Tools = std::make_shared<TStandInSpaceBarToolsHelper>(nullptr);
  std::shared_ptr<TMenuImportExportHelper> ImportExport = std::make_shared<TMenuImportExportHelper>();
  std::shared_ptr<TKitCommandFactory> Commands = std::make_shared<TKitCommandFactory>();
  std::shared_ptr<TMenuPresets> Presets = std::make_shared<TMenuPresets>();
  std::shared_ptr<TMenuCapturedHelper> Captured = std::make_shared<TMenuCapturedHelper>();
  std::shared_ptr<TMenuPaperHelper> Paper = std::make_shared<TMenuPaperHelper>();
  std::shared_ptr<TMenuImagestampHelper> Imagestamp = std::make_shared<TMenuImagestampHelper>();
  std::shared_ptr<TMenuGradientHelper> Gradient = std::make_shared<TMenuGradientHelper>();
  std::shared_ptr<TMenuCustomShapeHelper> CustomShape = std::make_shared<TMenuCustomShapeHelper>();
  std::shared_ptr<TMenuBrushesHelper> Brushes = std::make_shared<TMenuBrushesHelper>();
  std::shared_ptr<TMenuCustomPalettes> CustomPalettes = std::make_shared<TMenuCustomPalettes>();

private:
  // Declared last and so destroyed first, while the services and the fixture it calls back into
  // still exist.
  std::unique_ptr<TPresetManagerSelectorHelper> FHelper;
};

} // namespace SelectorHelperTests
