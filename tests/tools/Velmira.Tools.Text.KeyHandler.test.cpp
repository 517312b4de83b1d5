/*
 * Feeds single key presses to TTextToolKeyHandler and checks what they do to the lines, the caret,
 * the reported area and the clipboard. The handler works directly on the caller's caret and lines,
 * so a test reads the result from the objects it passed in. KeyTable covers editing, navigation
 * and pasting row by row; separate tests cover cut and copy, a refusing or absent clipboard,
 * logging and very large pastes. The last two tests check key classification and
 * TTextToolChangedInfo on their own, without a handler.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.h"

#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Helper.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.MemoryClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using TArea = TTextToolChangedArea;

// With the default keyChar of 0 the press carries a key code but no character, so whatever the
// handler does must follow from the code and the shift state.
TToolKeyboardEventData Key(uint16_t key, char16_t keyChar = 0, TShiftState shift = {}) {
  return TToolKeyboardEventData::Create(key, keyChar, shift);
}
TToolKeyboardEventData Ctrl(uint16_t key, char16_t keyChar = 0) { return Key(key, keyChar, {TShiftStateFlag::Ctrl}); }
// The reverse of a bare Key: the code is 0, so only the character can decide what happens.
TToolKeyboardEventData Char(char16_t c) { return Key(0, c); }

// Each literal is read up to its terminating NUL, so a line built here cannot contain one.
QStringList Lines(std::initializer_list<const char16_t*> lines) {
  QStringList result;
  for (const char16_t* line : lines)
    result.append(QString::fromUtf16(line));
  return result;
}

std::shared_ptr<TClipboardTextData> TextData(QStringList lines) {
  auto data = std::make_shared<TClipboardTextData>();
  data->Lines = std::move(lines);
  return data;
}

// One row of KeyTable: lines and caret before the press, the press itself, then the expected
// lines, caret and area. Line and Character may lie outside the text, as some rows require.
struct TKeyCase {
  const char* Name;
  QStringList Before;
  int32_t Line, Character;
  TToolKeyboardEventData Data;
  QStringList After;
  int32_t NewLine, NewCharacter;
  TArea Area;
  // Without a value the clipboard stays empty; an empty list instead puts text data with no lines
  // on it. The rows "paste with nothing on the clipboard" and "paste of no lines" differ in just
  // this.
  std::optional<QStringList> Clipboard = std::nullopt;  // its lines before, when any
};

// One press on the lines with the caret at (Line, Character).
class TextToolKeyHandler : public testing::Test {
protected:
  // Builds a new handler for each press, so nothing carries over from one press to the next except
  // the caret, the lines and the clipboard.
  TTextToolChangedInfo Press(QStringList& lines, TTextToolCaret& caret, const TToolKeyboardEventData& data) {
    TTextToolKeyHandler handler(caret, lines, Clipboard);
    return handler.Process(data);
  }
  QStringList ClipboardLines() {
    const auto data = std::dynamic_pointer_cast<TClipboardTextData>(Clipboard->GetData());
    return data ? data->Lines : QStringList{QStringLiteral("<none>")};
  }

  std::shared_ptr<TMemoryClipboard> Clipboard = std::make_shared<TMemoryClipboard>();
};

// Checks lines, caret and area together, because a press can get one right and another wrong.
// Typing and Tab report CurrentLine; edits by Return, Delete, Backspace and paste report Complete,
// even when a single line changed; moving the caret or doing nothing reports None.
TEST_F(TextToolKeyHandler, KeyTable) {
  using namespace TextToolKey;
  const std::vector<TKeyCase> cases = {
      {"typing into a new layer", {}, 0, 0, Char(u'A'), Lines({u"A"}), 0, 1, TArea::CurrentLine},
      {"Return in a new layer", {}, 0, 0, Key(Return, u'\r'), Lines({u"", u""}), 1, 0, TArea::Complete},
      {"Tab in a new layer", {}, 0, 0, Key(Tab, u'\t'), Lines({u"  "}), 0, 2, TArea::CurrentLine},
      {"Tab inside a line", Lines({u"ab"}), 0, 1, Key(Tab), Lines({u"a  b"}), 0, 3, TArea::CurrentLine},
      {"typing inside a line", Lines({u"ac"}), 0, 1, Char(u'b'), Lines({u"abc"}), 0, 2, TArea::CurrentLine},
      {"typing on a line below the text", Lines({u"ab"}), 2, 5, Char(u'x'), Lines({u"ab", u"", u"x"}), 2, 1,
       TArea::CurrentLine},
      {"typing beyond the line's end", Lines({u"ab"}), 0, 9, Char(u'x'), Lines({u"abx"}), 0, 3, TArea::CurrentLine},
      {"Shift+letter types its character", Lines({u"a"}), 0, 1, Key('B', u'B', {TShiftStateFlag::Shift}),
       Lines({u"aB"}), 0, 2, TArea::CurrentLine},
      {"Return in the middle", Lines({u"abcd"}), 0, 2, Key(Return), Lines({u"ab", u"cd"}), 1, 0, TArea::Complete},
      {"Return at the end", Lines({u"ab", u"cd"}), 0, 2, Key(Return), Lines({u"ab", u"", u"cd"}), 1, 0,
       TArea::Complete},
      {"Delete at the end of line 0 joins", Lines({u"ab", u"cd"}), 0, 2, Key(Delete), Lines({u"abcd"}), 0, 2,
       TArea::Complete},
      {"Delete inside", Lines({u"abc"}), 0, 1, Key(Delete), Lines({u"ac"}), 0, 1, TArea::Complete},
      {"Ctrl+Delete acts as Delete", Lines({u"abc"}), 0, 0, Ctrl(Delete), Lines({u"bc"}), 0, 0, TArea::Complete},
      {"Delete at the very end", Lines({u"ab"}), 0, 2, Key(Delete), Lines({u"ab"}), 0, 2, TArea::None},
      {"Backspace at the start of line 1", Lines({u"ab", u"cd"}), 1, 0, Key(Backspace), Lines({u"abcd"}), 0, 2,
       TArea::Complete},
      {"Backspace at the start of an empty line", Lines({u"ab", u""}), 1, 0, Key(Backspace), Lines({u"ab"}), 0, 2,
       TArea::Complete},
      {"Backspace inside", Lines({u"abc"}), 0, 2, Key(Backspace), Lines({u"ac"}), 0, 1, TArea::Complete},
      {"Backspace at the very start", Lines({u"ab"}), 0, 0, Key(Backspace), Lines({u"ab"}), 0, 0, TArea::None},
      {"Backspace beyond the line's end", Lines({u"abc"}), 0, 7, Key(Backspace), Lines({u"ab"}), 0, 2,
       TArea::Complete},
      {"Down onto a shorter line", Lines({u"abcdef", u"gh"}), 0, 5, Key(Down), Lines({u"abcdef", u"gh"}), 1, 2,
       TArea::None},
      {"Up keeps the shorter column", Lines({u"abcdef", u"gh"}), 1, 2, Key(Up), Lines({u"abcdef", u"gh"}), 0, 2,
       TArea::None},
      {"Up on the first line", Lines({u"ab"}), 0, 1, Key(Up), Lines({u"ab"}), 0, 1, TArea::None},
      {"Down on the last line", Lines({u"ab"}), 0, 1, Key(Down), Lines({u"ab"}), 0, 1, TArea::None},
      {"Right at a line's end", Lines({u"ab", u"cd"}), 0, 2, Key(Right), Lines({u"ab", u"cd"}), 1, 0, TArea::None},
      {"Right at the very end", Lines({u"ab"}), 0, 2, Key(Right), Lines({u"ab"}), 0, 2, TArea::None},
      {"Right beyond the end stays", Lines({u"ab"}), 0, 4, Key(Right), Lines({u"ab"}), 0, 4, TArea::None},
      {"Left at a line's start", Lines({u"ab", u"cd"}), 1, 0, Key(Left), Lines({u"ab", u"cd"}), 0, 2, TArea::None},
      {"Left at the very start", Lines({u"ab"}), 0, 0, Key(Left), Lines({u"ab"}), 0, 0, TArea::None},
      {"Shift+Left acts as Left", Lines({u"ab"}), 0, 2, Key(Left, 0, {TShiftStateFlag::Shift}), Lines({u"ab"}), 0, 1,
       TArea::None},
      {"End", Lines({u"abc"}), 0, 1, Key(End), Lines({u"abc"}), 0, 3, TArea::None},
      {"End on a missing line", Lines({u"abc"}), 3, 2, Key(End), Lines({u"abc"}), 3, 0, TArea::None},
      {"Home", Lines({u"abc"}), 0, 2, Key(Home), Lines({u"abc"}), 0, 0, TArea::None},
      {"paste of three lines", Lines({u"xy"}), 0, 1, Ctrl(V), Lines({u"xa", u"b", u"cy"}), 2, 1, TArea::Complete,
       Lines({u"a", u"b", u"c"})},
      {"paste of one line", Lines({u"xy"}), 0, 1, Ctrl(V), Lines({u"xaby"}), 0, 3, TArea::Complete, Lines({u"ab"})},
      {"paste ending in a line break", Lines({u"xy"}), 0, 2, Ctrl(V), Lines({u"xyab", u""}), 1, 0, TArea::Complete,
       Lines({u"ab", u""})},
      {"paste into a new layer", {}, 0, 0, Ctrl(V), Lines({u"a", u"b"}), 1, 1, TArea::Complete, Lines({u"a", u"b"})},
      {"paste of a text with CR LF inside a line", Lines({u"xy"}), 0, 1, Ctrl(V), Lines({u"xa", u"by"}), 1, 1,
       TArea::Complete, Lines({u"a\r\nb"})},
      {"lone CR and LF stay inside the piece", Lines({u""}), 0, 0, Ctrl(V), Lines({u"a\rb\nc"}), 0, 5,
       TArea::Complete, Lines({u"a\rb\nc"})},
      {"paste of an empty text", Lines({u"xy"}), 0, 1, Ctrl(V), Lines({u"xy"}), 0, 1, TArea::None, Lines({u""})},
      {"paste of no lines", Lines({u"xy"}), 0, 1, Ctrl(V), Lines({u"xy"}), 0, 1, TArea::None, QStringList{}},
      {"paste with nothing on the clipboard", Lines({u"xy"}), 0, 1, Ctrl(V), Lines({u"xy"}), 0, 1, TArea::None},
      {"V without Ctrl types v", Lines({u"xy"}), 0, 1, Key(V, u'v'), Lines({u"xvy"}), 0, 2, TArea::CurrentLine},
      {"Ctrl+A is unknown", Lines({u"ab"}), 0, 1, Ctrl('A', u'\x01'), Lines({u"ab"}), 0, 1, TArea::None},
      {"a lone surrogate is not typed", Lines({u"ab"}), 0, 1, Char(u'\xD800'), Lines({u"ab"}), 0, 1, TArea::None},
      {"a combining mark is not typed", Lines({u"ab"}), 0, 1, Char(u'\x0301'), Lines({u"ab"}), 0, 1, TArea::None},
      {"NUL is not typed", Lines({u"ab"}), 0, 1, Char(0), Lines({u"ab"}), 0, 1, TArea::None},
      {"Escape is not for the key handler", Lines({u"ab"}), 0, 1, Key(Escape, u'\x1b'), Lines({u"ab"}), 0, 1,
       TArea::None},
      {"a symbol is typed", Lines({u""}), 0, 0, Char(u'\x20AC'), Lines({u"\x20AC"}), 0, 1, TArea::CurrentLine},
      {"a line separator is typed", Lines({u""}), 0, 0, Char(u'\x2028'), Lines({u"\x2028"}), 0, 1,
       TArea::CurrentLine},
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The clipboard is shared by all rows, so without this a row that expects it empty would paste
    // the text of an earlier row.
    Clipboard->ClearData();
    if (c.Clipboard)
      Clipboard->SetData(TextData(*c.Clipboard));
    QStringList lines = c.Before;
    // No renderer or layer is needed: the handler tests use the caret only as a line and a
    // character. MoveTo keeps positions beyond the text, which the rows with a caret past the
    // line's end depend on.
    TTextToolCaret caret(nullptr, nullptr);
    caret.MoveTo(c.Line, c.Character);
    const TTextToolChangedInfo info = Press(lines, caret, c.Data);
    EXPECT_EQ(lines, c.After);
    EXPECT_EQ(caret.Line(), c.NewLine);
    EXPECT_EQ(caret.Character(), c.NewCharacter);
    EXPECT_EQ(info.Area, c.Area);
  }
}

// There is no selection: both keys take all lines wherever the caret stands, here in the middle of
// "cd". Copy reports None since the text is unchanged.
TEST_F(TextToolKeyHandler, CutTakesTheWholeTextAndCopyLeavesIt) {
  QStringList lines = Lines({u"ab", u"cd"});
  TTextToolCaret caret(nullptr, nullptr);
  caret.MoveTo(1, 1);
  EXPECT_EQ(Press(lines, caret, Ctrl(TextToolKey::C)).Area, TArea::None);
  EXPECT_EQ(ClipboardLines(), Lines({u"ab", u"cd"}));
  EXPECT_EQ(lines, Lines({u"ab", u"cd"}));
  EXPECT_EQ(caret.Line(), 1);

  // Removes what the copy left, so the lines found after the cut must come from the cut itself.
  Clipboard->ClearData();
  EXPECT_EQ(Press(lines, caret, Ctrl(TextToolKey::X)).Area, TArea::Complete);
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_EQ(ClipboardLines(), Lines({u"ab", u"cd"}));
  EXPECT_EQ(caret.Line(), 0);
  EXPECT_EQ(caret.Character(), 0);
}

TEST_F(TextToolKeyHandler, CopyOfAnEmptyTextLeavesTheClipboard) {
  Clipboard->SetData(TextData(Lines({u"kept"})));
  // Both forms of an empty text count: no lines at all, and one line without characters.
  for (QStringList lines : {QStringList{}, Lines({u""})}) {
    TTextToolCaret caret(nullptr, nullptr);
    Press(lines, caret, Ctrl(TextToolKey::C));
    EXPECT_EQ(ClipboardLines(), Lines({u"kept"}));
  }
  // The single write is the setup above, so neither copy wrote to the clipboard, not even the same
  // text again.
  EXPECT_EQ(Clipboard->SetCount, 1);
}

// Cutting may remove the text only once the clipboard has taken it; otherwise the sole copy would
// be lost. The caret has to stay as well.
TEST_F(TextToolKeyHandler, ARefusedCutKeepsTheText) {
  QStringList lines = Lines({u"ab"});
  TTextToolCaret caret(nullptr, nullptr);
  caret.MoveTo(0, 2);
  Clipboard->Refuse = true;
  EXPECT_EQ(Press(lines, caret, Ctrl(TextToolKey::X)).Area, TArea::None);
  EXPECT_EQ(lines, Lines({u"ab"}));
  EXPECT_EQ(caret.Character(), 2);
}

TEST_F(TextToolKeyHandler, WithoutAClipboardNothingIsCopiedOrPasted) {
  QStringList lines = Lines({u"ab"});
  TTextToolCaret caret(nullptr, nullptr);
  // Built directly because Press always passes the fixture's clipboard. A cut without a clipboard
  // must keep the lines, just like a refused one.
  TTextToolKeyHandler handler(caret, lines, nullptr);
  EXPECT_EQ(handler.Process(Ctrl(TextToolKey::V)).Area, TArea::None);
  EXPECT_EQ(handler.Process(Ctrl(TextToolKey::X)).Area, TArea::None);
  EXPECT_EQ(lines, Lines({u"ab"}));
}

TEST_F(TextToolKeyHandler, AnUnknownKeyIsLoggedWithItsCode) {
  QStringList lines = Lines({u"ab"});
  TTextToolCaret caret(nullptr, nullptr);
  // Must exist before the press, whose warning it is to catch.
  TLoggerCapture capture;
  EXPECT_EQ(Press(lines, caret, Ctrl('A', u'\x01')), TTextToolChangedInfo::None());
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].Severity, TZTKLoggerSeverity::Warning);
  // 65 is the code of 'A' in decimal: the log names the key code, not the control character \x01
  // that came with the press.
  EXPECT_EQ(capture.Lines()[0].Msg, QStringLiteral("{TTextToolKeyHandler} Unknown key kind (65)"));
}

// Checks the seams and the line count of a large paste. The caret splits "head" into "he" and
// "ad": the first pasted line is joined to "he", the last to "ad", and "tail" moves down whole.
TEST_F(TextToolKeyHandler, MegabytesOfPastedLinesGoInOnce) {
  QStringList pasted;
  for (int i = 0; i < 200000; ++i)
    pasted.append(QStringLiteral("line %1 of the paste").arg(i));
  Clipboard->SetData(TextData(pasted));
  QStringList lines = Lines({u"head", u"tail"});
  TTextToolCaret caret(nullptr, nullptr);
  caret.MoveTo(0, 2);
  EXPECT_EQ(Press(lines, caret, Ctrl(TextToolKey::V)).Area, TArea::Complete);
  // The 200000 pasted lines replace "head", and "tail" makes one more.
  ASSERT_EQ(lines.size(), 200001);
  EXPECT_EQ(lines.front(), QStringLiteral("heline 0 of the paste"));
  EXPECT_EQ(lines.at(199999), QStringLiteral("line 199999 of the pastead"));
  EXPECT_EQ(lines.back(), QStringLiteral("tail"));
  EXPECT_EQ(caret.Line(), 199999);
  // The caret stops at the end of the pasted text, before the "ad" carried over from the split
  // line.
  EXPECT_EQ(caret.Character(), QStringLiteral("line 199999 of the paste").size());

  // One line of 4 MB.
  Clipboard->SetData(TextData({QString(2 * 1024 * 1024, QChar(u'z'))}));
  lines = Lines({u"ab"});
  caret.MoveTo(0, 1);
  Press(lines, caret, Ctrl(TextToolKey::V));
  // The two added characters are the a before and the b after the pasted run; the caret counts
  // only the a.
  EXPECT_EQ(lines.front().size(), 2 * 1024 * 1024 + 2);
  EXPECT_EQ(caret.Character(), 2 * 1024 * 1024 + 1);
}

// The key code is considered before the character, and Ctrl matters for some keys only. Return is
// Misc although it carries a character, End stays Navigation with Ctrl, and C is a Shortcut with
// Ctrl but Text without it.
TEST_F(TextToolKeyHandler, KindsOfKeys) {
  using namespace TextToolKey;
  EXPECT_EQ(TextToolKeyKindOf(Key(Left)), TTextToolKeyKind::Navigation);
  EXPECT_EQ(TextToolKeyKindOf(Ctrl(End)), TTextToolKeyKind::Navigation);
  EXPECT_EQ(TextToolKeyKindOf(Key(Return, u'\r')), TTextToolKeyKind::Misc);
  EXPECT_EQ(TextToolKeyKindOf(Ctrl(C, u'\x03')), TTextToolKeyKind::Shortcut);
  EXPECT_EQ(TextToolKeyKindOf(Key(C, u'c')), TTextToolKeyKind::Text);
  EXPECT_EQ(TextToolKeyKindOf(Key(0x21)), TTextToolKeyKind::None) << "Page Up";
  EXPECT_EQ(TextToolKeyKindOf(Char(u' ')), TTextToolKeyKind::Text);
  EXPECT_EQ(TextToolKeyKindOf(Char(u'7')), TTextToolKeyKind::Text);
  EXPECT_EQ(TextToolKeyKindOf(Char(u'\x00BD')), TTextToolKeyKind::Text) << "a number that is no digit";
  EXPECT_EQ(TextToolKeyKindOf(Char(u'\xE000')), TTextToolKeyKind::None) << "private use";
  EXPECT_EQ(TextToolKeyKindOf(Char(u'\x200B')), TTextToolKeyKind::None) << "a format character";
}

// Only a change that covers something is valid. A Custom area needs a real extent: {5, 5, 5, 9}
// has no width and fails, while {5, 5, 6, 9} is one wide and passes.
TEST(TextToolChangedInfo, Validity) {
  EXPECT_FALSE(TTextToolChangedInfo::None().IsValid());
  EXPECT_TRUE(TTextToolChangedInfo::Complete().IsValid());
  EXPECT_TRUE(TTextToolChangedInfo::CurrentLine().IsValid());
  EXPECT_FALSE(TTextToolChangedInfo::Custom({}).IsValid());
  EXPECT_FALSE(TTextToolChangedInfo::Custom({5, 5, 5, 9}).IsValid());
  EXPECT_TRUE(TTextToolChangedInfo::Custom({5, 5, 6, 9}).IsValid());
  // Create with the Custom area keeps the rectangle, so it equals the value from the Custom
  // shorthand.
  EXPECT_EQ(TTextToolChangedInfo::Create(TArea::Custom, {1, 2, 3, 4}), TTextToolChangedInfo::Custom({1, 2, 3, 4}));
}

}  // namespace
