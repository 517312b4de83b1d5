// The layer commands that rewrite and reshape a layer, run in the real program by name through
// the command factory, as their Layer menu items run them: the layers palette's thumbnail and
// the history palette follow each, a step back from the history palette restores the pixels,
// and the document saved as VMD and opened again holds the three recorded items.

#include "commands/Velmira.Command.FillLayer.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.SeamCarveLayer.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.HistoryView.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/HistoryFrameUnit.h"
#include "ui/palettes/LayersFrameUnit.h"

namespace {

// The active layer's thumbnail in the layers palette, painted as the palette paints it.
QImage ActiveThumbnail() {
  TDocumentFrame* frame = OnlyFrame();
  TLayersFrame* layers = TLayersFrame::Instance();
  if (!frame || !layers) return {};
  layers->LayerView->grab();
  TOVTLayerViewItem* item = layers->LayerView->GetItem({frame->ID(), frame->Data()->Layer().Active()->ID()});
  return item ? item->Preview() : QImage();
}

// The history palette's newest row.
QString NewestHistoryRow() {
  QWidget* main = MainWindow();
  auto* history = main ? main->findChild<THistoryFrame*>() : nullptr;
  const int count = history ? history->HistoryView()->count() : 0;
  return count > 0 ? history->HistoryView()->item(count - 1)->text() : QString();
}

// Runs a command on the active layer by name, as a menu item does; ends once it is recorded,
// the interface is free, the thumbnail changed and the history palette shows its caption.
TRoadStep RunOnActiveLayer(const char* name, int32_t& events, QImage& thumbnail, const char* caption,
                           std::function<TCommandParameterPtr(const TDocumentData&)> parameter) {
  return {name,
          [&events, &thumbnail, parameter, name] {
            TDocumentFrame* frame = OnlyFrame();
            if (!frame) FailRoad(name, QStringLiteral("the document's frame went away"));
            events = frame->Data()->Events().Count();
            thumbnail = ActiveThumbnail();
            Service<ICommandFactory>()->Execute(QString::fromLatin1(name), parameter(*frame->Data()));
          },
          [&events, &thumbnail, caption] {
            TDocumentFrame* frame = OnlyFrame();
            return frame && Unlocked() && frame->Data()->Events().Count() == events + 1 &&
                   ActiveThumbnail() != thumbnail && NewestHistoryRow() == QString::fromLatin1(caption);
          },
          [&events, &thumbnail, name] {
            // What the step still waits for, in the log.
            TDocumentFrame* frame = OnlyFrame();
            std::fprintf(stderr, "%s: events %d of %d, unlocked %d, thumbnail changed %d, history \"%s\"\n", name,
                         frame ? int(frame->Data()->Events().Count()) : -1, events + 1, int(Unlocked()),
                         int(ActiveThumbnail() != thumbnail), qPrintable(NewestHistoryRow()));
          },
          3000, 120000};
}

QString RoadFile(const TRoot& root) { return root.In("tmp") + QStringLiteral("/layer content.vmd"); }

// File > New, a stroke on the left of the canvas, then Fill, Flip Horizontal and Content-Aware
// Scale of the layer, one step back from the history palette, Save As, Close, Open and Exit.
[[noreturn]] void RunLayerContentRoad(const TRoot& root) {
  root.Apply();
  const QString path = RoadFile(root);
  int32_t events = 0;
  QImage thumbnail;
  TPaintedLayer flipped;
  bool reopened = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the history palette shown", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return MainWindow()->findChild<THistoryFrame*>() != nullptr; }},
      FileNew(),
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         events = frame->Data()->Events().Count();
         // Across the left half of the view, so that a flip shows.
         QWidget& viewer = frame->DocumentViewer();
         DragAcross(viewer, QPoint(viewer.width() / 8, viewer.height() / 3),
                    QPoint(viewer.width() * 3 / 8, viewer.height() / 3), 20);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || frame->Data()->Events().Count() != events + 1 || !Unlocked()) return false;
         const TPaintedLayer painted = ReadLayer(*frame);
         if (std::all_of(painted.Pixels.begin(), painted.Pixels.end(), [](uint8_t value) { return value == 255; }))
           FailRoad("the stroke", QStringLiteral("the layer stayed white"));
         return true;
       }},
      RunOnActiveLayer("FillLayer", events, thumbnail, "Fill",
                       [](const TDocumentData& data) {
                         return std::make_shared<TFillLayerCommandParameter>(*data.Layer().Active(),
                                                                             TColorRGB8{40, 40, 200}, 50, false, false);
                       }),
      RunOnActiveLayer("MirrorLayer", events, thumbnail, "Flip layer horizontal",
                       [](const TDocumentData& data) {
                         return std::make_shared<TMirrorLayerCommandParameter>(data.Layer().ActiveIndex(),
                                                                               TBitmapMirrorKind::Horizontal);
                       }),
      {"the flipped layer kept", {},
       [&] {
         flipped = ReadLayer(*OnlyFrame());
         return true;
       }},
      RunOnActiveLayer("SeamCarveLayer", events, thumbnail, "Content-Aware scale",
                       [](const TDocumentData& data) {
                         const TPixelLayer& layer = *data.Layer().Active();
                         return std::make_shared<TSeamCarveLayerCommandParameter>(
                             layer, layer.Pixel().Width() * 3 / 4, layer.Pixel().Height());
                       }),
      {"one step back from the history palette",
       [] {
         auto* history = MainWindow()->findChild<THistoryFrame*>();
         if (!history || !history->StepBackBtn()->isEnabled())
           FailRoad("one step back from the history palette", QStringLiteral("its Step Back cannot be clicked"));
         QTimer::singleShot(0, history, [history] { QTest::mouseClick(history->StepBackBtn(), Qt::LeftButton); });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && Unlocked() && ReadLayer(*frame).Pixels == flipped.Pixels &&
                NewestHistoryRow() == QStringLiteral("Content-Aware scale");
       }},
      {"File > Save As", [] { Click("MenuSaveDocumentAs"); }, [&] { return AnswerFileDialog(path); },
       [] {
         if (Unlocked()) Click("MenuSaveDocumentAs");
       }},
      FileSaved(path),
      {"File > Close", [] { Click("MenuCloseDocument"); }, [] { return DocumentFrames().empty() && Unlocked(); },
       [] {
         if (!DocumentFrames().empty() && Unlocked()) Click("MenuCloseDocument");
       }},
      {"File > Open", [] { Click("MenuOpenDocument"); }, [&] { return AnswerFileDialog(path); },
       [] {
         if (Unlocked()) Click("MenuOpenDocument");
       }},
      {"the recorded items reopened", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked()) return false;
         QList<int32_t> keys;
         int32_t carvedWidth = 0;
         for (const std::shared_ptr<TEventsItem>& item : frame->Data()->Events().AllItems()) {
           const int32_t key = GetEventsItemKey(*item);
           if (key == 1041 || key == 1064 || key == 1080) keys.append(key);
           if (const auto* carve = dynamic_cast<const TSeamCarveLayerCommandParameter*>(item.get()))
             carvedWidth = carve->Width;
         }
         std::fprintf(stderr, "reopened with %d events\n", int(frame->Data()->Events().Count()));
         if (keys != QList<int32_t>{1041, 1064, 1080})
           FailRoad("the recorded items reopened", QStringLiteral("the layer items are %1 of %2 events")
                                                      .arg(keys.size())
                                                      .arg(frame->Data()->Events().Count()));
         // The carve's size came back from the file with it.
         reopened = carvedWidth == frame->Data()->Width() * 3 / 4;
         return true;
       }},
      FileExit(),
  };
  const TTimerWarnings timerWarnings;
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s reopened %d timer warnings %d\n", code, at, int(reopened),
               TTimerWarnings::Counted());
  std::_Exit(code == 0 && reopened && TTimerWarnings::Counted() == 0 ? 0 : 3);
}

}  // namespace

TEST(Entry, LayerContentCommandsRunByNameShowInThePalettesUndoAndAreSavedInTheRecording) {
  const TRoot root;
  EXPECT_EXIT(RunLayerContentRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit reopened 1 timer warnings 0");
}
