/*
 * Tests the dropper's option row: sample size and source boxes, colour preview, popup menu and
 * clipboard copies. A fake tool counts writes, which separates a user's choice, written once, from
 * a refresh, which only reads. Messages drive the rest: resets and session start make the frame
 * read the tool again, dropped colours fill or hide the preview, and a popup request opens the
 * menu. The copy items go through the command factory and are refused while it is blocked.
 */
#include "ui/panels/DropperToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace DropperFrameTests {

// Both setters raise the same Writes counter, even when the value stays the same. Tests assign
// Mode and AllLayer directly when a change should look as if it came from elsewhere and not be
// counted.
class TBarDropperTool : public ITool, public IDropperTool {
public:
  TToolName Name() const override { return TToolName::Dropper; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
  TDropperToolMode GetMode() const override { return Mode; }
  void SetMode(TDropperToolMode value) override {
    Mode = value;
    ++Writes;
  }
  bool GetAllLayer() const override { return AllLayer; }
  void SetAllLayer(bool value) override {
    AllLayer = value;
    ++Writes;
  }
  TDropperToolMode Mode = TDropperToolMode::One;
  bool AllLayer = false;
  int Writes = 0;
};

class DropperToolOptionsFrame : public testing::Test {
protected:
  // The tool has to be in place before the frame is built, as the frame takes its first values
  // from it.
  DropperToolOptionsFrame() {
    Services.Tools->Kept[TToolName::Dropper] = Tool;
    Frame = std::make_unique<TDropperToolOptionsFrame>(Services.Container);
  }
  QAction* Item(const char* name) const { return Frame->findChild<QAction*>(QString::fromLatin1(name)); }
  QStringList ItemTexts(QComboBox* box) const {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
      texts.append(box->itemText(i));
    return texts;
  }

  TPaletteServices Services;
  std::shared_ptr<TBarDropperTool> Tool = std::make_shared<TBarDropperTool>();
  std::unique_ptr<TDropperToolOptionsFrame> Frame;
};

TEST_F(DropperToolOptionsFrame, TheRowListsItsControlsInOrderWithThePreviewLast) {
  EXPECT_EQ(Frame->objectName(), QStringLiteral("TDropperToolOptionsFrame"));
  EXPECT_EQ(ItemTexts(Frame->SampleSizeBox()), QStringList({"Point sample", "3 by 3 average", "5 by 5 average"}));
  EXPECT_EQ(ItemTexts(Frame->SampleSrcBox()), QStringList({"All layers", "Active layer"}));
  EXPECT_EQ(Frame->SampleSizeBox()->width(), 150);
  auto* row = qobject_cast<QHBoxLayout*>(Frame->layout());
  ASSERT_NE(row, nullptr);
  QStringList names;
  for (int i = 0; i < row->count(); ++i)
    if (QWidget* widget = row->itemAt(i)->widget())
      names.append(widget->objectName());
  EXPECT_EQ(names, QStringList({"Label1", "SampleSizeBox", "Separator1", "Label2", "SampleSrcBox", "Separator2",
                                "PreviewLayout"}));
  EXPECT_EQ(Frame->PreviewLayout()->width(), 80);
  QStringList items;
  // Separators carry no caption, so a dash stands for them and their position is checked too.
  for (QAction* action : Frame->ToolPopupMenu()->actions())
    items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(items, QStringList({"Point Sample", "3 by 3 Average", "5 by 5 Average", "-", "Copy Color as HTML",
                                "Copy Color as Hex Code"}));
  // No colour until the dropper reports one.
  EXPECT_TRUE(Frame->PreviewLayout()->isHidden());
}

TEST_F(DropperToolOptionsFrame, TheBoxesWriteTheToolAndShowItsValues) {
  // The fake starts with One and AllLayer false, shown as indices 0 and 1, so both selections
  // below are real changes and each writes once.
  Frame->SampleSizeBox()->setCurrentIndex(2);
  EXPECT_EQ(Tool->Mode, TDropperToolMode::Five);
  // The source list runs opposite to the flag: index 0, "All layers", means true and index 1 means
  // false.
  Frame->SampleSrcBox()->setCurrentIndex(0);
  EXPECT_TRUE(Tool->AllLayer);
  EXPECT_EQ(Tool->Writes, 2);

  // A reset of the tool elsewhere is read back without being written again.
  Tool->Mode = TDropperToolMode::One;
  Tool->AllLayer = false;
  // The boxes move from 2 to 0 and from 0 to 1 here; Writes staying at 2 shows that a refresh is
  // not mistaken for a choice.
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Dropper));
  EXPECT_EQ(Frame->SampleSizeBox()->currentText(), QStringLiteral("Point sample"));
  EXPECT_EQ(Frame->SampleSrcBox()->currentText(), QStringLiteral("Active layer"));
  EXPECT_EQ(Tool->Writes, 2);
  // Another tool's reset is not the frame's.
  Tool->Mode = TDropperToolMode::Three;
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Eraser));
  // The tool already holds Three, but the box stays at 0 until a message meant for the frame
  // arrives; the session start below then brings index 1.
  EXPECT_EQ(Frame->SampleSizeBox()->currentIndex(), 0);
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_EQ(Frame->SampleSizeBox()->currentIndex(), 1);
  EXPECT_EQ(Tool->Writes, 2);
}

