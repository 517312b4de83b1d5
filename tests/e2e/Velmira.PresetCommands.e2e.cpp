// The preset capture and edit commands in the real program, run by name through the command
// factory as their menu items will run them: on a painted document, Select All and Capture
// Paper make a paper that the tools palette's paper box shows selected, Edit Preset opens it as
// a second document of the selection's size, and Capture Colour Set over all layers changes
// the colour set.

#include "commands/Velmira.Command.CaptureColorSet.h"
#include "commands/Velmira.Command.CapturePaper.h"
#include "commands/Velmira.Command.EditPreset.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"

namespace {

constexpr int32_t RoadWidth = 600, RoadHeight = 400;
const QString RoadPaper = QStringLiteral("Road paper");

// The paper library's item named RoadPaper; the empty id while there is none.
QUuid RoadPaperId() {
  const std::shared_ptr<IPaperLibrary> papers = Service<IPaperLibrary>();
  for (int32_t i = 0; i < papers->Count(); ++i) {
    QString name;
    if (papers->GetItemName(papers->GetItemID(i), name) && name == RoadPaper) return papers->GetItemID(i);
  }
  return {};
}

TOVTTextureComboBox* PaperBox() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TOVTTextureComboBox*>(QStringLiteral("TextureBox")) : nullptr;
}

void Execute(const char* name, TCommandParameterPtr parameter) {
  Service<ICommandFactory>()->Execute(QString::fromLatin1(name), std::move(parameter));
}

[[noreturn]] void RunPresetRoad(const TRoot& root) {
  root.Apply();
  int32_t events = 0;
  QUuid paper;
  std::vector<TColorRGB8> swatches;
  bool captured = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"a new document",
       [] {
         Execute("NewDocument", std::make_shared<TNewDocumentCommandParameter>(
                                    QStringLiteral("Preset road"), RoadWidth, RoadHeight, 72, TZTKColorMode::RGB8,
                                    false, TColorRGB8{255, 255, 255}));
       },
       [] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && frame->isVisible() && frame->DocumentViewer().width() > 0 && Unlocked();
       }},
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         events = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         DragAcross(viewer, QPoint(viewer.width() / 4, viewer.height() / 2),
                    QPoint(viewer.width() * 3 / 4, viewer.height() / 2), 20);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && frame->Data()->Events().Count() == events + 1 && Unlocked();
       }},
      {"Select All", [] { Execute("SelectAll", std::make_shared<TSelectAllCommandParameter>()); },
       [] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && frame->Data()->Selection().IsPresent() && Unlocked();
       }},
      {"Capture Paper", [] { Execute("CapturePaper", std::make_shared<TCapturePaperCommandParameter>(RoadPaper)); },
       [&] {
         paper = RoadPaperId();
         if (paper.isNull() || !Unlocked()) return false;
         // The paper the painting reads is the one captured, and the palette shows it chosen.
         const TPaintCoreBuffer grain = Service<IPaintPresets>()->Paper()->GetActiveItemData(false);
         if (grain.Width() != RoadWidth || grain.Height() != RoadHeight || grain.Format() != TZTKColorFormat::Gray8)
           FailRoad("Capture Paper", QStringLiteral("the painting presets hold another paper"));
         const bool dark = std::any_of(grain.Data(), grain.Data() + grain.Size(), [](uint8_t v) { return v < 200; });
         if (!dark) FailRoad("Capture Paper", QStringLiteral("the paper lost the stroke"));
         return Service<IPaperLibrary>()->GetActiveItem() == paper && PaperBox() && PaperBox()->Selected() == paper;
       },
       [] {
         std::fprintf(stderr, "paper box shows %s\n",
                      PaperBox() ? qPrintable(PaperBox()->Selected().toString()) : "nothing");
       }},
      {"Edit Preset",
       [&] {
         Execute("EditPreset", std::make_shared<TEditPresetCommandParameter>(RoadPaper, TEditPresetPreset::Paper, paper));
       },
       [] {
         // The area keeps only the shown tab's frame among its children.
         if (Service<IDocuments>()->GetAll().size() != 2 || !Unlocked()) return false;
         for (TDocumentFrame* frame : DocumentFrames())
           if (frame->Data()->FileName() == RoadPaper)
             return frame->Data()->Width() == RoadWidth && frame->Data()->Height() == RoadHeight &&
                    frame->isVisible();
         return false;
       },
       [] {
         for (TDocumentFrame* frame : DocumentFrames())
           std::fprintf(stderr, "frame \"%s\" %dx%d visible %d\n", qPrintable(frame->Data()->FileName()),
                        frame->Data()->Width(), frame->Data()->Height(), int(frame->isVisible()));
         for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
           std::fprintf(stderr, "document %d \"%s\"\n", document->ID(),
                        document->Data() ? qPrintable(document->Data()->FileName()) : "none");
       }},
      {"Capture Colour Set over all layers",
       [&] {
         swatches = Service<IPaintPresets>()->ColorSet()->Swatches();
         Execute("CaptureColorSet", std::make_shared<TCaptureColorSetCommandParameter>(10, true, true));
       },
       [&] {
         if (!Unlocked()) return false;
         const std::vector<TColorRGB8> now = Service<IPaintPresets>()->ColorSet()->Swatches();
         captured = !now.empty() && now != swatches;
         return captured;
       }},
      // Nothing here is worth keeping: the documents are left without the save question.
      {"the documents set aside",
       [] {
         for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
           document->Data()->SetModified(false);
       },
       [] { return true; }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s captured %d\n", code, at, int(captured));
  std::_Exit(code == 0 && captured ? 0 : 3);
}

}  // namespace

TEST(Entry, CapturedPaperIsChosenInThePaletteOpensForEditingAndTheColourSetTakesTheDocumentsColours) {
  const TRoot root;
  EXPECT_EXIT(RunPresetRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit captured 1");
}
