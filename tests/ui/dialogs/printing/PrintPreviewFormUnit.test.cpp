/*
 * Checks the print preview window and its page picture with a 300 x 200 document at 300 ppi and
 * fixed page sizes. The tests prepare the document's print settings where they need to, build a
 * TPrintPreviewForm, work its child controls by object name and read the outcome from the form's
 * Settings and Picture. The form edits settings of its own, so the document's are compared only
 * after Execute has returned. Positions pass through two conversions: device pixels are cut to
 * whole millimetres, and the edits show pixels calculated back from those.
 */
#include "ui/dialogs/printing/PrintPreviewFormUnit.h"

#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.PagePreview.h"

#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using O = TDocumentDataPrintSettingsOption;

// 210 mm and 297 mm at 600 dpi are about 4960.6 and 7015.7 pixels. The positions, scales and pixel
// colours expected below are calculated from this page, so a change here means recalculating them.
constexpr TPrintPage PreviewA4{4960, 7016, 600, 600, false};

// A colour dialog that answers with a fixed colour, or declines.
class TAnsweringColorDialog : public IColorDialog {
public:
  // Keeps the incoming colour in Shown before the answer can overwrite it. When declined, the
  // caller's colour stays as it came in, and the caption is recorded either way.
  bool Show(const QString& caption, TColorRGB8& color, TColorDialogOptions) override {
    Caption = caption;
    Shown = color;
    if (Accept) color = Answer;
    return Accept;
  }
  bool Accept = true;
  TColorRGB8 Answer{0, 255, 0};
  TColorRGB8 Shown{};
  QString Caption;
};

class PrintPreview : public TEngineTest {
protected:
  // The document is made after the base set-up and released in TearDown before the base tear-down,
  // so it exists only while the engine fixture is up.
  void SetUp() override {
    TEngineTest::SetUp();
    Data = std::make_unique<TDocumentData>(QStringLiteral("picture.vmd"), 300, 200, 300, TZTKColorMode::RGB8, false,
                                           QString());
    // The colour's components run blue, green, red: {0, 0, 255} gives a red background, which the
    // tests read back as 0xFFFF0000 wherever the image covers the page.
    Data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{0, 0, 255}, TLayerColor::Default());
  }
  void TearDown() override {
    Data.reset();
    TEngineTest::TearDown();
  }
  // Runs the window, doing what act does once it is up.
  TPrintPreviewResult Run(TPrintPreviewForm& form, const std::function<void()>& act) {
    // Execute blocks until the window closes, so the action has to be queued first; the zero timer
    // fires once the event loop inside Execute runs. An action that leaves the window open would
    // hang the test.
    QTimer::singleShot(0, &form, act);
    return form.Execute();
  }
  template <class T>
  static T* Child(TPrintPreviewForm& form, const char* name) {
    // The search goes through all descendants and needs both the object name and the type to
    // match; otherwise the result is null.
    return form.findChild<T*>(QLatin1String(name));
  }
  std::unique_ptr<TDocumentData> Data;
};

TEST_F(PrintPreview, PictureKeepsThePageAspectWithin280Pixels) {
  // The longer side becomes 280 and the other is cut, not rounded: 4960 x 280 / 7016 = 197.9 gives
  // 197.
  EXPECT_EQ(TPagePreview::PictureSize(PreviewA4), QSize(197, 280));
  EXPECT_EQ(TPagePreview::PictureSize({7016, 4960, 600, 600, true}), QSize(280, 197));
  EXPECT_TRUE(TPagePreview::PictureSize({0, 0, 600, 600, false}).isEmpty());
  TDocumentDataPrintSettings settings;
  settings.SetDefaults();
  const QImage picture = TPagePreview::Initialize(*Data, settings, PreviewA4);
  ASSERT_EQ(picture.size(), QSize(197, 280));
  // The fitted image spans the width, centred: rows 1855 to 5161 of 7016.
  EXPECT_EQ(picture.pixel(98, 140), 0xFFFF0000u);
  // The image begins at row 1855 x 280 / 7016 = 74 of the picture, so row 20 is bare paper.
  EXPECT_EQ(picture.pixel(98, 20), 0xFFFFFFFFu);
  settings.SetOptions({O::Center, O::FitToPaper, O::Negative});
  const QImage negative = TPagePreview::Initialize(*Data, settings, PreviewA4);
  // The negative inverts the paper as well as the image: white turns black and red turns cyan.
  EXPECT_EQ(negative.pixel(98, 20), 0xFF000000u);
  EXPECT_EQ(negative.pixel(98, 140), 0xFF00FFFFu);
}

