/*
 * Checks the button bar's fixed size and identity, the command behind each of its eight buttons,
 * and its behaviour when commands are missing or the palette is blocked. The fixture builds the
 * frame from the container of Services, whose fake menu commands log in Executed what the buttons
 * run. A test that changes which commands are registered builds a new frame afterwards. Blocking
 * goes through a separate object that is never handed the frame and names it by its id.
 */
#include "ui/palettes/ButtonsFrameUnit.h"

#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ButtonsFrame : public testing::Test {
protected:
  // Declared before the frame, which is built from its container and so is destroyed first.
  TPaletteServices Services;
  std::unique_ptr<TButtonsFrame> Frame = std::make_unique<TButtonsFrame>(Services.Container);
};

TEST_F(ButtonsFrame, IsAFixedPropertyBarCalledButtonBar) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("buttons"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Button Bar"));
  EXPECT_EQ(Frame->GetKind(), TPaletteKind::Default);
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::PropertyBar);
  EXPECT_EQ(Frame->minimumSize(), QSize(210, 30));
  EXPECT_EQ(Frame->maximumSize(), QSize(210, 30));
  EXPECT_EQ(Frame->MinSize(), QPointF(210, 30));
  TSessionValues values;
  EXPECT_TRUE(Frame->LoadSession(&values));
  EXPECT_TRUE(Frame->SaveSession(&values));
  // The bar keeps nothing between sessions, yet both calls report success.
  EXPECT_TRUE(values.empty());
}

TEST_F(ButtonsFrame, EachButtonRunsItsMenuCommand) {
  struct TCase {
    const char* Name;
    int Image;
    const char* Command;
  };
  const TCase cases[] = {{"NewBtn", 5, "TNewDocumentCommand"}, {"OpenBtn", 67, "TOpenDocumentCommand"},
                         {"SaveBtn", 23, "TSaveDocumentCommand"}, {"CutBtn", 24, "TCutCommand"},
                         {"CopyBtn", 7, "TCopyCommand"},       {"PasteBtn", 25, "TPasteCommand"},
                         {"UndoBtn", 26, "TUndoCommand"},      {"RedoBtn", 27, "TRedoCommand"}};
  // Buttons are reached by position, so the table must follow the order of the bar.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(cases[i].Name);
    TOVTTransparentSpeedButton* button = Frame->Button(i);
    EXPECT_EQ(button->objectName(), QString::fromLatin1(cases[i].Name));
    EXPECT_EQ(button->property("imageIndex").toInt(), cases[i].Image);
    EXPECT_EQ(button->size(), QSize(23, 22));
    EXPECT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(Services.MenuCommands->Executed.last(), QString::fromLatin1(cases[i].Command));
  }
  // Undo with nothing to undo still asks the menu command, which decides.
  Frame->Button(6)->click();
  // Eight clicks in the loop and one more on Undo make nine.
  EXPECT_EQ(Services.MenuCommands->Executed.size(), 9);
}

TEST_F(ButtonsFrame, AButtonWhoseCommandIsNotRegisteredIsDisabledAndRunsNothing) {
  Services.MenuCommands->Unregistered = {QStringLiteral("TCutCommand"), QStringLiteral("TCopyCommand"),
                                         QStringLiteral("TPasteCommand")};
  // The list of missing commands is set before this frame is built, so the frame meets it from the
  // start.
  Frame = std::make_unique<TButtonsFrame>(Services.Container);
  Frame->show();
  QStringList runs;
  for (int i = 0; i < 8; ++i) {
    const QString command = QString::fromLatin1(TButtonsFrame::Buttons[size_t(i)].MenuCommand);
    SCOPED_TRACE(command.toStdString());
    const bool registered = !Services.MenuCommands->Unregistered.contains(command);
    EXPECT_EQ(Frame->Button(i)->isEnabled(), registered);
    // A simulated mouse click takes the path of a real one, and a disabled button must not react
    // to it.
    QTest::mouseClick(Frame->Button(i), Qt::LeftButton);
    if (registered)
      runs.append(command);
  }
  EXPECT_EQ(Services.MenuCommands->Executed, runs);
  // Three of the eight commands are missing, which leaves five; this also shows that the list
  // compared above is not empty.
  EXPECT_EQ(runs.size(), 5);
}

TEST_F(ButtonsFrame, WhileBlockedAnOverlayCoversTheBar) {
  TButtonsFrameBlockablePalette blockable;
  blockable.BlockPalette({QStringLiteral("buttons")});
  EXPECT_TRUE(Frame->IsBlocked());
  Frame->show();
  // childAt answers with the topmost visible child at that point, so another widget than the
  // button means that something covers it.
  QWidget* under = Frame->childAt(Frame->Button(0)->geometry().center());
  EXPECT_NE(under, Frame->Button(0));
  blockable.UnblockPalette();
  EXPECT_FALSE(Frame->IsBlocked());
  // The frame goes first and blocking follows, which must not reach for the destroyed frame.
  Frame.reset();
  blockable.BlockPalette({});
}

} // namespace
