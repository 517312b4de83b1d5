// The frame's status bar: the zoom field with its key filter and validation, the widths at
// which its parts show, the information line and the shared content menu.

#include "ui/mainwindow/DocumentFrameUnit.StatusBar.h"

#include "tests/ui/mainwindow/DocumentFrameUnit.TestKit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

class DocumentFrameStatusBar : public DocumentFrameTest {
protected:
  // The frame hands out its status bar by a more general type. The unchecked cast holds because
  // NewStatusBar in the kit builds the bar of every frame made by NewFrame as a
  // TDocumentFrameStatusBar.
  TDocumentFrameStatusBar& Bar(TDocumentFrame& frame) { return static_cast<TDocumentFrameStatusBar&>(frame.StatusBar()); }
  // setText sends no key events, so text that the key filter would drop still reaches the
  // validation. The signal is emitted by hand in place of the Enter key or a loss of focus.
  void Confirm(TDocumentFrame& frame, const QString& text) {
    Bar(frame).Edit().setText(text);
    emit Bar(frame).Edit().editingFinished();
  }
  // One static menu serves all bars, so the click on this frame's button comes first and ties the
  // menu to this bar. The menu is hidden again before the item is triggered. The enum value is
  // used as the item's position, so the two orders have to match.
  void Choose(TDocumentFrame& frame, TTextContent content) {
    Bar(frame).MenuButton().click();
    QMenu& menu = TDocumentFrameStatusBar::ContentMenu();
    menu.hide();
    menu.actions().at(int(content))->trigger();
  }
};

}  // namespace

TEST_F(DocumentFrameStatusBar, TypedZoomGoesThroughTheZoomTool) {
  TDocumentFrame& frame = NewFrame(400, 300);
  frame.StatusBar().UpdateZoom();
  EXPECT_EQ(Bar(frame).Edit().text(), QStringLiteral("100%"));
  Confirm(frame, QStringLiteral("150%"));
  EXPECT_EQ(frame.GetScale(), 1.5f);
  EXPECT_EQ(Bar(frame).Edit().text(), QStringLiteral("150%"));
  // The percent sign may be left out when typing; the field puts it back once the zoom is applied,
  // and 78.4 / 100 gives 0.784.
  Confirm(frame, QStringLiteral("78.4"));
  EXPECT_FLOAT_EQ(frame.GetScale(), 0.784f);
  EXPECT_EQ(Bar(frame).Edit().text(), QStringLiteral("78.4%"));
}

TEST_F(DocumentFrameStatusBar, BadZoomTextsFallBackToTheCurrentZoom) {
  struct TCase {
    QString Text;
    float Scale;
    QString Shown;
  };
  // Two kinds of bad input: text that is no plain number in the current locale keeps the scale of
  // 1.0, while a number outside the range is accepted and clamped, so 0 becomes 6.25% and 999999
  // becomes 3200%.
  const TCase cases[] = {
      {QString(), 1.0f, QStringLiteral("100%")},         {QStringLiteral("%"), 1.0f, QStringLiteral("100%")},
      {QStringLiteral("1e9"), 1.0f, QStringLiteral("100%")}, {QStringLiteral("-5"), 1.0f, QStringLiteral("100%")},
      {QStringLiteral("1,5"), 1.0f, QStringLiteral("100%")}, {QStringLiteral("0"), 0.0625f, QStringLiteral("6.25%")},
      {QStringLiteral("999999"), 32.0f, QStringLiteral("3200%")},
  };
  for (const TCase& c : cases) {
    // A new frame for each case starts at 100 % again and becomes the active document, the one the
    // zoom tool changes.
    TDocumentFrame& frame = NewFrame(400, 300);
    frame.StatusBar().UpdateZoom();
    Confirm(frame, c.Text);
    EXPECT_EQ(frame.GetScale(), c.Scale) << c.Text.toStdString();
    EXPECT_EQ(Bar(frame).Edit().text(), c.Shown) << c.Text.toStdString();
  }
}

