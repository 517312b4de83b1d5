/*
 * Exercises the colour picker form through its hex field, its bars and clicks on a document, then
 * the dialog that wraps it. The fixture puts one small document behind the whole screen and
 * replaces the form's pick function, so a test states the picked colour and then simulates the
 * click. Color() is the colour being edited; CurrentColor() changes with SetColor or a pick, but
 * not when a bar is moved. The dialog tests run the form modally and answer it with a key press.
 */
#include "app/services/ColorPickerFormUnit.h"

#include "app/services/Velmira.ColorDialog.h"
#include "document/Core.DocumentData.h"
#include "tests/app/TestApplication.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ColorPicker : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TestApplication();
    Data = std::make_unique<TDocumentData>(QString(), 16, 16, 72, TZTKColorMode::RGB8, false, QString());
    // Every screen point lies over document point (7, 9); the pick function stands for its pixels.
    auto document = std::make_shared<TDataDocument>(1, Data.get());
    document->ConvertHook = [](TPoint, TDocumentConvertOption option) {
      EXPECT_EQ(option, TDocumentConvertOption::ScreenToDocument);
      return TPoint{7, 9};
    };
    Documents->Documents = {document};
    Form = std::make_unique<TColorPickerForm>(Documents, nullptr);
    // The hook reads Picked at the time of the click, so a test can set the colour after the form
    // has been built.
    Form->PickColor = [this](const TDocumentData&, int32_t x, int32_t y, TDocumentColorPickerColor& color) {
      EXPECT_EQ(x, 7);
      EXPECT_EQ(y, 9);
      color = Picked;
      return true;
    };
    Form->move(100, 100);
    Form->show();
  }

  // Imitates a click beyond the form's frame. The step gives the form the pointer's screen
  // position first; the press is then sent straight to the form, with local coordinates that lie
  // outside it, as a captured mouse would deliver it.
  void ClickOutside() {
    const QPoint outside = Form->frameGeometry().bottomRight() + QPoint(50, 50);
    Form->CaptureStep(outside);
    QMouseEvent press(QEvent::MouseButtonPress, Form->mapFromGlobal(outside).toPointF(), QPointF(outside),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &press);
  }

  void TearDown() override {
    // The form goes first because it uses the documents, and the data last because the document
    // holds only a raw pointer to it.
    Form.reset();
    Documents->Documents.clear();
    Data.reset();
    TEngineTest::TearDown();
  }

  std::unique_ptr<TDocumentData> Data;
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::unique_ptr<TColorPickerForm> Form;
  // The colour the pick function answers.
  void Pick(const TColorRGBA8& color) {
    Picked = TDocumentColorPickerColor::Create(TZTKColorMode::RGB8);
    // TColorRGBA8 lists blue first: {30, 20, 10, 255} is red 10, green 20, blue 30.
    Picked.Assign(color);
  }

  TDocumentColorPickerColor Picked;
};

TEST_F(ColorPicker, TypingFFGivesOpaqueRed) {
  Form->HexEdit->clear();
  QTest::keyClicks(Form->HexEdit, QStringLiteral("FF"));
  EXPECT_EQ(Form->Color(), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(Form->Color()), 255);
  EXPECT_EQ(Form->RBar->Value(), 255);
  // The missing pairs count as 0 in the colour, but the text isn't completed to FF0000 while the
  // user is typing.
  EXPECT_EQ(Form->HexEdit->text(), QStringLiteral("FF"));
}

TEST_F(ColorPicker, TheHexFieldTakesOnlyHexadecimalDigits) {
  Form->HexEdit->clear();
  QTest::keyClicks(Form->HexEdit, QStringLiteral("0g0Zff"));
  // The g and the Z are dropped one by one without ending the input, and the case of the accepted
  // letters is kept.
  EXPECT_EQ(Form->HexEdit->text(), QStringLiteral("00ff"));
  // Red 00, green ff, and the missing blue pair counts as 0.
  EXPECT_EQ(Form->Color(), qRgb(0, 255, 0));
}

TEST_F(ColorPicker, SettingTheColorRefreshesEveryControl) {
  Form->SetColor(qRgb(255, 0, 0));
  EXPECT_EQ(Form->HexEdit->text(), QStringLiteral("FF0000"));
  EXPECT_EQ(Form->HBar->Value(), 0);
  // Saturation and value run to 100, unlike the RGB bars, which run to 255.
  EXPECT_EQ(Form->SBar->Value(), 100);
  EXPECT_EQ(Form->VBar->Value(), 100);
  EXPECT_EQ(Form->CurrentColor(), qRgb(255, 0, 0));
}

TEST_F(ColorPicker, AnRgbBarChangesItsChannel) {
  Form->SetColor(qRgb(10, 20, 30));
  Form->GBar->SetValue(200);
  EXPECT_EQ(Form->Color(), qRgb(10, 200, 30));
  EXPECT_EQ(Form->CurrentColor(), qRgb(10, 20, 30));
}

