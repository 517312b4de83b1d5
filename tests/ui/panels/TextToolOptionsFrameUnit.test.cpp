/*
 * Runs the text tool's option frame against a fake tool, a fake font list and a test kit of
 * services, and checks both directions between them. What the user does in the boxes, buttons and
 * menu must arrive at the tool as an exact list of calls; what the tool, the fonts or a message
 * changes must show in the controls without being written back. Each test prepares the fonts and
 * the tool first and then calls Make, because the frame reads them while it is built.
 */
#include "ui/panels/TextToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "document/Core.Layer.h"
#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.FontComboBox.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace TextToolFrameTests {

using namespace ToolFrameKit;
using S = TFontsManagerFontStyle;

// An in-memory font list that the tests fill directly. Names are compared without regard to case.
class TBarFonts : public IFontsManager {
public:
  std::vector<TFontsManagerFont> Fonts;
  void Initialize() override {}
  int32_t Count() override { return int32_t(Fonts.size()); }
  TFontsManagerFont GetFont(const QString& faceName) override {
    // The check has to come before the cast, since -1 as a size_t would be a huge index.
    const int32_t index = IndexOf(faceName);
    if (index < 0)
      throw std::out_of_range("font");
    return Fonts[std::size_t(index)];
  }
  // A negative index becomes a very large size_t, so at() throws for it as it does for one past
  // the end.
  TFontsManagerFont GetFont(int32_t index) override { return Fonts.at(std::size_t(index)); }
  int32_t IndexOf(const QString& faceName) override {
    // With duplicate names the first entry wins.
    for (std::size_t i = 0; i < Fonts.size(); ++i)
      if (Fonts[i].FaceName.compare(faceName, Qt::CaseInsensitive) == 0)
        return int32_t(i);
    return -1;
  }
};

// Stands in for the text tool: the setters under test store the value and note the call, so a test
// can compare both the state and the exact order of writes. Apply and Cancel are only noted and
// send no message, so tests announce state changes themselves.
class TBarTextTool : public TKitTool<TToolName::Text>, public ITextTool {
public:
  void Start() override {}
  void Apply() override { Calls.append("Apply"); }
  void Cancel() override { Calls.append("Cancel"); }
  void Update(TTextLayer*) override {}
  void ResetFont() override {}
  QString GetFont() const override { return Font; }
  void SetFont(const QString& value) override { Font = value, Calls.append("SetFont " + value); }
  uint16_t GetFontSize() const override { return Size; }
  void SetFontSize(uint16_t value, bool mergeUndo) override {
    // The flag is noted as 0 or 1: "SetFontSize 30 1" is size 30 merged into the previous undo
    // step.
    Size = value, Calls.append(QStringLiteral("SetFontSize %1 %2").arg(value).arg(mergeUndo));
  }
  TLayerFontStyle GetFontStyle() const override { return Style; }
  void SetFontStyle(TLayerFontStyle value) override {
    // Notes the number of the style value, which need not be its row in the style box.
    Style = value, Calls.append(QStringLiteral("SetFontStyle %1").arg(int(value)));
  }
  bool GetFontAntiAlias() const override { return AntiAlias; }
  void SetFontAntiAlias(bool value) override {
    AntiAlias = value, Calls.append(QStringLiteral("SetFontAntiAlias %1").arg(value));
  }
  TColorRGB8 GetFontColor() const override { return Color; }
  void SetFontColor(TColorRGB8 value) override {
    Color = value, Calls.append(QStringLiteral("SetFontColor %1 %2 %3").arg(value.R).arg(value.G).arg(value.B));
  }
  // The settings from here to the leading answer fixed values and drop writes without a note, so
  // these tests cannot tell whether the frame wrote them.
  bool GetFontStrikeout() const override { return false; }
  void SetFontStrikeout(bool) override {}
  bool GetFontUnderline() const override { return false; }
  void SetFontUnderline(bool) override {}
  bool GetFontKerning() const override { return false; }
  void SetFontKerning(bool) override {}
  bool GetFontAllCaps() const override { return false; }
  void SetFontAllCaps(bool) override {}
  int16_t GetFontTracking() const override { return 0; }
  void SetFontTracking(int16_t, bool) override {}
  uint16_t GetFontLeading() const override { return 100; }
  void SetFontLeading(uint16_t, bool) override {}
  TLayerTextAlignment GetTextAlignment() const override { return Alignment; }
  void SetTextAlignment(TLayerTextAlignment value) override {
    Alignment = value, Calls.append(QStringLiteral("SetTextAlignment %1").arg(int(value)));
  }

