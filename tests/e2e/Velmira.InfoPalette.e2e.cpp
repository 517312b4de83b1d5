// The info palette in the real window: the pointer moving over a two-layer document shows its
// position and the composited colour there, and the position follows a change of unit made in the
// palette's options.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/palettes/InfoFrameUnit.h"

#include <QAction>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Moves the pointer over a document and compares the info palette's labels with the pixel beneath
// it, first in pixels and then in inches. The steps share shownAt: MoveOver takes the wanted
// document point and writes back the pixel really hit, which the conditions then expect.
// InfoPalette gives null while there is no main window or palette; the steps after Window > Info
// use it untested because that step waits until it is visible.
TInfoFrame* InfoPalette() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TInfoFrame*>() : nullptr;
}

// Moves the pointer over the viewer near the document point, as a person's mouse does; point
// becomes the document pixel under the pointer.
void MoveOver(TPoint& point) {
  TDocumentFrame* frame = OnlyFrame();
  QWidget& viewer = frame->DocumentViewer();
  const TPoint at = frame->Convert(point, TDocumentConvertOption::DocumentToViewport);
  // Converted back because a viewport pixel need not match the document point asked for when the
  // view is scaled; the palette can only be expected to show the pixel under the pointer.
  point = frame->Convert(at, TDocumentConvertOption::ViewportToDocument);
  QTimer::singleShot(0, &viewer, [&viewer, at] {
    const QPoint p(at.X, at.Y);
    // No button is down, so the viewer gets a plain hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&viewer, &move);
  });
}

[[noreturn]] void RunInfoPaletteRoad(const TRoot& root) {
  root.Apply();
  TPoint shownAt{};
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"a red layer over the white background",
       [] {
         TDocumentData& data = *OnlyFrame()->Data();
         // The colour's bytes run blue, green, red, alpha: {0, 0, 255, 255} is the opaque red that
         // the palette must show as 255, 0, 0.
         data.Layer().NewPixel(QStringLiteral("Red"), 400, 300, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 255, 255}, 100,
                               TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
         // The layer was put straight into the document's data, so the frame is told to rebuild
         // its picture here.
         OnlyFrame()->Update(WholeDocumentArea, TDocumentUpdateOption::Rebuild);
       },
       [] { return OnlyFrame()->Data()->Layer().Count() == 2; }},
      {"Window > Info", [] { Click("MenuWindowPaletteinfo"); },
       [] { return InfoPalette() && InfoPalette()->isVisible(); }},
      {"the pointer over the red layer",
       [&] {
         shownAt = {144, 72};
         MoveOver(shownAt);
       },
       [&] {
         TInfoFrame* info = InfoPalette();
         return info->Shown("PositionLabel2") == QString::number(shownAt.X) &&
                info->Shown("PositionLabel4") == QString::number(shownAt.Y) &&
                info->Shown("ColorLabel2") == u"255" && info->Shown("ColorLabel4") == u"0" &&
                info->Shown("ColorLabel6") == u"0";
       },
       [&] { MoveOver(shownAt); }},
      {"the pointer over the background",
       [&] {
         // Lies outside the 400 x 300 red layer, so the white background shows through.
         shownAt = {720, 540};
         MoveOver(shownAt);
       },
       [&] {
         TInfoFrame* info = InfoPalette();
         // The second colour value tells the two places apart: 0 over the red layer, 255 over
         // white.
         return info->Shown("PositionLabel2") == QString::number(shownAt.X) && info->Shown("ColorLabel4") == u"255";
       },
       [&] { MoveOver(shownAt); }},
      {"the palette's options: inches",
       [] { QTimer::singleShot(0, InfoPalette(), [] { InfoPalette()->MenuFrameOptions()->trigger(); }); },
       [] {
         // The options form is modal, so it is answered here in the condition while the posted
         // menu action waits for it to close.
         QWidget* modal = ModalWindow();
         if (!modal || modal->objectName() != QLatin1String("InfoFrameOptionsForm"))
           return false;
         modal->findChild<TOVTComboBox*>(QStringLiteral("DisplayUnitBox"))->setCurrentIndex(2);
         modal->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
         return true;
       }},
      {"the position in inches",
       [&] { MoveOver(shownAt); },
       [&] {
         TInfoFrame* info = InfoPalette();
         // Two decimals with trailing zeros, and a bare point, cut off: 720 pixels give 10.00 and
         // then 10, 540 give 7.50 and then 7.5.
         const auto inches = [](int32_t pixels) { return QLocale().toString(pixels / 72.0, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); };
         return Unlocked() && info->Shown("PositionLabel2") == inches(shownAt.X) &&
                info->Shown("PositionLabel4") == inches(shownAt.Y) && info->Shown("SizeLabel2") == u"26.67";
       },
       [&] { MoveOver(shownAt); }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

} // namespace

TEST(InfoPalette, ThePointersPlaceAndColourShowAndFollowTheUnit) {
  const TSharedRoot shared("VELMIRA_E2E_INFO_PALETTE_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunInfoPaletteRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