TEST_F(DropperToolOptionsFrame, AModeOutOfRangeSelectsNothingAndWritesNothing) {
  Tool->Mode = TDropperToolMode(7);
  Frame->UpdateControls();
  // QComboBox uses -1 for no selection. The unknown mode is shown as nothing and left in the tool,
  // not replaced by a default.
  EXPECT_EQ(Frame->SampleSizeBox()->currentIndex(), -1);
  EXPECT_EQ(Tool->Writes, 0);
  EXPECT_EQ(int(Tool->Mode), 7);
  // The check marks follow the same rule: no item claims a mode it does not stand for.
  emit Frame->ToolPopupMenu()->aboutToShow();
  for (const char* name : {"MenuToolAvg1", "MenuToolAvg3", "MenuToolAvg5"})
    EXPECT_FALSE(Item(name)->isChecked()) << name;
}

TEST_F(DropperToolOptionsFrame, ThePopupSetsTheModeAndChecksIt) {
  Item("MenuToolAvg5")->trigger();
  EXPECT_EQ(Tool->Mode, TDropperToolMode::Five);
  // The box follows a choice made in the menu without any reset message.
  EXPECT_EQ(Frame->SampleSizeBox()->currentIndex(), 2);
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_FALSE(Item("MenuToolAvg1")->isChecked());
  EXPECT_FALSE(Item("MenuToolAvg3")->isChecked());
  EXPECT_TRUE(Item("MenuToolAvg5")->isChecked());
  Item("MenuToolAvg1")->trigger();
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_TRUE(Item("MenuToolAvg1")->isChecked());
  EXPECT_FALSE(Item("MenuToolAvg5")->isChecked());
}

// 16-bit channels narrowed to 8 bits, damaged ones above full intensity as well.
TEST_F(DropperToolOptionsFrame, TheColourUnderTheDropperIsShownIn8Bits) {
  // Full intensity is 32768, so a channel is scaled by 255 / 32768 and rounded: 16384 gives 127.5
  // and shows 128, 64 gives about 0.498 and shows 0. Values above the top are capped; 40000 would
  // otherwise come to 311.
  const struct {
    uint16_t Channel;
    int Shown;
  } cases[] = {{32768, 255}, {16384, 128}, {64, 0}, {0, 0}, {40000, 255}, {65535, 255}};
  for (const auto& c : cases) {
    // The first value in the braces is blue and the third red, so the table's channel is read back
    // with qBlue while the fixed 16384 appears as red 128.
    Services.Messenger->SendMessage(nullptr,
                                    TDropperToolDropColorMessage(TColorRGBA16{c.Channel, 64, 16384, 32768}, true));
    EXPECT_FALSE(Frame->PreviewLayout()->isHidden());
    const QRgb shown = Frame->ColorPanel()->Value();
    EXPECT_EQ(qBlue(shown), c.Shown) << c.Channel;
    EXPECT_EQ(qGreen(shown), 0);
    EXPECT_EQ(qRed(shown), 128);
    EXPECT_EQ(qAlpha(shown), 255);
  }
  // The false flag hides the preview, whatever colour comes with it.
  Services.Messenger->SendMessage(nullptr, TDropperToolDropColorMessage(TColorRGBA16{}, false));
  EXPECT_TRUE(Frame->PreviewLayout()->isHidden());
}

TEST_F(DropperToolOptionsFrame, CopiesTheActiveColourAsHexCodeOrHtml) {
  EXPECT_EQ(TDropperToolOptionsFrame::HexCode(255, 128, 0), QStringLiteral("ff8000"));
  // Each channel takes two lower-case digits, so 10 becomes "0a" and zeros are kept.
  EXPECT_EQ(TDropperToolOptionsFrame::HexCode(0, 0, 10), QStringLiteral("00000a"));
  EXPECT_EQ(TDropperToolOptionsFrame::HtmlAttribute(255, 128, 0), QStringLiteral("color=\"#ff8000\""));
  // Blue comes first in the braces: this is red 255, green 128, blue 0, hence "ff8000".
  Services.Colors->SetActiveColor(TColorRGB8{0, 128, 255});
  Item("MenuToolCopyHex")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ff8000"));
  Item("MenuToolCopyHtml")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("color=\"#ff8000\""));
  // Each copy counts as one action of the command factory.
  EXPECT_EQ(Services.Commands->Actions, 2);
  // Refused while the program is busy.
  Services.Commands->Blocked = true;
  Item("MenuToolCopyHex")->trigger();
  // The clipboard still holds the HTML text from before; a copy that got through would have left
  // the bare hex code.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("color=\"#ff8000\""));
}

TEST_F(DropperToolOptionsFrame, TheDroppersPopupRequestOpensTheMenu) {
  // A request for another tool's popup must leave this menu closed.
  Services.Messenger->SendMessage(nullptr, TToolsShowPopupMessage(TToolName::Brush));
  EXPECT_FALSE(Frame->ToolPopupMenu()->isVisible());
  Services.Messenger->SendMessage(nullptr, TToolsShowPopupMessage(TToolName::Dropper));
  EXPECT_TRUE(Frame->ToolPopupMenu()->isVisible());
  // Closes the popup so that it does not stay open beyond this test.
  Frame->ToolPopupMenu()->hide();
}

} // namespace DropperFrameTests
