// The HTML label's markup, links and colours, and the HTML panel around it.

#include "ui/controls/OVT.FMX.HtmlLabel.h"
#include "ui/controls/OVT.FMX.HtmlPanel.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include "core/Core.InvalidOperation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QTextLine>

namespace {

constexpr QRgb Blue = 0xFF0000FF;

// Link style and colour are fixed here, so in the markup tests an underline or this blue can only
// come from a link.
TOVTHtmlMarkup Parse(const QString& markup) { return ParseHtmlMarkup(markup, TOVTHtmlFontStyle::Underline, Blue); }

// The format of the last range covering position, as the layout resolves overlaps.
QTextCharFormat FormatAt(const QList<QTextLayout::FormatRange>& formats, int position) {
  // Merging in list order lets a later range replace only the properties it sets, so a character
  // inside nested bold and italic collects both. A range ends before start + length.
  QTextCharFormat result;
  for (const QTextLayout::FormatRange& range : formats) {
    if (range.start <= position && position < range.start + range.length) {
      result.merge(range.format);
    }
  }
  return result;
}

bool IsBold(const TOVTHtmlMarkup& markup, int at) { return FormatAt(markup.Formats, at).fontWeight() == QFont::Bold; }
bool IsItalic(const TOVTHtmlMarkup& markup, int at) { return FormatAt(markup.Formats, at).fontItalic(); }
bool IsUnderlined(const TOVTHtmlMarkup& markup, int at) { return FormatAt(markup.Formats, at).fontUnderline(); }

// An empty answer means that the markup was parsed without an error.
QString ErrorOf(const QString& markup) {
  try {
    Parse(markup);
  } catch (const EInvalidOperation& error) {
    return error.Message();
  }
  return {};
}

void Click(QWidget* widget, QPointF at, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  // The release names its button but reports none as still held, as Qt does for a real click.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// A point in the middle of the character at index in the label's first line.
QPointF PointAt(const TOVTHtmlLabel& label, int index) {
  // Lays out the text again with the label's font and formats, since bold characters are wider.
  // The huge line width prevents wrapping, so the point fits only a label whose text stays on one
  // line from its top left corner.
  QTextLayout layout(label.PlainText(), label.font());
  layout.setFormats(label.Formats());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  const double left = line.cursorToX(index);
  const double right = line.cursorToX(index + 1);
  return {(left + right) / 2, line.height() / 2};
}

} // namespace

TEST(HtmlMarkup, BoldWordInUtf16Indices) {
  const TOVTHtmlMarkup markup = Parse(QStringLiteral("Grüße, ein <b>fettes</b> 𝄞 Wort"));
  EXPECT_EQ(markup.Text, QStringLiteral("Grüße, ein fettes 𝄞 Wort"));
  ASSERT_EQ(markup.Formats.size(), 1);
  // "Grüße, ein " is 11 UTF-16 units long, so the six letters of the bold word take 11 to 16.
  // Counting UTF-8 bytes would give 13, as ü and ß take two each.
  EXPECT_EQ(markup.Formats[0].start, 11);
  EXPECT_EQ(markup.Formats[0].length, 6);
  EXPECT_FALSE(IsBold(markup, 10));
  EXPECT_TRUE(IsBold(markup, 11));
  EXPECT_TRUE(IsBold(markup, 16));
  EXPECT_FALSE(IsBold(markup, 17));
}

TEST(HtmlMarkup, ItalicInsideBoldIsBoldItalic) {
  const TOVTHtmlMarkup markup = Parse(QStringLiteral("<b>a<i>b</i>c</b><em>d</em><strong>e</strong>"));
  EXPECT_EQ(markup.Text, QStringLiteral("abcde"));
  EXPECT_TRUE(IsBold(markup, 0) && !IsItalic(markup, 0));
  EXPECT_TRUE(IsBold(markup, 1) && IsItalic(markup, 1));
  EXPECT_TRUE(IsBold(markup, 2) && !IsItalic(markup, 2));
  EXPECT_TRUE(!IsBold(markup, 3) && IsItalic(markup, 3));
  EXPECT_TRUE(IsBold(markup, 4));
}

TEST(HtmlMarkup, NamesIgnoreCaseWhateverTheLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  const TOVTHtmlMarkup markup = Parse(QStringLiteral("<I>x</i><STRONG>y</b><A HREF=\"u\">z</a>"));
  // Restored before the checks, so that a failing ASSERT cannot leave Turkish set for other tests.
  QLocale::setDefault(saved);
  EXPECT_TRUE(IsItalic(markup, 0));
  EXPECT_TRUE(IsBold(markup, 1));
  ASSERT_EQ(markup.Links.size(), 1u);
  EXPECT_EQ(markup.Links[0].HRef, QStringLiteral("u"));
}

TEST(HtmlMarkup, RaisesTheThreeErrors) {
  // An end tag has to match the innermost open tag, and it is matched by kind, not by spelling:
  // strong may be closed by b. In the first row the italic tag is still open when the end of bold
  // arrives.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a<i>b</b></i>", "HTML end tag doesn't match start tag"},
      {"a</b>", "HTML end tag without start tag"},
      {"a <b>bold", "HTML start tag without end tag"},
      {"<x>a</y>", ""}, // both unsupported: the same kind
      {"<strong>a</b>", ""},
  };
  for (const auto& [markup, message] : cases) {
    EXPECT_EQ(ErrorOf(QString::fromUtf8(markup)), QString::fromUtf8(message)) << markup;
  }
}

