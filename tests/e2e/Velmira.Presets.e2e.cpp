// The presets' next-start road: the brush variant and the paper chosen in one run come back in
// the next, read and written through the presets facade.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/settings/Velmira.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "presets/Velmira.PresetIds.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/palettes/ToolsFrameUnit.h"

namespace {

// A variant that neither a pen end nor the brush history starts with.
const QUuid ChosenVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")};
// The paper chosen is the third in the library.
constexpr int32_t ChosenPaperIndex = 2;

// The Tools palette's paper box, once the palette is shown.
TOVTTextureComboBox* PaperBox() {
  QWidget* main = MainWindow();
  const auto* tools = main ? main->findChild<TToolsFrame*>() : nullptr;
  return tools ? tools->TextureBox() : nullptr;
}

// The first start: the variant chosen, the third paper picked in the Tools palette's paper box,
// File > Exit. The session file keeps both in the Presets section, in the ids' braced form.
[[noreturn]] void RunChoosingStart(const TRoot& root) {
  root.Apply();
  QUuid paper;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && PaperBox(); }, {}, 3000, 120000},
      {"the variant and the paper chosen",
       [&] {
         const auto presets = Service<IPresets>();
         presets->Brushes()->SetActiveVariant(ChosenVariant);
         paper = presets->Paper()->GetItemID(ChosenPaperIndex);
         if (paper.isNull())
           FailRoad("the variant and the paper chosen", QStringLiteral("the paper library has too few papers"));
         PaperBox()->SetSelected(paper);
       },
       [&] {
         const auto presets = Service<IPresets>();
         return presets->Paper()->GetActiveItem() == paper && presets->Brushes()->GetActiveVariant() == ChosenVariant;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  TSessionStore stored;
  const bool loaded = stored.LoadFrom(GetSessionFileName());
  const auto section = loaded ? stored.ReadSection(TSessionSection::Presets) : std::nullopt;
  const auto value = [&](const char* key) {
    return section && section->count(QLatin1String(key)) ? section->at(QLatin1String(key)) : QString();
  };
  const bool saved = value("BrushVariant") == PresetIdToText(ChosenVariant) && value("Paper") == PresetIdToText(paper) &&
                     value("Paper.3") == PresetIdToText(paper);
  std::fprintf(stderr, "code %d step %s saved %d (%s, %s)\n", code, at, int(saved), qPrintable(value("BrushVariant")),
               qPrintable(value("Paper")));
  std::_Exit(code == 0 && saved ? 0 : 3);
}

// The next start: the facade's brush library and paper library hold what the first chose, and
// the Tools palette's paper box shows that paper.
[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  bool restored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && PaperBox(); }, {}, 3000, 120000},
      {"the variant and the paper restored", {},
       [&] {
         const auto presets = Service<IPresets>();
         const QUuid paper = presets->Paper()->GetItemID(ChosenPaperIndex);
         const QUuid variant = presets->Brushes()->GetActiveVariant();
         const QUuid active = presets->Paper()->GetActiveItem();
         if (variant != ChosenVariant || active != paper || PaperBox()->Selected() != paper)
           FailRoad("the variant and the paper restored",
                    QStringLiteral("the variant %1, the paper %2, the box %3")
                        .arg(variant.toString(), active.toString(), PaperBox()->Selected().toString()));
         restored = true;
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s restored %d\n", code, at, int(restored));
  std::_Exit(code == 0 && restored ? 0 : 3);
}

} // namespace

TEST(PresetsRoad, TheChosenVariantAndPaperComeBackAtTheNextStart) {
  const TSharedRoot shared("VELMIRA_E2E_PRESETS_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunChoosingStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit saved 1");
  EXPECT_EXIT(RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1");
}