  QStringList Calls;
  QString Font = QStringLiteral("Arial");
  // The frame is expected to show this 8 once built.
  uint16_t Size = 8;
  TLayerFontStyle Style = TLayerFontStyle::Regular;
  bool AntiAlias = true;
  TColorRGB8 Color{0, 0, 0};
  TLayerTextAlignment Alignment = TLayerTextAlignment::Left;
};

// The frame is made by Make and not by the constructor, so that a test can first change the tool's
// font or the default font name.
class TextToolOptionsFrame : public testing::Test {
protected:
  void Make(std::vector<TFontsManagerFont> fonts) {
    // The list is filled before the frame exists, since the frame fills its font box from it.
    Fonts->Fonts = std::move(fonts);
    Services = std::make_unique<TPaletteServices>([this](TContainer& container) {
      container.RegisterInstance<IFontsManager>(Fonts);
      // The apply and cancel pair gets a messenger of its own, apart from the one the tests send
      // through.
      container.RegisterInstance<IApplyCancelFrameFactory>(
          std::make_shared<TApplyCancelFrameFactory>(std::make_shared<TTestMessenger>(), nullptr));
    });
    // The tool must be in place before the next line, because the frame looks at its font during
    // construction.
    Services->Tools->Kept[TToolName::Text] = Tool;
    Frame = std::make_unique<TTextToolOptionsFrame>(Services->Container);
  }
  // Unsorted on purpose, with a lower-case name to test the sorting, faces with four, two and one
  // style, and one with none.
  static std::vector<TFontsManagerFont> Standard() {
    return {{QStringLiteral("Verdana"), {S::Regular, S::Bold}},
            {QStringLiteral("arial narrow"), {S::Regular}},
            {QStringLiteral("Arial"), {S::Regular, S::Bold, S::Italic, S::BoldItalic}},
            {QStringLiteral("Symbols"), {}}};
  }
  static QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
      items.append(box->itemText(i));
    return items;
  }
  // Sends the event straight to the inner line edit. Real keyboard focus would need an active
  // window, which a test run may not have.
  void Focus(QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(Frame->SizeEdit()->Edit(), &event);
  }
  QAction* Item(const char* name) const { return Frame->findChild<QAction*>(QString::fromLatin1(name)); }

  // First made, last gone: the documents' bitmaps need it.
  TTestEngine Engine;
  std::shared_ptr<TBarFonts> Fonts = std::make_shared<TBarFonts>();
  std::unique_ptr<TPaletteServices> Services;
  std::shared_ptr<TBarTextTool> Tool = std::make_shared<TBarTextTool>();
  // Declared last and so destroyed first, while the services and the tool are still alive.
  std::unique_ptr<TTextToolOptionsFrame> Frame;
};