TEST(HtmlMarkup, MalformedTagsStayLiteralFromTheirLessThanSign) {
  // The first tag that cannot be read ends tag parsing for good: in the first row the later bold
  // pair stays as typed, while tags read before such a place still apply. Blanks are accepted
  // before the closing sign but not after the slash, and unknown attributes are skipped.
  const std::pair<const char*, const char*> cases[] = {
      {"1 < 2 and <b>x</b>", "1 < 2 and <b>x</b>"},
      {"<b>a</b> <h1>t</h1>", "a <h1>t</h1>"},
      {"<a href='x'>y</a>", "<a href='x'>y</a>"},
      {"x <a href=\"open", "x <a href=\"open"},
      {"trailing <", "trailing <"},
      {"<b>a</b><", "a<"},
      {"<u class=\"a\" x = \"b\"  >u</u>", "u"},
      {"<font color=\"#FF0000\"size=\"3\">c</font>", "c"},
      {"<b >a</b >", "a"},
      {"</ b>", "</ b>"},
  };
  for (const auto& [markup, text] : cases) {
    EXPECT_EQ(Parse(QString::fromUtf8(markup)).Text, QString::fromUtf8(text)) << markup;
  }
}

TEST(HtmlMarkup, DecodesTheThreeCharacterReferencesOfEscapedText) {
  // References are decoded once, so an escaped ampersand followed by "lt;" ends as the text "&lt;"
  // and not as a sign. Names are case-sensitive and other references stay as typed. The last row
  // shows that decoding goes on after tag parsing has ended.
  const std::pair<const char*, const char*> cases[] = {
      {"&lt;script&gt;x&lt;/script&gt;", "<script>x</script>"},
      {"a &amp;lt; b", "a &lt; b"},
      {"Tom & Jerry &nbsp;&AMP;&#60;&", "Tom & Jerry &nbsp;&AMP;&#60;&"},
      {"<b>&lt;</b>&amp;", "<&"},
      {"1 < 2 &amp; 3", "1 < 2 & 3"},
  };
  for (const auto& [markup, text] : cases)
    EXPECT_EQ(Parse(QString::fromUtf8(markup)).Text, QString::fromUtf8(text)) << markup;
  // Ranges count the decoded characters.
  const TOVTHtmlMarkup markup = Parse(QStringLiteral("&lt;&lt;<b>x</b>"));
  ASSERT_EQ(markup.Formats.size(), 1);
  // Two signs come before the bold letter, so it starts at 2; counted in the markup's own
  // characters, the two references would take 8.
  EXPECT_EQ(markup.Formats[0].start, 2);
  EXPECT_EQ(markup.Formats[0].length, 1);
}

