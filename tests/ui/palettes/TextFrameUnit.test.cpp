/*
 * Drives the text palette through its controls and checks what reaches the text tool, then sends
 * messages and checks what the controls show. A fake font list and a fake tool go into the
 * services first, because the frame reads both while it is being built. The fake tool logs calls
 * as strings, so a test can compare their order, values and undo flags, or prove that nothing was
 * sent. The frame is built from the services' container and has to be destroyed before it.
 */
#include "ui/palettes/TextFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "document/Core.Layer.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.FontComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace TextFrameTests {

// Installed fonts by name, each with its styles.
class TListedFonts : public IFontsManager {
public:
  std::vector<TFontsManagerFont> Fonts;
  void Initialize() override {}
  int32_t Count() override { return int32_t(Fonts.size()); }
  TFontsManagerFont GetFont(const QString& faceName) override {
    const int32_t index = IndexOf(faceName);
    // An unknown name throws, and so does a bad index in the other overload: at() rejects it,
    // since -1 cast to std::size_t becomes a huge number.
    if (index < 0)
      throw std::out_of_range("font");
    return Fonts[std::size_t(index)];
  }
  TFontsManagerFont GetFont(int32_t index) override { return Fonts.at(std::size_t(index)); }
  // Linear search that ignores case. With the standard list "ARIAL" gives 2 and "Gone" gives -1;
  // the first of two equal names wins.
  int32_t IndexOf(const QString& faceName) override {
    for (std::size_t i = 0; i < Fonts.size(); ++i)
      if (Fonts[i].FaceName.compare(faceName, Qt::CaseInsensitive) == 0)
        return int32_t(i);
    return -1;
  }
};

// The text tool's settings, recording what the palette sets.
class TTextToolSettings : public ITool, public ITextTool {
public:
  TToolName Name() const override { return TToolName::Text; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
  void Start() override {}
  void Apply() override {}
  void Cancel() override {}
  void Update(TTextLayer*) override {}
  // Puts back the font and the size but not style, tracking, colour or alignment. It sends no
  // message, so a test announces the change itself.
  void ResetFont() override {
    Calls.append(QStringLiteral("ResetFont"));
    Font = QStringLiteral("Arial");
    Size = 12;
  }
  QString GetFont() const override { return Font; }
  void SetFont(const QString& value) override {
    Calls.append(QStringLiteral("SetFont:") + value);
    Font = value;
  }
  uint16_t GetFontSize() const override { return Size; }
  // The flag is logged as 1 or 0: size 30 with mergeUndo false becomes SetFontSize:30:0, which is
  // how the undo test tells a new step from a merged one.
  void SetFontSize(uint16_t value, bool mergeUndo) override {
    Calls.append(QStringLiteral("SetFontSize:%1:%2").arg(value).arg(mergeUndo));
    Size = value;
  }
  TLayerFontStyle GetFontStyle() const override { return Style; }
  void SetFontStyle(TLayerFontStyle value) override {
    Calls.append(QStringLiteral("SetFontStyle:%1").arg(int(value)));
    Style = value;
  }
  bool GetFontAntiAlias() const override { return true; }
  void SetFontAntiAlias(bool value) override { Calls.append(QStringLiteral("SetFontAntiAlias:%1").arg(value)); }
  TColorRGB8 GetFontColor() const override { return Color; }
  void SetFontColor(TColorRGB8 value) override {
    Calls.append(QStringLiteral("SetFontColor"));
    Color = value;
  }
  bool GetFontStrikeout() const override { return false; }
  void SetFontStrikeout(bool) override {}
  bool GetFontUnderline() const override { return false; }
  void SetFontUnderline(bool value) override { Calls.append(QStringLiteral("SetFontUnderline:%1").arg(value)); }
  bool GetFontKerning() const override { return false; }
  void SetFontKerning(bool) override {}
  bool GetFontAllCaps() const override { return false; }
  void SetFontAllCaps(bool) override {}
  int16_t GetFontTracking() const override { return Tracking; }
  void SetFontTracking(int16_t value, bool mergeUndo) override {
    Calls.append(QStringLiteral("SetFontTracking:%1:%2").arg(value).arg(mergeUndo));
    Tracking = value;
  }
  uint16_t GetFontLeading() const override { return 100; }
  void SetFontLeading(uint16_t value, bool mergeUndo) override {
    Calls.append(QStringLiteral("SetFontLeading:%1:%2").arg(value).arg(mergeUndo));
  }
  TLayerTextAlignment GetTextAlignment() const override { return Alignment; }
  void SetTextAlignment(TLayerTextAlignment value) override {
    Calls.append(QStringLiteral("SetTextAlignment:%1").arg(int(value)));
    Alignment = value;
  }

  // Calls in the order they came. Strikeout, kerning and all caps leave no entry, so an empty list
  // says nothing about those three.
  QStringList Calls;
  QString Font = QStringLiteral("Arial");
  uint16_t Size = 12;
  int16_t Tracking = 0;
  TLayerFontStyle Style = TLayerFontStyle::Regular;
  TColorRGB8 Color{0, 0, 0};
  TLayerTextAlignment Alignment = TLayerTextAlignment::Center;
};

using S = TFontsManagerFontStyle;

// The frame is declared last and so destroyed first, then Services, then the shared fakes. Tests
// call Make themselves, which lets them change the tool's settings beforehand.
class TextFrame : public testing::Test {
protected:
  // The tool has to be in Kept before the frame is made, since the constructor already reads its
  // settings and may replace its font. A second call swaps Services while the old frame still
  // exists, so that frame must be reset first.
  void Make(std::vector<TFontsManagerFont> fonts) {
    Fonts->Fonts = std::move(fonts);
    Services = std::make_unique<TPaletteServices>([this](TContainer& container) {
      container.RegisterInstance<IFontsManager>(Fonts);
      container.RegisterInstance<IPreferences>(Preferences);
    });
    Services->Tools->Kept[TToolName::Text] = Tool;
    Frame = std::make_unique<TTextFrame>(Services->Container);
  }
  static std::vector<TFontsManagerFont> Standard() {
    return {{QStringLiteral("Verdana"), {S::Regular, S::Bold}},
            {QStringLiteral("arial narrow"), {S::Regular}},
            {QStringLiteral("Arial"), {S::Regular, S::Bold, S::Italic, S::BoldItalic}},
            {QStringLiteral("Symbols"), {S::Bold, S::Italic}}};
  }
  QStringList Items(QComboBox* box) const {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
      items.append(box->itemText(i));
    return items;
  }
  // Delivers the event directly and at once, so no shown window or real keyboard focus is needed.
  // sendEvent does not take ownership, which is why a local event will do.
  void Focus(QWidget* edit, QEvent::Type type) {
    QFocusEvent event(type);
    QApplication::sendEvent(edit, &event);
  }

