// A filter plug-in's own dialog in the real window: tp_dialogs, run on a worker as the filter
// command runs it, shows a slider, a check box and a preview of the layer that it inverts by
// the slider's amount; the user drags the slider and confirms, and the layer then holds what
// the preview showed, as one history step.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.h"
#include "tests/plugins/TestPlugin.FilterDialogScenario.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QPushButton>
#include <QStyle>

namespace {

// Drives a filter's dialog from the main thread while ApplyFilter runs on a worker, and follows
// one colour through three places: the slider's amount, the preview's centre pixel and the layer's
// bytes. The opening step notes the render count and the number of history entries, the drag step
// waits for a newer render and keeps its colour, and the last steps compare the layer and the
// history with those notes. The helpers start from FilterWindow, which gives null until the
// plug-in's window is visible, so an early call finds nothing instead of a half-built dialog.
TPluginFormWindow* FilterWindow() {
  TPluginFormWindow* window = TPluginFormWindow::Current();
  return window && window->isVisible() ? window : nullptr;
}

// Finds the first child of the given type, at any depth, so the result is unambiguous as long as
// the dialog has one control of that type.
template <class TWidget>
TWidget* InFilterWindow() {
  TPluginFormWindow* window = FilterWindow();
  return window ? window->Layout()->findChild<TWidget*>() : nullptr;
}

// Delivers the event directly and returns once it is handled. As Qt expects, a move names no
// button of its own, and held is the state after the event: the left button for a press or a move,
// none for a release.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// Where the slider's handle stands for value.
QPoint HandleAt(const QSlider& slider, int value) {
  // The handle's left edge travels over the width less the handle's length, and half that length
  // is added back to reach its middle. With a width of 200, a handle of 20 and a range of 0 to
  // 100, the value 50 gives 90 + 10 = 100.
  const int length = slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider);
  const int x = QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value, slider.width() - length);
  return {x + length / 2, slider.height() / 2};
}

// The preview's centre pixel as the plug-in drew it.
QRgb PreviewCentre() {
  auto* panel = InFilterWindow<TOVTPreviewPanel>();
  // The 0 returned here has zero colour parts, just like black, so a caller that looks for black
  // also needs proof of a render.
  if (!panel || panel->Preview().isNull())
    return 0;
  return panel->Preview().pixel(panel->Preview().width() / 2, panel->Preview().height() / 2);
}