TEST(HtmlMarkup, FontColours) {
  // Values are hexadecimal after # and decimal otherwise, so 255 is pure blue. The alpha digits
  // are replaced by FF, and nine digits no longer fit into 32 bits. Colour names are not known.
  const std::pair<const char*, std::optional<QRgb>> cases[] = {
      {"#80FF0000", 0xFFFF0000}, {"#00FF00", 0xFF00FF00}, {"255", 0xFF0000FF}, {"red", std::nullopt},
      {"", std::nullopt},        {"#", std::nullopt},     {"#1FFFFFFFF", std::nullopt}, {"#12G", std::nullopt},
  };
  for (const auto& [value, color] : cases) {
    EXPECT_EQ(ParseHtmlColor(QString::fromLatin1(value)), color) << value;
  }
  const TOVTHtmlMarkup red = Parse(QStringLiteral("<font color=\"#80FF0000\">r</font>"));
  EXPECT_EQ(FormatAt(red.Formats, 0).foreground().color().rgba(), 0xFFFF0000u);
  // A colour that cannot be read adds no range and raises no error.
  EXPECT_TRUE(Parse(QStringLiteral("<font color=\"red\">r</font>")).Formats.isEmpty());
}

TEST(HtmlMarkup, LinksUnderlineOnlyTheirText) {
  // An empty href still makes a link, but an anchor without href is plain text. The link covers 0
  // up to but not including 4, bold starts at 5, and position 10 lies in "plain".
  const TOVTHtmlMarkup markup = Parse(QStringLiteral("<a href=\"\">link</a> <b>bold</b><a>plain</a>"));
  EXPECT_EQ(markup.Text, QStringLiteral("link boldplain"));
  ASSERT_EQ(markup.Links.size(), 1u);
  EXPECT_EQ(markup.Links[0].StartPos, 0);
  EXPECT_EQ(markup.Links[0].EndPos, 4);
  EXPECT_TRUE(markup.Links[0].HRef.isEmpty());
  EXPECT_TRUE(IsUnderlined(markup, 0));
  EXPECT_EQ(FormatAt(markup.Formats, 0).foreground().color().rgba(), Blue);
  EXPECT_FALSE(IsUnderlined(markup, 5));
  EXPECT_TRUE(IsBold(markup, 5));
  EXPECT_FALSE(IsUnderlined(markup, 10));
}

TEST(HtmlMarkup, SurvivesHostileInput) {
  QString nested;
  // A parser that called itself for every open tag could run out of stack at this depth.
  for (int i = 0; i < 10000; ++i) {
    nested += QStringLiteral("<b>");
  }
  nested += QStringLiteral("x");
  for (int i = 0; i < 10000; ++i) {
    nested += QStringLiteral("</b>");
  }
  const TOVTHtmlMarkup deep = Parse(nested);
  EXPECT_EQ(deep.Text, QStringLiteral("x"));
  // Every pair yields its own range, although all of them cover the same single letter.
  EXPECT_EQ(deep.Formats.size(), 10000);

  QString big;
  while (big.size() < 1 << 20) {
    big += QStringLiteral("plain text <b>bold</b> <i>it</i> ");
  }
  EXPECT_EQ(Parse(big).Links.size(), 0u);
  // The quote is never closed, so the whole text stays literal, including the tags inside it; the
  // 9 extra characters are the start of the anchor up to and including its quote.
  EXPECT_EQ(Parse(QStringLiteral("<a href=\"") + big).Text.size(), big.size() + 9);
}

class HtmlLabel : public testing::Test {
protected:
  // The style type is global, so it is set before and after each test, and the one that turns it
  // dark cannot affect others.
  void SetUp() override { SetStyleType(TOVTFMXStyleType::Light); }
  void TearDown() override { SetStyleType(TOVTFMXStyleType::Light); }
};