TEST_F(PrintPreview, DefaultsCheckCentreAndFit) {
  // The document's print settings are untouched here, so the checked boxes come from the form's
  // own defaults.
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  EXPECT_TRUE(Child<QCheckBox>(form, "CenterDocumentBox")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(form, "ScaleToPaperBox")->isChecked());
  EXPECT_FALSE(Child<QSpinBox>(form, "ScaleEdit")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>(form, "PrintBtn")->isEnabled());
}

TEST_F(PrintPreview, FitOffRestoresTheFormerScale) {
  TDocumentDataPrintSettings& settings = Data->PrintSettings();
  settings.SetDefaults();
  // Scale without FitToPaper has to be set before the form is built, since the form reads the
  // settings when it is constructed.
  settings.SetOptions({O::Scale});
  settings.SetScale(40);
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  auto* fit = Child<QCheckBox>(form, "ScaleToPaperBox");
  EXPECT_FALSE(fit->isChecked());
  fit->setChecked(true);
  EXPECT_TRUE(form.Settings().Options().Contains(O::FitToPaper));
  EXPECT_FALSE(form.Settings().Options().Contains(O::Scale));
  fit->setChecked(false);
  EXPECT_TRUE(form.Settings().Options().Contains(O::Scale));
  // Fitting would need 826 %, so finding 40 again shows that the form remembered the earlier scale
  // instead of keeping the fitted one.
  EXPECT_EQ(form.Settings().Scale(), 40);
  EXPECT_EQ(Child<QSpinBox>(form, "ScaleEdit")->value(), 40);
}

TEST_F(PrintPreview, DoneKeepsCancelAndEscapeLeave) {
  struct TCase {
    const char* Name;
    // Each way of leaving acts on the open form. Kept says whether the document must hold the
    // form's settings afterwards.
    std::function<void(TPrintPreviewForm&)> Close;
    TPrintPreviewResult Result;
    bool Kept;
  };
  const TCase cases[] = {
      {"print", [](TPrintPreviewForm& f) { Child<QPushButton>(f, "PrintBtn")->click(); }, TPrintPreviewResult::Print,
       true},
      {"done", [](TPrintPreviewForm& f) { Child<QPushButton>(f, "DoneBtn")->click(); }, TPrintPreviewResult::Done, true},
      {"cancel", [](TPrintPreviewForm& f) { Child<QPushButton>(f, "CancelBtn")->click(); },
       TPrintPreviewResult::Cancel, false},
      {"escape", [](TPrintPreviewForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }, TPrintPreviewResult::Cancel, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Default-constructed settings are not Valid. Resetting them for each case keeps a stored
    // result of one case from passing for that of the next.
    Data->PrintSettings() = TDocumentDataPrintSettings();
    TPrintPreviewForm form(*Data, PreviewA4, nullptr);
    const TPrintPreviewResult result = Run(form, [&] {
      // The changed option makes the two outcomes differ: it reaches the document after Print and
      // Done, and is lost after Cancel and Escape.
      Child<QCheckBox>(form, "CutMarksBox")->setChecked(true);
      c.Close(form);
    });
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(Data->PrintSettings().Valid(), c.Kept);
    EXPECT_EQ(Data->PrintSettings().Options().Contains(O::CutMarks), c.Kept);
  }
}

TEST_F(PrintPreview, AnEmptyPageDisablesPrint) {
  // A page without width and height gives no picture to draw and nothing to print on, but the form
  // must still open.
  TPrintPreviewForm form(*Data, {0, 0, 600, 600, false}, nullptr);
  EXPECT_FALSE(Child<QPushButton>(form, "PrintBtn")->isEnabled());
  EXPECT_TRUE(form.Picture().isNull());
}

TEST_F(PrintPreview, DefaultsShowTheCentredPositionAndFittedSize) {
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  // 300 x 200 at 300 ppi fitted to the width of 4960 x 7016 at 600 dpi: corner (0, 1855).
  EXPECT_EQ(form.Settings().Position(), (TPoint{0, 78}));
  EXPECT_EQ(Child<QDoubleSpinBox>(form, "LeftEdit")->value(), 0);
  // The corner at 1855 pixels is 78.5 mm and is stored as 78, which is 1842.5 pixels and is shown
  // as 1843. The edit therefore shows the stored position, not the exact one.
  EXPECT_EQ(Child<QDoubleSpinBox>(form, "TopEdit")->value(), 1843);
  EXPECT_FALSE(Child<QDoubleSpinBox>(form, "LeftEdit")->isEnabled());
  EXPECT_FALSE(Child<QDoubleSpinBox>(form, "WidthEdit")->isEnabled());
  // The fitted scale: 4960 of the 600 pixels the document covers unscaled.
  EXPECT_EQ(form.Settings().Scale(), 826);
  EXPECT_EQ(Child<QSpinBox>(form, "ScaleEdit")->value(), 826);
  // The size is that of the document scaled by the whole percentage: 300 x 8.26 = 2478. It counts
  // pixels at the document's 300 ppi, not device pixels.
  EXPECT_EQ(Child<QDoubleSpinBox>(form, "WidthEdit")->value(), 2478);
  EXPECT_EQ(Child<QComboBox>(form, "LeftUnitBox")->currentText(), QStringLiteral("pixels"));
  EXPECT_EQ(Child<QComboBox>(form, "WidthUnitBox")->count(), 4);
  const auto* preview = Child<TOVTPreviewPanel>(form, "Preview");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->OnGetSourceSize(), QSize(197, 280));
}