  std::shared_ptr<TListedFonts> Fonts = std::make_shared<TListedFonts>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TTextToolSettings> Tool = std::make_shared<TTextToolSettings>();
  std::unique_ptr<TPaletteServices> Services;
  std::unique_ptr<TTextFrame> Frame;
};

TEST_F(TextFrame, TheFontsAreSortedCaseSensitivelyAndTheToolsSettingsShow) {
  Make(Standard());
  EXPECT_EQ(Frame->ID(), QStringLiteral("text"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Text"));
  EXPECT_EQ(Frame->minimumSize(), QSize(230, 145));
  EXPECT_EQ(Frame->maximumSize(), QSize(330, 145));
  const QStringList fonts = Items(Frame->FontBox());
  EXPECT_EQ(fonts.size(), 4);
  EXPECT_LT(fonts.indexOf(QStringLiteral("Arial")), fonts.indexOf(QStringLiteral("Verdana")));
  EXPECT_EQ(Frame->FontBox()->currentText(), QStringLiteral("Arial"));
  // The font lists Bold before Italic, yet the box shows Italic first: the order is the palette's
  // own, not the font's.
  EXPECT_EQ(Items(Frame->StyleBox()), (QStringList{QStringLiteral("Regular"), QStringLiteral("Italic"),
                                                   QStringLiteral("Bold"), QStringLiteral("Bold Italic")}));
  EXPECT_EQ(Frame->SizeEdit()->Value(), 12);
  EXPECT_TRUE(Frame->SwitchButton(0)->isChecked());
  EXPECT_TRUE(Frame->AlignButton(1)->isChecked());
  EXPECT_FALSE(Frame->AlignButton(0)->isChecked());
  // Filling the controls sends nothing back.
  EXPECT_TRUE(Tool->Calls.isEmpty());
  // Values outside these limits are clamped, and the undo test relies on it: a size of 1000
  // becomes 500, a tracking of -50 becomes -20.
  EXPECT_EQ(Frame->SizeEdit()->Minimum(), 6);
  EXPECT_EQ(Frame->SizeEdit()->Maximum(), 500);
  EXPECT_EQ(Frame->TrackingEdit()->Minimum(), -20);
  EXPECT_EQ(Frame->TrackingEdit()->Maximum(), 500);
  EXPECT_EQ(Frame->LeadingEdit()->Minimum(), 0);
  EXPECT_EQ(Frame->LeadingEdit()->Maximum(), 500);
}

TEST_F(TextFrame, AFontWithBoldAndItalicListsItalicFirstAndTheChoiceGoesToTheTool) {
  Make(Standard());
  Frame->FontBox()->setCurrentIndex(Frame->FontBox()->findText(QStringLiteral("Symbols")));
  EXPECT_EQ(Tool->Font, QStringLiteral("Symbols"));
  EXPECT_EQ(Items(Frame->StyleBox()), (QStringList{QStringLiteral("Italic"), QStringLiteral("Bold")}));
  // The index counts within the styles listed for the current font, so 0 is Italic here. An index
  // past the end, such as 5, falls back to Regular.
  EXPECT_EQ(Frame->StyleOfIndex(0), TLayerFontStyle::Italic);
  EXPECT_EQ(Frame->StyleOfIndex(5), TLayerFontStyle::Regular);
  // QComboBox signals only a real change of index, so going to 1 first makes the step to 0 count
  // wherever the box stood.
  Frame->StyleBox()->setCurrentIndex(1);
  Frame->StyleBox()->setCurrentIndex(0);
  EXPECT_EQ(Tool->Style, TLayerFontStyle::Italic);
  Frame->SwitchButton(2)->click();
  Frame->AlignButton(2)->click();
  Frame->MenuResetText()->trigger();
  EXPECT_TRUE(Tool->Calls.contains(QStringLiteral("SetFontUnderline:1")));
  EXPECT_TRUE(Tool->Calls.contains(QStringLiteral("SetTextAlignment:2")));
  EXPECT_EQ(Tool->Calls.back(), QStringLiteral("ResetFont"));
  // The palette follows the tool's notice.
  Services->Messenger->SendMessage(nullptr, TTextToolSettingsChangedMessage());
  QApplication::processEvents();
  EXPECT_EQ(Frame->FontBox()->currentText(), QStringLiteral("Arial"));
}

TEST_F(TextFrame, AChangeAfterTheEditTakesTheFocusOpensAnUndoStepAndTheNextJoinsIt) {
  Make(Standard());
  // The edit has not had the focus yet, so this change already merges and is logged with 1.
  Frame->SizeEdit()->SetValue(20);
  Focus(Frame->SizeEdit()->Edit(), QEvent::FocusIn);
  Frame->SizeEdit()->SetValue(30);
  Frame->SizeEdit()->SetValue(40);
  // Leaving and entering again arms the next change: 50 is logged with 0, and the clamped 500
  // after it with 1.
  Focus(Frame->SizeEdit()->Edit(), QEvent::FocusOut);
  Focus(Frame->SizeEdit()->Edit(), QEvent::FocusIn);
  Frame->SizeEdit()->SetValue(50);
  Frame->SizeEdit()->SetValue(1000);
  // The tracking edit never got the focus, so its change merges whatever the size edit went
  // through.
  Frame->TrackingEdit()->SetValue(-50);
  EXPECT_EQ(Tool->Calls, (QStringList{QStringLiteral("SetFontSize:20:1"), QStringLiteral("SetFontSize:30:0"),
                                      QStringLiteral("SetFontSize:40:1"), QStringLiteral("SetFontSize:50:0"),
                                      QStringLiteral("SetFontSize:500:1"), QStringLiteral("SetFontTracking:-20:1")}));
}

TEST_F(TextFrame, TheColourComesFromTheDialogOnlyWhenConfirmed) {
  Make(Standard());
  Services->ColorDialog->Confirm = false;
  Frame->ColorPanelClick();
  EXPECT_TRUE(Tool->Calls.isEmpty());
  Services->ColorDialog->Confirm = true;
  Frame->ColorPanelClick();
  EXPECT_EQ(Services->ColorDialog->Captions.back(), QStringLiteral("Select text color:"));
  EXPECT_EQ(Tool->Color, (TColorRGB8{10, 20, 30}));
  // The channel order turns round: 10, first in the tool's colour, ends up as blue and 30 as red,
  // with full alpha.
  EXPECT_EQ(Frame->ColorPanel()->Value(), qRgba(30, 20, 10, 255));
}

TEST_F(TextFrame, AFontThatIsNotInstalledIsReplacedAtSessionStartOnly) {
  Tool->Font = QStringLiteral("Gone");
  Make(Standard());
  // Created: the tool's font is checked.
  EXPECT_EQ(Tool->Font, QStringLiteral("Arial"));
  Tool->Font = QStringLiteral("Gone");
  // Drops the calls made at construction, so the empty log below speaks for the reset message
  // alone.
  Tool->Calls.clear();
  // A tools reset only shows that the font is missing: nothing selected, both boxes off, the tool
  // left alone. The replacement waits for SessionInit.
  Services->Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Text));
  EXPECT_EQ(Frame->FontBox()->currentIndex(), -1);
  EXPECT_FALSE(Frame->FontBox()->isEnabled());
  EXPECT_FALSE(Frame->StyleBox()->isEnabled());
  EXPECT_TRUE(Tool->Calls.isEmpty());
  Services->Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_EQ(Tool->Font, QStringLiteral("Arial"));
  EXPECT_TRUE(Frame->FontBox()->isEnabled());
}

TEST_F(TextFrame, NoFontsOrFiveThousandWithNamesBeyondTheBasicPlaneShowWithoutACrash) {
  Make({});
  EXPECT_EQ(Frame->FontBox()->count(), 0);
  EXPECT_FALSE(Frame->FontBox()->isEnabled());
  EXPECT_FALSE(Frame->StyleBox()->isEnabled());
  // The frame goes before the services it was built from; Make alone would replace the container
  // under a living frame.
  Frame.reset();
  Services.reset();
  std::vector<TFontsManagerFont> many;
  // The numbers run from 4999 down to 0000, so the fonts arrive in reverse, and the padding to
  // four digits makes text order match number order. Arial, added last, sorts ahead of them and
  // pushes Font 0000 to index 1.
  for (int i = 0; i < 5000; ++i)
    many.push_back({QStringLiteral("Font %1 ").arg(4999 - i, 4, 10, QLatin1Char('0')) + QString::fromUtf8("\xF0\x9F\x98\x80"),
                    {S::Regular}});
  many.push_back({QStringLiteral("Arial"), {S::Regular}});
  Make(many);
  EXPECT_EQ(Frame->FontBox()->count(), 5001);
  EXPECT_EQ(Frame->FontBox()->itemText(1), QStringLiteral("Font 0000 ") + QString::fromUtf8("\xF0\x9F\x98\x80"));
  Frame->FontBox()->setCurrentIndex(1);
  EXPECT_EQ(Tool->Font, Frame->FontBox()->itemText(1));
}

TEST_F(TextFrame, AnEditOfTheTextLeavesThePaletteUncovered) {
  Make(Standard());
  TTextFrameBlockablePalette blockable;
  // The list names the palettes that stay usable. The text palette is in it and remains open,
  // while an empty list exempts none.
  blockable.BlockPalette({QStringLiteral("Palette.Options"), QStringLiteral("Palette.Text")});
  EXPECT_FALSE(Frame->IsBlocked());
  blockable.BlockPalette({});
  EXPECT_TRUE(Frame->IsBlocked());
  blockable.UnblockPalette();
  EXPECT_FALSE(Frame->IsBlocked());
  TTextFrameUndo undo = TTextFrameUndo::Create();
  // A fresh record answers true, and Set turns just the given entry to false, so marking the
  // leading leaves the size as it was.
  EXPECT_TRUE(undo.GetInverse(TTextFrameUndoEntry::Leading));
  undo.Set(TTextFrameUndoEntry::Leading);
  EXPECT_FALSE(undo.GetInverse(TTextFrameUndoEntry::Leading));
  EXPECT_TRUE(undo.GetInverse(TTextFrameUndoEntry::Size));
}

} // namespace TextFrameTests