TEST_F(HtmlLabel, ClicksOnLinksReportTheirTarget) {
  TOVTHtmlLabel label;
  label.resize(300, 40);
  label.SetText(QStringLiteral("Read the <a href=\"\">privacy statement</a> now"));
  std::vector<QString> clicked;
  // The attribute follows the handler: without one, clicks pass through the label to what lies
  // beneath; setting one makes it take the mouse, and null gives that up again.
  EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
  label.SetOnLinkClick([&](TOVTHtmlLabel* sender, const QString& href) {
    EXPECT_EQ(sender, &label);
    clicked.push_back(href);
  });
  EXPECT_FALSE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
  // "Read the " is 9 characters long, so index 12 lies in the link and index 2 before it. A right
  // click on the link must not count.
  Click(&label, PointAt(label, 12), Qt::RightButton);
  EXPECT_TRUE(clicked.empty());
  Click(&label, PointAt(label, 2), Qt::LeftButton);
  EXPECT_TRUE(clicked.empty());
  Click(&label, PointAt(label, 12), Qt::LeftButton);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_TRUE(clicked[0].isEmpty());
  // Both points lie inside the 300 by 40 label but off the text, one to the right and one below,
  // so the space around a link does not belong to it.
  EXPECT_EQ(label.GetLinkAt(QPointF(290, 5)), nullptr);
  EXPECT_EQ(label.GetLinkAt(QPointF(PointAt(label, 12).x(), 39)), nullptr);

  QMouseEvent move(QEvent::MouseMove, PointAt(label, 12), label.mapToGlobal(PointAt(label, 12)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&label, &move);
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  label.SetOnLinkClick(nullptr);
  EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
  // With no handler set, even a point on the link text is answered with null.
  EXPECT_EQ(label.GetLinkAt(PointAt(label, 12)), nullptr);
}

TEST_F(HtmlLabel, AFailedParseRaisesAndLeavesNoLink) {
  TOVTHtmlLabel label;
  label.SetOnLinkClick([](TOVTHtmlLabel*, const QString&) {});
  // A good text comes first, so there is a link that the failing one has to remove. After the
  // exception the label shows the raw markup without formats, and no click can reach the old
  // target.
  label.SetText(QStringLiteral("<a href=\"x\">x</a>"));
  EXPECT_EQ(label.Links().size(), 1u);
  EXPECT_THROW(label.SetText(QStringLiteral("<a href=\"x\">x")), EInvalidOperation);
  EXPECT_TRUE(label.Links().empty());
  EXPECT_EQ(label.PlainText(), QStringLiteral("<a href=\"x\">x"));
  EXPECT_TRUE(label.Formats().isEmpty());
}

TEST_F(HtmlLabel, LinkColourRefusesBlackAndFollowsTheStyle) {
  TOVTHtmlLabel label;
  EXPECT_EQ(label.LinkColor(), ThemeColor(5));
  label.SetText(QStringLiteral("<a href=\"x\">x</a>"));
  label.SetLinkColor(0xFF112233);
  EXPECT_EQ(label.LinkColor(), 0xFF112233u);
  EXPECT_EQ(FormatAt(label.Formats(), 0).foreground().color().rgba(), 0xFF112233u);
  // Black is ignored and the colour set before stays.
  label.SetLinkColor(0xFF000000);
  EXPECT_EQ(label.LinkColor(), 0xFF112233u);
  // Changing the style drops the colour that was set explicitly, and formats already made are
  // rebuilt with the new theme colour.
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(label.LinkColor(), ThemeColor(TOVTFMXStyleType::Dark, 5));
  EXPECT_EQ(FormatAt(label.Formats(), 0).foreground().color().rgba(), ThemeColor(TOVTFMXStyleType::Dark, 5));
  // The new style replaces the underline and is not added to it.
  label.SetLinkStyle(TOVTHtmlFontStyle::Bold);
  EXPECT_EQ(FormatAt(label.Formats(), 0).fontWeight(), QFont::Bold);
  EXPECT_FALSE(FormatAt(label.Formats(), 0).fontUnderline());
}

TEST_F(HtmlLabel, ThePanelFitsItsContentAroundTheLabel) {
  std::vector<QString> reported;
  SetExceptionHook([&](const QString& className, const std::exception&) { reported.push_back(className); });
  TOVTHtmlPanel panel;
  panel.resize(200, 100);
  panel.SetText(QStringLiteral("<b>Release notes</b>\nsecond line"));
  const TOVTHtmlLabel* label = panel.Content()->Label();
  EXPECT_EQ(label->pos(), QPoint(4, 4));
  EXPECT_GT(label->height(), 0);
  // The content adds the 4 pixel margin on both sides of the label, hence 8 in each direction.
  EXPECT_EQ(panel.Content()->size(), label->size() + QSize(8, 8));
  EXPECT_TRUE(reported.empty());
  // The panel does not let the parse error out to its caller: it reaches the hook once, under the
  // content's class name, and the content is still sized around the raw text.
  panel.SetText(QStringLiteral("<b>open"));
  // Unset before the checks, since the hook refers to a local list that a failing ASSERT would
  // leave behind.
  SetExceptionHook(nullptr);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], QStringLiteral("TOVTHtmlPanelContent"));
  EXPECT_EQ(panel.Content()->size(), label->size() + QSize(8, 8));
  EXPECT_EQ(panel.Text(), QStringLiteral("<b>open"));
}