TEST_F(TextToolOptionsFrame, FontsAreSortedAndStylesListedInOrderOnlyWhereTheFontHasThem) {
  // The user's locale orders the names, not their code points.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Make(Standard());
  QLocale::setDefault(before);
  // By code point "arial narrow" would come last, after Verdana, as lower-case letters follow
  // upper-case ones.
  EXPECT_EQ(Items(Frame->FontBox()), QStringList({"Arial", "arial narrow", "Symbols", "Verdana"}));
  EXPECT_EQ(Frame->FontBox()->currentText(), QStringLiteral("Arial"));
  // The box keeps its own order: Italic comes before Bold although the font lists Bold first.
  EXPECT_EQ(Items(Frame->StyleBox()), QStringList({"Regular", "Italic", "Bold", "Bold Italic"}));
  EXPECT_EQ(Frame->SizeEdit()->Value(), 8);
  EXPECT_EQ(Frame->SizeEdit()->Minimum(), 6);
  EXPECT_EQ(Frame->SizeEdit()->Maximum(), 500);
  EXPECT_TRUE(Frame->AlignButtons().Button(0)->isChecked());
  // isHidden tells whether the widget itself was hidden, so it works although the frame is never
  // shown; isVisible would be false either way.
  EXPECT_TRUE(Frame->EditLayout()->isHidden());
  EXPECT_EQ(Frame->FontBox()->PreviewText(), QStringLiteral("Sample"));
  // Choosing a face writes it and lists its styles; the tool moved the style as it does.
  Frame->FontBox()->setCurrentIndex(Frame->FontBox()->findText(QStringLiteral("Verdana")));
  EXPECT_EQ(Items(Frame->StyleBox()), QStringList({"Regular", "Bold"}));
  // Row 1 is Bold only because Verdana has no Italic; for Arial the same row would be Italic.
  Frame->StyleBox()->setCurrentIndex(1);
  // The exact list also shows that building the frame and refilling the style box wrote nothing of
  // their own.
  EXPECT_EQ(Tool->Calls, QStringList({"SetFont Verdana", "SetFontStyle 1"}));
  // Emitting the signal runs the menu's refresh without opening a popup.
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_TRUE(Item("MenuToolRegular")->isVisible());
  EXPECT_FALSE(Item("MenuToolItalic")->isVisible());
  EXPECT_TRUE(Item("MenuToolBold")->isVisible() && Item("MenuToolBold")->isChecked());
  EXPECT_FALSE(Item("MenuToolBoldItalic")->isVisible());
  // A face without styles: empty and disabled.
  Frame->FontBox()->setCurrentIndex(Frame->FontBox()->findText(QStringLiteral("Symbols")));
  EXPECT_EQ(Frame->StyleBox()->count(), 0);
  EXPECT_FALSE(Frame->StyleBox()->isEnabled());
  Tool->Calls.clear();
  // Triggered without a new aboutToShow: whatever the menu still offers, a style the face lacks
  // must not be written.
  Item("MenuToolRegular")->trigger();
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(TextToolOptionsFrame, AFontNotInstalledBecomesTheDefaultOrIsKeptWhenTheDefaultIsMissingToo) {
  // Has to precede Make, where the frame replaces the missing font by the default.
  Tool->Font = QStringLiteral("Gone");
  SetDefaultFontName(QStringLiteral("Verdana"));
  Make(Standard());
  EXPECT_EQ(Tool->Font, QStringLiteral("Verdana"));
  EXPECT_EQ(Frame->FontBox()->currentText(), QStringLiteral("Verdana"));
  // A default that is not installed either is never written.
  Tool->Calls.clear();
  Tool->Font = QStringLiteral("Gone");
  SetDefaultFontName(QStringLiteral("Missing"));
  // Repeated because each refresh meets the same missing font again; none of them may write.
  for (int i = 0; i < 3; ++i)
    Services->Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_TRUE(Tool->Calls.isEmpty());
  EXPECT_EQ(Tool->Font, QStringLiteral("Gone"));
  // The box selects nothing rather than another face, which would misstate the font the tool
  // keeps.
  EXPECT_EQ(Frame->FontBox()->currentIndex(), -1);
  EXPECT_FALSE(Frame->FontBox()->isEnabled());
  EXPECT_FALSE(Frame->StyleBox()->isEnabled());
  // The default name outlives the fixture, so later tests need an installed one again.
  SetDefaultFontName(QStringLiteral("Arial"));
}

TEST_F(TextToolOptionsFrame, NoFontsDisableTheBox) {
  // With an empty list neither the tool's Arial nor a default can be found, so no replacement may
  // be written.
  Make({});
  EXPECT_EQ(Frame->FontBox()->count(), 0);
  EXPECT_FALSE(Frame->FontBox()->isEnabled());
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(TextToolOptionsFrame, SizeChangesWhileTheEditKeepsTheFocusFormOneUndoStep) {
  Make(Standard());
  Focus(QEvent::FocusIn);
  // The first change after the focus arrives opens an undo step (0), the next joins it (1). Losing
  // the focus ends the run.
  Frame->SizeEdit()->SetValue(20);
  Frame->SizeEdit()->SetValue(30);
  Focus(QEvent::FocusOut);
  Focus(QEvent::FocusIn);
  // 600 is limited to the edit's maximum of 500 before the tool sees it, and the new focus makes
  // it a step of its own.
  Frame->SizeEdit()->SetValue(600);
  EXPECT_EQ(Tool->Calls, QStringList({"SetFontSize 20 0", "SetFontSize 30 1", "SetFontSize 500 0"}));
}

TEST_F(TextToolOptionsFrame, TheForegroundColourIsFollowedOnlyWhileNoTextLayerIsActive) {
  Make(Standard());
  // No document: nothing.
  Services->Colors->SetForegroundColor({0, 0, 255});
  EXPECT_TRUE(Tool->Calls.isEmpty());
  // Gives a background and the pixel layer Paint on top, which is active, so the colour is
  // followed.
  auto data = LayeredData(true, {QStringLiteral("Paint")});
  auto document = OpenData(*Services->Documents, std::move(data));
  Services->Colors->SetForegroundColor({0, 255, 0});
  EXPECT_EQ(Tool->Calls, QStringList({"SetFontColor 0 255 0"}));
  document->Data()->Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // Confirms that the new text layer is the active one; otherwise the silence expected below would
  // have another cause.
  ASSERT_EQ(document->Data()->Layer().Active()->Style(), TLayerStyle::Text);
  Tool->Calls.clear();
  Services->Colors->SetForegroundColor({255, 0, 0});
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(TextToolOptionsFrame, TheColourDialogWritesOnlyWhenConfirmed) {
  Make(Standard());
  Services->ColorDialog->Confirm = false;
  Frame->ColorPanelClick();
  EXPECT_TRUE(Tool->Calls.isEmpty());
  Services->ColorDialog->Confirm = true;
  Frame->ColorPanelClick();
  const TColorRGB8 choice = Services->ColorDialog->Choice;
  // qRgb makes the colour opaque, so the panel's value has to carry full alpha as well.
  EXPECT_EQ(Frame->ColorPanel()->Value(), qRgb(choice.R, choice.G, choice.B));
  // The list covers both clicks: one write, from the confirmed one.
  EXPECT_EQ(Tool->Calls, QStringList({QStringLiteral("SetFontColor %1 %2 %3").arg(choice.R).arg(choice.G).arg(choice.B)}));
  EXPECT_EQ(Services->ColorDialog->Captions.back(), QStringLiteral("Select text color:"));
}

TEST_F(TextToolOptionsFrame, TheEditShowsThePairWhoseButtonsAndTheMenuGoToTheTool) {
  Make(Standard());
  // The tool's state message, not a control, brings the edit row into view.
  Services->Messenger->SendMessage(nullptr, TTextToolStateChangedMessage(true));
  EXPECT_FALSE(Frame->EditLayout()->isHidden());
  auto* pair = Frame->EditLayout()->findChild<TCompactApplyCancelFrame*>();
  ASSERT_NE(pair, nullptr);
  pair->ApplyBtn()->click();
  pair->CancelBtn()->click();
  Item("MenuToolApply")->trigger();
  // The fake tool announces nothing when applied or cancelled, so the end of editing is sent by
  // hand.
  Services->Messenger->SendMessage(nullptr, TTextToolStateChangedMessage(false));
  EXPECT_TRUE(Frame->EditLayout()->isHidden());
  Item("MenuToolAlignRight")->trigger();
  Item("MenuToolAntiAlias")->trigger();
  // Three calls come from the two buttons and the menu's Apply. Anti-aliasing starts on, so its
  // menu item toggles it to 0.
  EXPECT_EQ(Tool->Calls, QStringList({"Apply", "Cancel", "Apply", "SetTextAlignment 2", "SetFontAntiAlias 0"}));
  EXPECT_TRUE(Frame->AlignButtons().Button(2)->isChecked());
  // An alignment outside the enumeration presses no button.
  Tool->Alignment = TLayerTextAlignment(5);
  Services->Messenger->SendMessage(nullptr, TTextToolSettingsChangedMessage());
  // Right was pressed before, so the frame has to release it and not just refrain from pressing
  // another.
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(Frame->AlignButtons().Button(i)->isChecked());
}

} // namespace TextToolFrameTests