TEST_F(DocumentFrameStatusBar, TheKeyFilterDropsLettersAndSignsButKeepsTheDecimalSeparator) {
  TDocumentFrame& frame = NewFrame(400, 300);
  QLineEdit& edit = Bar(frame).Edit();
  edit.clear();
  // Under the default locale of the test run the separator is the point, so the comma is dropped
  // with the letters and the minus sign, leaving 1, 2, the point, 5 and the percent sign.
  QTest::keyClicks(&edit, QStringLiteral("1a2-e,.5%"));
  EXPECT_EQ(edit.text(), QStringLiteral("12.5%"));

  // The bar already exists when the default locale changes, so the filter has to look up the
  // separator as keys arrive and not once at construction. Now the point is dropped and the comma
  // stays.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  edit.clear();
  QTest::keyClicks(&edit, QStringLiteral("12.,5"));
  EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
  emit edit.editingFinished();
  // The default locale is shared by the whole process and has to be put back for later tests, but
  // not before editingFinished: under the C locale "12,5" would be rejected, and the scale would
  // not become 0.125.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(frame.GetScale(), 0.125f);
}

TEST_F(DocumentFrameStatusBar, ABusyToolKeepsTheZoom) {
  TDocumentFrame& frame = NewFrame(400, 300);
  frame.StatusBar().UpdateZoom();
  ToolsHelper->Busy = true;
  // The refused zoom also resets the field, so it does not go on showing 150% for a document that
  // is still at 100 %.
  Confirm(frame, QStringLiteral("150%"));
  EXPECT_EQ(frame.GetScale(), 1.0f);
  EXPECT_EQ(Bar(frame).Edit().text(), QStringLiteral("100%"));
  // Busy stays true; the exception for the zoom tool's name alone lets the same text through.
  ToolsHelper->AllowedWhileBusy.insert(TBestToolName::Zoom);
  Confirm(frame, QStringLiteral("150%"));
  EXPECT_EQ(frame.GetScale(), 1.5f);
}

TEST_F(DocumentFrameStatusBar, TheViewerWidthDecidesWhatShows) {
  struct TCase {
    int Width;
    bool Edit, Label, Button;
    int32_t Slot;
  };
  TDocumentFrame& frame = NewFrame(400, 300);
  TDocumentFrameStatusBar& bar = Bar(frame);
  // The slot is the room the scroll bars leave for the status bar. It grows with the parts that
  // show: none at 200, 45 for the zoom field alone at 300, and 250 for the field, label and button
  // at 600.
  for (const TCase& c : {TCase{200, false, false, false, 0}, TCase{300, true, false, false, 45},
                         TCase{600, true, true, true, 250}}) {
    frame.resize(c.Width, 300);
    // The resize has to be worked through before the viewer's width and the parts' visibility are
    // read.
    QCoreApplication::processEvents();
    ASSERT_EQ(frame.DocumentViewer().width(), c.Width);
    EXPECT_EQ(bar.Edit().isVisibleTo(&bar.Background()), c.Edit) << c.Width;
    EXPECT_EQ(frame.DocumentViewer().ScrollBars().StatusBarSize(), c.Slot) << c.Width;
    // Where the zoom field is hidden the slot is 0, so the state of the label and button makes no
    // difference and is not checked.
    if (c.Edit) {
      EXPECT_EQ(bar.Label().isVisibleTo(&bar.Background()), c.Label) << c.Width;
      EXPECT_EQ(bar.MenuButton().isVisibleTo(&bar.Background()), c.Button) << c.Width;
    }
  }
}