[[noreturn]] void RunFilterDialogRoad(const TRoot& root) {
  root.Apply();
  TFilterDialogScenario scenario{};
  std::thread worker;
  std::atomic<bool> ran{false};
  bool succeeded = false, checked = false;
  int renders = 0;
  QRgb shown = 0;
  size_t historyBefore = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the filter's dialog opens",
       [&] {
         // The history palette is shown before the first count, so both counts are taken after the
         // same preparation.
         Service<IPalettes>()->SetVisible(QStringLiteral("history"), true);
         // The last step compares against this baseline and asks for exactly one more entry.
         historyBefore = HistoryEntries(QStringLiteral("Invert Preview"));
         const std::shared_ptr<IPluginHost> host = Service<IPluginHost>();
         host->RegisterPlugins(root.In("cache") + QStringLiteral("/Filter Dialog Plugin Cache"),
                               {{QStringLiteral(VELMIRA_TEST_PLUGINS "/tp_dialogs.plg"), true}});
         host->GetInterface()->Blocks().Add(TP_FILTER_DIALOG_SCENARIO_BLOCK, &scenario);
         // The document is looked up on the main thread, and the worker receives the pointer by
         // value.
         TDocumentData* document = OnlyFrame()->Data();
         worker = std::thread([&, host, document] {
           // The result is written before the atomic flag is set, so the main thread can read
           // succeeded once it has seen ran as true.
           succeeded =
               host->ApplyFilter(document, "tp.dialogs.invert", {TPluginHostApplyOption::CreateUndo}).Result;
           ran = true;
         });
       },
       [&] {
         auto* edit = InFilterWindow<TOVTTrackBarEdit>();
         if (!edit || !edit->isVisible() || !edit->window()->windowHandle() ||
             !edit->window()->windowHandle()->isExposed())
           return false;
         // Fully inverted white.
         if (scenario.Renders < 1 || qRed(PreviewCentre()) != 0)
           return false;
         // Remembers how many renders the opening took, so that the next step can tell a redraw
         // caused by the drag from the first picture.
         renders = scenario.Renders;
         return true;
       },
       {}, 3000, 60000},
      {"drag the slider",
       [] {
         QTimer::singleShot(0, [] {
           auto* edit = InFilterWindow<TOVTTrackBarEdit>();
           if (!edit)
             return;
           QSlider* slider = edit->TrackBar();
           const QPoint from = HandleAt(*slider, slider->value());
           // The target is the middle of the slider's range: with 0 and 255 the integer division
           // gives 127.
           const QPoint to = HandleAt(*slider, (slider->minimum() + slider->maximum()) / 2);
           SendMouse(slider, QEvent::MouseButtonPress, from, Qt::LeftButton);
           // Multiplying before dividing makes the eighth move land exactly on the target. For a
           // distance of 83 pixels, 83 * 8 / 8 is 83, while a rounded step of 10 taken eight times
           // would stop at 80.
           for (int i = 1; i <= 8; ++i)
             SendMouse(slider, QEvent::MouseMove, from + (to - from) * i / 8, Qt::LeftButton);
           SendMouse(slider, QEvent::MouseButtonRelease, to, Qt::NoButton);
         });
       },
       [&] {
         auto* edit = InFilterWindow<TOVTTrackBarEdit>();
         // The slider must be released and a render newer than the noted count must exist;
         // otherwise the colour read below could belong to the picture from before the drag.
         if (!edit || edit->TrackBar()->isSliderDown() || scenario.Renders <= renders)
           return false;
         const int value = edit->Value();
         // Both ends of the range are refused, because there the preview would be plain white or
         // plain black and would not show a partial amount.
         if (value <= 0 || value >= 255)
           return false;
         shown = PreviewCentre();
         // The preview shows white moved towards black by the amount.
         const int expected = 255 - value;
         // An amount of 100 on white must give 155 in red, green and blue alike.
         if (qRed(shown) != expected || qGreen(shown) != expected || qBlue(shown) != expected)
           FailRoad("drag the slider", QStringLiteral("amount %1 shows %2").arg(value).arg(shown, 8, 16));
         return true;
       }},
      {"OK",
       [] {
         QTimer::singleShot(0, [] {
           TPluginFormWindow* window = FilterWindow();
           if (!window)
             return;
           // The button is found by its caption, since the road knows no object name for it.
           for (QPushButton* button : window->Layout()->findChildren<QPushButton*>())
             if (button->text() == QLatin1String("OK"))
               QTest::mouseClick(button, Qt::LeftButton);
         });
       },
       [&] {
         // Until the flag is set the worker may still need the main thread, so the join has to
         // wait for a later call.
         if (!ran)
           return false;
         worker.join();
         QStringList failed;
         for (int32_t i = 0; i < std::min(scenario.Checks, int32_t(TP_FILTER_DIALOG_MAX_CHECKS)); ++i)
           if (!scenario.Passed[i])
             failed << QString::number(i);
         if (!succeeded || scenario.Shown != -1 || scenario.Amount <= 0 || !failed.isEmpty())
           FailRoad("OK", QStringLiteral("result %1, shown %2, amount %3, %4 checks, failed: %5")
                              .arg(succeeded)
                              .arg(scenario.Shown)
                              .arg(scenario.Amount)
                              .arg(scenario.Checks)
                              .arg(failed.join(QLatin1Char(','))));
         const TPaintedLayer layer = ReadLayer(*OnlyFrame());
         // Two opposite corners and the centre are sampled, which also catches a result that
         // covers just part of the layer. The points assume a layer of at least 1920 by 1080.
         for (const TPoint at : {TPoint{0, 0}, TPoint{960, 540}, TPoint{1919, 1079}}) {
           // Rows lie one after another without padding. In a layer 1920 wide with 4 bytes per
           // pixel, the point 960,540 starts at (540 * 1920 + 960) * 4 = 4151040. The cast comes
           // first so that the product is computed as size_t.
           const std::size_t offset = (std::size_t(at.Y) * layer.Width + at.X) * layer.Bpp;
           const uint8_t* pixel = layer.Pixels.data() + offset;
           // Bytes B, G, R against the preview's colour.
           if (pixel[0] != qBlue(shown) || pixel[1] != qGreen(shown) || pixel[2] != qRed(shown))
             FailRoad("OK", QStringLiteral("the layer at %1,%2 holds %3 %4 %5, the preview showed %6")
                                .arg(at.X)
                                .arg(at.Y)
                                .arg(pixel[2])
                                .arg(pixel[1])
                                .arg(pixel[0])
                                .arg(shown, 8, 16));
         }
         return true;
       },
       {}, 3000, 60000},
      {"one history step",
       {},
       [&] {
         // The step waits until the entry has appeared and the program is unlocked again; two new
         // entries would never satisfy the equality.
         if (HistoryEntries(QStringLiteral("Invert Preview")) != historyBefore + 1 || !Unlocked())
           return false;
         checked = true;
         return true;
       }},
      OptionFramesKit::ExitWithoutSaving(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s checked %d\n", code, at, int(checked));
  // Success needs both a completed road and the flag from the history step, and leaving through
  // _Exit skips the destructors of the thread and the other locals.
  std::_Exit(code == 0 && checked ? 0 : 3);
}

}  // namespace

// tp_dialogs' filter dialog on a white document: dragging its slider halfway redraws the
// preview grey, and OK leaves the layer that grey, in one history step.
TEST(PluginFilterDialog, ThePreviewShowsWhatOKAppliesToTheLayer) {
  const TRoot root;
  EXPECT_EXIT(RunFilterDialogRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit checked 1");
}