TEST_F(PrintPreview, TypedPositionIsStoredInWholeMillimetres) {
  TDocumentDataPrintSettings& settings = Data->PrintSettings();
  settings.SetDefaults();
  settings.SetOptions({O::Scale});
  settings.SetScale(100);
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  auto* left = Child<QDoubleSpinBox>(form, "LeftEdit");
  auto* top = Child<QDoubleSpinBox>(form, "TopEdit");
  ASSERT_TRUE(left->isEnabled());
  // 1000 device pixels at 600 dpi are 42.33 mm, stored as 42, shown again as 992 pixels.
  left->setValue(1000);
  EXPECT_EQ(form.Settings().Position().X, 42);
  top->setValue(-300);
  // Minus 300 pixels are -12.7 mm, cut towards zero to -12.
  EXPECT_EQ(form.Settings().Position().Y, -12);
  auto* unit = Child<QComboBox>(form, "TopUnitBox");
  unit->setCurrentIndex(3);
  // The two position edits share one unit, so choosing it in either box moves the other along.
  EXPECT_EQ(Child<QComboBox>(form, "LeftUnitBox")->currentIndex(), 3);
  // Index 3 is millimetres. The value comes from the 992 whole pixels shown before, 992 / 600 x
  // 25.4 = 41.99, and not from the stored 42.
  EXPECT_NEAR(left->value(), 41.9945, 1e-3);
  unit->setCurrentIndex(0);
  EXPECT_EQ(left->value(), 992);
  // The picture follows: the image's left edge at 992 x 280 / 7016 = 39.6.
  const QImage& picture = form.Picture();
  // Row 2 crosses the image although its top is negative: -12 mm are -283 pixels, and 400 pixels
  // of height end at 117, row 4.7 of the picture.
  EXPECT_EQ(picture.pixel(38, 2), 0xFFFFFFFFu);
  EXPECT_EQ(picture.pixel(41, 2), 0xFFFF0000u);
  // Centring takes the position over and disables the edits.
  Child<QCheckBox>(form, "CenterDocumentBox")->setChecked(true);
  EXPECT_FALSE(left->isEnabled());
  // At 100 % the image covers 600 x 400 device pixels. The margins (4960 - 600) / 2 = 2180 and
  // (7016 - 400) / 2 = 3308 are 92.3 and 140.04 mm, cut to 92 and 140.
  EXPECT_EQ(form.Settings().Position(), (TPoint{92, 140}));
  // Disabling a spin box does not stop setValue from changing it and emitting its signal, so the
  // form itself has to ignore the edit while centring is on.
  left->setValue(5);
  EXPECT_EQ(form.Settings().Position().X, 92);
}

