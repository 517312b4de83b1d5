// The preset import road: a later start of the program hands a preset package and a gradient
// file to the running one, which imports both and says what it added; the next start has the
// package's variants in the brush library and the gradient in the Tools palette's GradientBox.

#include "tests/e2e/Velmira.E2E.HandOverKit.h"
#include "tests/e2e/Velmira.E2E.PresetMenus.h"

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "tests/presets/PresetKindsTestFiles.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/ToolsFrameUnit.h"


namespace PresetImportRoad {

// Writes a brush package and a gradient file, has a second program process pass them to the
// running one, and looks for their contents by name. The first start answers the two import
// reports in turn and then searches the libraries. The next start uses the same root and finds the
// presets only if they were kept on disk, so it depends on the first having run. These three names
// link the files written to the later searches.
const QString Category = QStringLiteral("Imported Pencils");
const QString Variant = QStringLiteral("Imported Chalk");
const QString Gradient = QStringLiteral("Imported Sunset");

// The package and the gradient file, in the case's temporary folder.
QStringList WriteFiles(const TRoot& root) {
  // Removed with its contents when the function returns, so the XML is packed before that. The
  // package and the gradient file go to the root's own folder because the second process needs
  // them later.
  QTemporaryDir scratch;
  const QString xml = scratch.filePath(QStringLiteral("v.xml"));
  TBrushVariantXMLWriter(xml, QStringLiteral("1.0"))
      .WriteFile(QUuid::createUuid(), Variant, BrushLibraryDefaultInput, BrushVariantDefaultPresets(),
                 TPaintCoreBrushSettings::Default());
  QFile in(xml);
  in.open(QIODevice::ReadOnly);
  const QString package = root.In("tmp") + QStringLiteral("/Pencils.pbv");
  // The folder inside the package carries the category's name. The variant is searched by the name
  // written in the XML, "Imported Chalk", not by the file name Chalk.xml.
  TZipPackageBuilder().Add(Category + QStringLiteral("\\Chalk.xml"), in.readAll()).Write(package);
  QByteArray grd = TestHeader("GRD", 50, 1);
  grd.append(TestGRDEntry(0, 0, 0, 1, QUuid::createUuid(), Gradient, {TTestGRDSegment{}}));
  const QString gradients = root.In("tmp") + QStringLiteral("/Sunset.grd");
  QFile out(gradients);
  // The file is closed by its destructor on return, so its bytes are written out before the second
  // process is given the path.
  out.open(QIODevice::WriteOnly);
  out.write(grd);
  return {package, gradients};
}

// Searches by names because the variant's id is created at random and not kept. Both names must
// match, so a variant of that name in another category does not count.
bool HasVariant() {
  for (const auto& category : Service<IBrushLibrary>()->Categories())
    if (category->GetName() == Category)
      for (const auto& variant : category->Variants())
        if (variant->GetName() == Variant)
          return true;
  return false;
}

TOVTPresetComboBox* GradientBox() {
  QWidget* main = MainWindow();
  TToolsFrame* tools = main ? main->findChild<TToolsFrame*>() : nullptr;
  return tools ? tools->findChild<TOVTPresetComboBox*>(QStringLiteral("GradientBox")) : nullptr;
}

[[noreturn]] void RunImportingStart(const TRoot& root) {
  root.Apply();
  const QStringList files = WriteFiles(root);
  // Declared outside the steps because one step's action creates the process, its check polls it,
  // and it is handed on when the road is walked. Creating it here would start it before the main
  // window is ready.
  std::unique_ptr<TProgram> second;
  bool imported = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      // The package's report is answered only once the second start has gone: the gradient
      // file, handed over while the report is open, must outlive the start's connection.
      {"a second start hands over the package and the gradient file",
       [&] { second = std::make_unique<TProgram>(root, files); },
       [&] {
         return second->Process().state() == QProcess::NotRunning &&
                AnswerMessage(QStringLiteral("New brushes were imported:"), ModalResult::OK);
       },
       {}, 3000, 60000, true},
      {"the gradient import is reported", {},
       [] { return AnswerMessage(QStringLiteral("1 new gradient items were successfully imported."), ModalResult::OK); },
       {}, 3000, 60000, true},
      {"the libraries hold the imported presets", {},
       [&] {
         // The flag is set only when the gradient is found, and then to whether the variant is
         // there too. The step waits for Unlocked(), not for the flag, so a missing preset ends
         // the road as imported 0.
         QString name;
         const auto gradients = Service<IGradientLibrary>();
         for (int32_t i = 0; i < gradients->Count(); ++i)
           if (gradients->GetItemName(gradients->GetItemID(i), name) && name == Gradient)
             imported = HasVariant();
         return Unlocked();
       }},
      FileExit(),
  };
  WalkImportingStart(steps, imported, second);
}

[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  // Steps that set these two flags return true whatever they find. A missing preset therefore
  // shows in the last line and the exit code instead of as a step that timed out.
  bool variant = false;
  bool listed = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && GradientBox(); }, {}, 3000, 120000},
      {"the brush library holds the variant", {}, [&] { return (variant = HasVariant()), true; }},
      PresetMenusKit::OpenDropDownOf("GradientBox"),
      {"the drop-down lists the imported gradient", {},
       [&] {
         // The row is looked up after the previous step has opened the drop-down; a negative
         // result means that no row has this name.
         listed = PresetMenusKit::DropDownRowNamed("GradientBox", Gradient) >= 0;
         GradientBox()->DropDown(TOVTPlacement::Bottom);
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s variant %d listed %d\n", code, at, int(variant), int(listed));
  std::_Exit(code == 0 && variant && listed ? 0 : 3);
}

}  // namespace PresetImportRoad

TEST(PresetImportRoad, ASecondStartHandsOverPresetFilesThatTheNextStartStillHas) {
  const TSharedRoot shared("VELMIRA_E2E_PRESET_IMPORT_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(PresetImportRoad::RunImportingStart(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit imported 1 handed 1");
  EXPECT_EXIT(PresetImportRoad::RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit variant 1 listed 1");
}