TEST_F(ColorPicker, ALeftClickOutsideTakesTheDocumentsColor) {
  Pick(TColorRGBA8{30, 20, 10, 255});
  ClickOutside();
  EXPECT_EQ(Form->Color(), qRgb(10, 20, 30));
  EXPECT_EQ(Form->CurrentColor(), qRgb(10, 20, 30));
}

TEST_F(ColorPicker, SixteenBitColorsAreNarrowed) {
  Picked = TDocumentColorPickerColor::Create(TZTKColorMode::RGB16);
  // Blue comes first here too, so 32768 is red, and it narrows to 255: full scale is 32768, not
  // 65535. The alpha of 1 would vanish in 8 bits, yet the pixel still counts as not transparent.
  Picked.Assign(TColorRGBA16{0, 0, 32768, 1});
  ClickOutside();
  EXPECT_EQ(Form->Color(), qRgb(255, 0, 0));
}

TEST_F(ColorPicker, ATransparentPixelChangesNothing) {
  Form->SetColor(qRgb(1, 2, 3));
  // Alpha 0 is what rejects the pick, although the hook itself answers true.
  Pick(TColorRGBA8{30, 20, 10, 0});
  ClickOutside();
  EXPECT_EQ(Form->Color(), qRgb(1, 2, 3));
  EXPECT_EQ(Form->CurrentColor(), qRgb(1, 2, 3));
}

TEST_F(ColorPicker, AClickInsideTakesNoColor) {
  Pick(TColorRGBA8{30, 20, 10, 255});
  Form->CaptureStep(Form->frameGeometry().center());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Form->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &press);
  // Black is the form's starting colour, so nothing was taken.
  EXPECT_EQ(Form->Color(), qRgb(0, 0, 0));
}

// The document's own picker reads every visible layer, not only the active one.
TEST_F(ColorPicker, TheDocumentsPickerSeesThroughATransparentActiveLayer) {
  // Puts the real picker in place of the fixture's hook, so the colour now comes from the layers
  // created below.
  Form->PickColor = PickDocumentColor;
  Data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{30, 20, 10}, {});
  Data->Layer().NewPixel(QStringLiteral("Layer"), 16, 16, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100, {},
                         TZTKBlendMode::Blend, false, -1);
  ClickOutside();
  EXPECT_EQ(Form->Color(), qRgb(10, 20, 30));
  Data->Layer().Active()->SetVisible(false);
  // With both layers hidden no pixel is left to read, so the next click must leave the colour
  // alone.
  Data->Layer().GetLayer(0)->SetVisible(false);
  Form->SetColor(qRgb(1, 2, 3));
  ClickOutside();
  EXPECT_EQ(Form->Color(), qRgb(1, 2, 3));
}

struct TDialogCase {
  const char* Name;
  bool Accept;
  bool Confirmed;
  TColorRGB8 After;
};

class ColorDialog : public testing::TestWithParam<TDialogCase> {
protected:
  void SetUp() override { TestApplication(); }
};

TEST_P(ColorDialog, HandsTheColorBackOnlyWhenConfirmed) {
  // The dialog receives two functions, one that creates the form and one that runs it, which lets
  // the test operate the form before and during exec.
  TColorDialog dialog([] { return std::make_unique<TColorPickerForm>(nullptr, nullptr); },
                      [](TColorPickerForm& form) {
                        EXPECT_EQ(form.Label3->text(), QStringLiteral("Foreground"));
                        EXPECT_EQ(form.CurrentColor(), qRgb(10, 20, 30));
                        form.BBar->SetValue(99);
                        // exec blocks until the form closes, so the key press is queued beforehand
                        // and arrives once the modal loop is running.
                        QTimer::singleShot(0, &form, [&form] {
                          QTest::keyClick(&form, GetParam().Accept ? Qt::Key_Return : Qt::Key_Escape);
                        });
                        return form.exec();
                      });
  TColorRGB8 color{30, 20, 10};
  EXPECT_EQ(dialog.Show(QStringLiteral("Foreground"), color), GetParam().Confirmed);
  EXPECT_EQ(color, GetParam().After);
}

// The blue bar was moved to 99, and blue is the first member: confirming turns {30, 20, 10} into
// {99, 20, 10}, cancelling leaves it as it was.
INSTANTIATE_TEST_SUITE_P(Cases, ColorDialog,
                         testing::Values(TDialogCase{"OK", true, true, TColorRGB8{99, 20, 10}},
                                         TDialogCase{"Cancel", false, false, TColorRGB8{30, 20, 10}}),
                         [](const testing::TestParamInfo<TDialogCase>& info) { return std::string(info.param.Name); });

} // namespace