// Drags on the label with the left button from x = 10 by dx pixels.
void ScrubLabel(TOVTLabel& label, int dx) {
  const auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF at(x, 5);
    QMouseEvent event(type, at, label.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
  };
  send(QEvent::MouseButtonPress, 10, Qt::LeftButton, Qt::LeftButton);
  // A move event names no button of its own; the held left button shows only in the button state,
  // as Qt reports a real drag.
  send(QEvent::MouseMove, 10 + dx, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, 10 + dx, Qt::LeftButton, Qt::NoButton);
}

TOVTLabel* LabelOf(TPrintPreviewForm& form, const QString& text) {
  // The whole text has to match, colon and translation marks included. The first match wins and
  // null means that there is none.
  for (TOVTLabel* label : form.findChildren<TOVTLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

TEST_F(PrintPreview, DraggingOnALabelChangesItsEdit) {
  TDocumentDataPrintSettings& settings = Data->PrintSettings();
  settings.SetDefaults();
  settings.SetOptions({O::Scale});
  settings.SetScale(100);
  settings.SetPosition({0, 0});
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  TOVTLabel* leftLabel = LabelOf(form, QStringLiteral("Left:"));
  TOVTLabel* scaleLabel = LabelOf(form, QStringLiteral("Scale:"));
  ASSERT_NE(leftLabel, nullptr);
  ASSERT_NE(scaleLabel, nullptr);
  auto* left = Child<QDoubleSpinBox>(form, "LeftEdit");
  EXPECT_EQ(leftLabel->ScrubControl(), left);
  ASSERT_TRUE(leftLabel->CanScrub());
  // 120 device pixels at 600 dpi: 5.08 mm, stored as 5.
  ScrubLabel(*leftLabel, 120);
  EXPECT_EQ(form.Settings().Position().X, 5);
  // Each pixel dragged is one step of the edit: 100 % plus 30 is 130 %, and the width follows to
  // 300 x 1.3 = 390.
  ScrubLabel(*scaleLabel, 30);
  EXPECT_EQ(form.Settings().Scale(), 130);
  EXPECT_EQ(Child<QDoubleSpinBox>(form, "WidthEdit")->value(), 390);
  // Dragging far past the lower end stops at the limit and does not wrap or go negative.
  ScrubLabel(*scaleLabel, -500);
  EXPECT_EQ(form.Settings().Scale(), PrintScaleMin);
  // A disabled edit stays as it is: centring owns the position.
  Child<QCheckBox>(form, "CenterDocumentBox")->setChecked(true);
  const double centred = left->value();
  ScrubLabel(*leftLabel, 50);
  EXPECT_EQ(left->value(), centred);
}

// Marks every text with the context it was asked in.
class TContextLocalization : public TStandInLocalization {
public:
  // A text asked for in another context comes back without brackets, so a wrong context fails the
  // comparison just as an untranslated text does.
  QString Translate(const QString& input, uint32_t source) const override {
    return source == SuperFastHash(QStringLiteral("PrintPreviewForm")) ? QStringLiteral("[%1]").arg(input) : input;
  }
};

TEST_F(PrintPreview, TextsAreTranslatedInTheWindowsContext) {
  auto colors = std::make_shared<TAnsweringColorDialog>();
  // Declining is enough here, as the dialog records its caption before it answers.
  colors->Accept = false;
  TPrintPreviewForm form(*Data, PreviewA4, nullptr, nullptr, colors, std::make_shared<TContextLocalization>());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("[Print]"));
  EXPECT_EQ(Child<QCheckBox>(form, "CenterDocumentBox")->text(), QStringLiteral("[Center document]"));
  EXPECT_EQ(Child<QCheckBox>(form, "CutMarksBox")->text(), QStringLiteral("[Corner crop marks]"));
  EXPECT_EQ(Child<QPushButton>(form, "PageSetupBtn")->text(), QStringLiteral("[Page setup...]"));
  EXPECT_EQ(Child<QGroupBox>(form, "GroupBox2")->title(), QStringLiteral("[Scaled print size]"));
  EXPECT_NE(LabelOf(form, QStringLiteral("[Top:]")), nullptr);
  EXPECT_EQ(Child<QComboBox>(form, "TopUnitBox")->itemText(0), QStringLiteral("[pixels]"));
  Child<QPushButton>(form, "BackgroundBtn")->click();
  EXPECT_EQ(colors->Caption, QStringLiteral("[Select background color:]"));
}

TEST_F(PrintPreview, SizeEditsSetTheScaleAtTheDocumentResolution) {
  TDocumentDataPrintSettings& settings = Data->PrintSettings();
  settings.SetDefaults();
  settings.SetOptions({O::Scale, O::Center});
  settings.SetScale(100);
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  auto* width = Child<QDoubleSpinBox>(form, "WidthEdit");
  auto* height = Child<QDoubleSpinBox>(form, "HeightEdit");
  EXPECT_EQ(width->value(), 300);
  EXPECT_EQ(height->value(), 200);
  Child<QSpinBox>(form, "ScaleEdit")->setValue(250);
  EXPECT_EQ(form.Settings().Scale(), 250);
  EXPECT_EQ(width->value(), 750);
  EXPECT_EQ(height->value(), 500);
  // Two inches at 300 ppi are 600 pixels: 200 %.
  Child<QComboBox>(form, "HeightUnitBox")->setCurrentIndex(1);
  // Width and height share their unit just as the two position edits do.
  EXPECT_EQ(Child<QComboBox>(form, "WidthUnitBox")->currentIndex(), 1);
  EXPECT_NEAR(width->value(), 2.5, 1e-4);
  width->setValue(2.0);
  EXPECT_EQ(form.Settings().Scale(), 200);
  EXPECT_EQ(Child<QSpinBox>(form, "ScaleEdit")->value(), 200);
  // Centred again for the new size: (4960 - 1200) / 2 = 1880 pixels, 79 mm.
  EXPECT_EQ(form.Settings().Position().X, 79);
  // 100 inches at 300 ppi are 30000 pixels, 15000 % of the height of 200, so the scale is held at
  // its maximum.
  height->setValue(100.0);
  EXPECT_EQ(form.Settings().Scale(), PrintScaleMax);
}

TEST_F(PrintPreview, MoreOptionsShowTheOutputGroup) {
  TPrintPreviewForm form(*Data, PreviewA4, nullptr);
  // isVisible is true only when every parent is shown as well, so the window has to be up before
  // the group can be tested.
  form.show();
  auto* output = Child<QGroupBox>(form, "GroupBox3");
  EXPECT_EQ(form.size(), QSize(760, 333));
  EXPECT_FALSE(output->isVisible());
  Child<QCheckBox>(form, "MoreOptionsBox")->setChecked(true);
  EXPECT_EQ(form.size(), QSize(760, 423));
  EXPECT_TRUE(output->isVisible());
  Child<QCheckBox>(form, "MoreOptionsBox")->setChecked(false);
  EXPECT_EQ(form.size(), QSize(760, 333));
  // Without a colour dialog there is no way to choose a background.
  EXPECT_FALSE(Child<QPushButton>(form, "BackgroundBtn")->isEnabled());
}

TEST_F(PrintPreview, BackgroundComesFromTheColourDialog) {
  auto dialog = std::make_shared<TAnsweringColorDialog>();
  TPrintPreviewForm form(*Data, PreviewA4, nullptr, nullptr, dialog);
  auto* button = Child<QPushButton>(form, "BackgroundBtn");
  ASSERT_TRUE(button->isEnabled());
  dialog->Accept = false;
  button->click();
  EXPECT_EQ(dialog->Caption, QStringLiteral("Select background color:"));
  // The pixel lies above the fitted image, so it shows the background alone. It stays white
  // because a declined dialog changes nothing.
  EXPECT_EQ(form.Picture().pixel(98, 20), 0xFFFFFFFFu);
  dialog->Accept = true;
  button->click();
  EXPECT_EQ(form.Settings().Background(), (TColorRGB8{0, 255, 0}));
  EXPECT_EQ(form.Picture().pixel(98, 20), 0xFF00FF00u);
  // The chosen colour is in the form's settings only until the window is closed with Done.
  const TPrintPreviewResult result = Run(form, [&] { Child<QPushButton>(form, "DoneBtn")->click(); });
  EXPECT_EQ(result, TPrintPreviewResult::Done);
  EXPECT_EQ(Data->PrintSettings().Background(), (TColorRGB8{0, 255, 0}));
}

} // namespace