TEST_F(DocumentFrameStatusBar, InformationLines) {
  TDocumentFrame& frame = NewFrame(2000, 1000);
  // Adds the one layer that the layer count and the second size figure rest on.
  frame.Data()->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  TDocumentFrameStatusBar& bar = Bar(frame);
  struct TCase {
    TTextContent Content;
    QString Text;
  };
  // The background layer holds three bytes a pixel, as the flattened document does.
  EXPECT_EQ(TDocumentFrameStatusBar::GetLayerMemorySize(frame.Data()->Data()), 6000000);
  // 2000 * 1000 * 3 = 6000000 bytes, and divided by 1024 * 1024 that is 5.72 MB, for the flattened
  // document and for its layer alike.
  for (const TCase& c : {TCase{TTextContent::FileSizes, QStringLiteral("Doc: 5.72 MB/5.72 MB")},
                         TCase{TTextContent::DocumentSizes, QStringLiteral("2000 pixels x 1000 pixels, Res. 72 dpi")},
                         TCase{TTextContent::LayerCount, QStringLiteral("Layers: 1")},
                         TCase{TTextContent::CurrentTool, QStringLiteral("Brush")}}) {
    Choose(frame, c.Content);
    EXPECT_EQ(bar.Label().text(), c.Text);
  }
  Choose(frame, TTextContent::MemoryUsage);
  // The memory in use differs from run to run, so just the fixed start of the line is compared.
  EXPECT_TRUE(bar.Label().text().startsWith(QStringLiteral("Memory: "))) << bar.Label().text().toStdString();
  // The last choice is static and outlives this test; CurrentTool is put back because other tests
  // expect new bars to start with it.
  Choose(frame, TTextContent::CurrentTool);
}

TEST_F(DocumentFrameStatusBar, MemorySizesCountInSixtyFourBits) {
  TDocumentData large(QStringLiteral("large.vmd"), 25000, 25000, 72, TZTKColorMode::RGB16, false, QString());
  // Sixteen bits in three channels make six bytes a pixel, so the size is 3750000000, above the
  // 32-bit limit of 2147483647. The cast stands on the first factor so that the whole product is
  // computed in 64 bits.
  EXPECT_EQ(TDocumentFrameStatusBar::GetDocumentMemorySize(large.Data()), int64_t(25000) * 25000 * 6);
  TDocumentData small(QStringLiteral("small.vmd"), 2000, 1000, 72, TZTKColorMode::RGB8, false, QString());
  EXPECT_EQ(TDocumentFrameStatusBar::GetDocumentMemorySize(small.Data()), 6000000);
}

TEST_F(DocumentFrameStatusBar, AChoiceIsRememberedForNewBarsOnly) {
  TDocumentFrame& first = NewFrame(100, 100);
  TDocumentFrame& second = NewFrame(100, 100);
  // The second bar exists already and keeps its content; the third is made after the choice and
  // starts from the remembered value.
  Choose(first, TTextContent::MemoryUsage);
  EXPECT_EQ(Bar(first).Content(), TTextContent::MemoryUsage);
  EXPECT_EQ(Bar(second).Content(), TTextContent::CurrentTool);
  TDocumentFrame& third = NewFrame(100, 100);
  EXPECT_EQ(Bar(third).Content(), TTextContent::MemoryUsage);

  // The click brings the shared menu up to date for the first bar, so the tick has to stand at
  // index 3, that bar's content, and not at index 2, the content of the second bar.
  Bar(first).MenuButton().click();
  const QList<QAction*> items = TDocumentFrameStatusBar::ContentMenu().actions();
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items[3]->objectName(), QStringLiteral("MenuStatusBarContent3"));
  EXPECT_EQ(items[3]->text(), QStringLiteral("Memory Usage"));
  EXPECT_TRUE(items[3]->isChecked());
  EXPECT_FALSE(items[2]->isChecked());
  TDocumentFrameStatusBar::ContentMenu().hide();
  // Puts the static choice back for the tests that follow, and checks that choosing writes it.
  Choose(first, TTextContent::CurrentTool);
  EXPECT_EQ(TDocumentFrameStatusBar::LastContent(), TTextContent::CurrentTool);
}
