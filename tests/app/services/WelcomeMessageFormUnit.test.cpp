/*
 * Builds TWelcomeMessageForm windows from messages made in code and checks their layout, texts,
 * links, pictures and colours. The usual path is to fill a TVMWelcomeMessage, pass it to
 * SetContent and then look at the child widgets or click them. Links either close the form, leave
 * a command name for the caller to run, or go to a callback that opens web addresses. The last
 * test covers the card glyphs, which are drawn from SVG text.
 */
#include "app/services/WelcomeMessageFormUnit.h"

#include "app/services/WelcomeMessageFormUnit.Export.h"
#include "app/services/WelcomeMessageFormUnit.Glyphs.h"
#include "tests/app/TestApplication.h"
#include "tests/app/services/LogLines.h"
#include "ui/controls/OVT.FMX.HtmlLabel.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

namespace WelcomeFormTests {

class WelcomeMessageForm : public testing::Test {
protected:
  void SetUp() override { TestApplication(); }
};

// Gives the glyph tests a suite name of their own while keeping the application, which pixmaps
// need.
class WelcomeMessageGlyphs : public WelcomeMessageForm {};

TVMWelcomeMessageButton LinkButton(const QString& caption, const QString& url) {
  TVMWelcomeMessageButton button;
  button.FCaption.FEnglish = caption;
  button.FUrl.FEnglish = url;
  return button;
}

// Finds a button by its exact text at any depth below the background and returns the first match,
// or nullptr. Captions within one message therefore have to be unique.
QPushButton* ButtonNamed(TWelcomeMessageForm& form, const QString& text) {
  for (QPushButton* button : form.Background->findChildren<QPushButton*>())
    if (button->text() == text)
      return button;
  return nullptr;
}

TEST_F(WelcomeMessageForm, HeaderAndBackgroundSizeTheClientArea) {
  TVMWelcomeMessage msg;
  {
    TWelcomeMessageForm form(TVMWelcomeMessageLanguage::English);
    form.SetContent(msg);
    EXPECT_EQ(form.size(), QSize(610, 380));
    // The form is never shown, so isVisible would be false for every child; isVisibleTo tells
    // whether the child would appear along with the form.
    EXPECT_FALSE(form.BannerBackground->isVisibleTo(&form));
  }
  msg.Background().FHeight = 300;
  msg.Background().FHeader = true;
  msg.Background().FWidth = 500;
  TWelcomeMessageForm form(TVMWelcomeMessageLanguage::English);
  form.SetContent(msg);
  // With the header on, a background height of 300 gives a client area 378 high, 78 more, while
  // the width of 500 is taken as it is.
  EXPECT_EQ(form.size(), QSize(500, 378));
  EXPECT_TRUE(form.BannerBackground->isVisibleTo(&form));
  EXPECT_EQ(form.TitleLabel->pos(), QPoint(8, 18));
  EXPECT_EQ(form.TextLabel->geometry(), QRect(12, 60, 586, 278));
}

TEST_F(WelcomeMessageForm, TextsAreExpandedAndShownInTheUsersLanguage) {
  // Covers four replacements at once: a doubled ampersand becomes one, an anchor without a target
  // gets an empty href, and both %s and %S become the product name.
  EXPECT_EQ(ExpandWelcomeMessageText("Tom && Jerry <a>here</a> %s %S"),
            "Tom & Jerry <a href=\"\">here</a> Velmira Velmira");
  // Red and blue change places, 33 22 11 to 11 22 33, and the top byte 80 stays where it is.
  EXPECT_EQ(WelcomeMessageColor(0x80332211u), 0x80112233u);
  TVMWelcomeMessage msg;
  msg.Caption() = {"Welcome to %s", "Willkommen bei %s", -1};
  msg.Text() = {"Body", "Text", 20};
  TWelcomeMessageForm form(TVMWelcomeMessageLanguage::German);
  form.SetContent(msg);
  EXPECT_EQ(form.windowTitle(), "Willkommen bei Velmira");
  EXPECT_EQ(form.TextLabel->Text(), "Text");
  EXPECT_EQ(form.TextLabel->font().pointSize(), 20);
  EXPECT_FALSE(form.TitleLabel->isVisibleTo(&form));
  EXPECT_EQ(WelcomeMessageLanguageOf(3079), TVMWelcomeMessageLanguage::German);
  EXPECT_EQ(WelcomeMessageLanguageOf(1033), TVMWelcomeMessageLanguage::English);
}

TEST_F(WelcomeMessageForm, LinksCloseNameACommandOrOpenOnlyWebAddresses) {
  TLogLines log;
  TVMWelcomeMessage msg;
  msg.AddButton(LinkButton("Close", "message:close"));
  msg.AddButton(LinkButton("Prefs", "MenuCommand:TPreferencesCommand"));
  msg.AddButton(LinkButton("Quit", "MenuCommand:TCloseAppCommand"));
  msg.AddButton(LinkButton("Web", "https://example.org/%s"));
  msg.AddButton(LinkButton("File", "file:///etc/passwd"));
  QStringList opened;
  // Message, callback target and log are shared by both forms, which is why they are declared
  // before them. The form is shown because the test clicks its buttons and checks isVisible.
  const auto make = [&](TWelcomeMessageForm& form) {
    form.SetOnOpenWebsite([&](const QString& url) { opened.append(url); });
    form.SetContent(msg);
    form.show();
  };
  {
    TWelcomeMessageForm form(TVMWelcomeMessageLanguage::English);
    make(form);
    QTest::mouseClick(ButtonNamed(form, "Quit"), Qt::LeftButton);
    QTest::mouseClick(ButtonNamed(form, "File"), Qt::LeftButton);
    QTest::mouseClick(ButtonNamed(form, "Web"), Qt::LeftButton);
    // None of the three clicks closes the form: the command and the file address are refused with
    // a log line, and the web address goes to the callback.
    EXPECT_TRUE(form.isVisible());
    // The placeholder is expanded in addresses too, and the file address never got this far.
    EXPECT_EQ(opened, QStringList{"https://example.org/Velmira"});
    EXPECT_TRUE(log.Contains("{TWelcomeMessageForm} The menu command \"TCloseAppCommand\" may not be run from a message"));
    EXPECT_TRUE(log.Contains("{TWelcomeMessageForm} The address \"file:///etc/passwd\" is no web address; not opened"));
    QTest::mouseClick(ButtonNamed(form, "Close"), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.RunCommand(), "");
  }
  // A second form is needed because the first has been closed. A permitted command also closes the
  // form with Accepted, but it is only named in RunCommand and left for the caller to run.
  TWelcomeMessageForm form(TVMWelcomeMessageLanguage::English);
  make(form);
  QTest::mouseClick(ButtonNamed(form, "Prefs"), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.RunCommand(), "TPreferencesCommand");
  // An anchor without a target expands to an empty href, so an empty link can really arrive here;
  // the call just has to return without raising.
  form.LinkClickHandler("");
}

TEST_F(WelcomeMessageForm, UndecodablePicturesAreHiddenAndGeometryIsClamped) {
  TLogLines log;
  TVMWelcomeMessage msg;
  TVMWelcomeMessageImage broken;
  broken.FData = "not a picture";
  msg.AddImage(broken);
  QImage picture(4, 3, QImage::Format_ARGB32);
  picture.fill(Qt::green);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  TVMWelcomeMessageImage good;
  good.FDataBase64 = QString::fromLatin1(png.toBase64());
  good.FLeft = 5;
  good.FTop = 6;
  msg.AddImage(good);
  TVMWelcomeMessageButton huge = LinkButton("Huge", "");
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  // With such values a plain sum of position and size would overflow.
  huge.FLeft = -2147483647 - 1;
  huge.FTop = 2147483647;
  huge.FWidth = 2147483647;
  huge.FHeight = -5;
  msg.AddButton(huge);
  msg.Background().FWidth = 99999;
  TVMWelcomeMessageCard card;
  card.FGlyphIndex = 30;
  card.FCaption.FEnglish = "New";
  msg.AddCard(card);
  TVMWelcomeMessageCard plain;
  plain.FGlyphIndex = -1;
  msg.AddCard(plain);

  TWelcomeMessageForm form(TVMWelcomeMessageLanguage::English);
  form.SetContent(msg);
  EXPECT_EQ(form.width(), 2000);
  // Direct children only, since the cards hold QLabels of their own for caption and icon, which
  // would be counted as pictures.
  const QList<QLabel*> images = form.Background->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(images.size(), 2);
  // Sent behind every other element, so first among the children.
  EXPECT_EQ(form.Background->children().indexOf(images[0]), 0);
  const auto shown = std::find_if(images.begin(), images.end(), [&](QLabel* image) { return image->isVisibleTo(&form); });
  ASSERT_NE(shown, images.end());
  // Both pictures have a label, but only the one that could be decoded is visible.
  EXPECT_EQ(std::count_if(images.begin(), images.end(), [&](QLabel* image) { return image->isVisibleTo(&form); }), 1);
  EXPECT_EQ((*shown)->geometry(), QRect(5, 6, 4, 3));
  EXPECT_TRUE(log.Contains("{TWelcomeMessageForm} Failed to load bitmap"));
  // Each value is brought into range by itself: the left edge to 0, the top to the last row of the
  // background, the width to 2000 and the height to 1.
  EXPECT_EQ(ButtonNamed(form, "Huge")->geometry(), QRect(0, form.Background->height() - 1, 2000, 1));
  const QList<QPushButton*> buttons = form.Background->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(buttons.size(), 3);
  // The two cards come before the "Huge" button among the children, although the button was added
  // to the message first.
  EXPECT_EQ(buttons[0]->findChildren<QLabel*>().size(), 2);  // caption and icon
  EXPECT_EQ(buttons[1]->findChildren<QLabel*>().size(), 1);  // caption only
}

// A window with a banner and one card, checked against the current style's colours.
void ExpectTheThemeColours() {
  TVMWelcomeMessage msg;
  msg.Background().FHeader = true;
  TVMWelcomeMessageCard card;
  card.FGlyphIndex = 9;
  msg.AddCard(card);
  TWelcomeMessageForm form(TVMWelcomeMessageLanguage::English);
  form.SetContent(msg);
  // grab paints the widget into a pixmap without the window being shown.
  const QImage banner = form.BannerBackground->grab().toImage();
  // Two opposite corners lie on the border, and the pixel at 3, 3 lies inside it, on the fill.
  EXPECT_EQ(banner.pixel(0, 0), ThemeColor(26));
  EXPECT_EQ(banner.pixel(banner.width() - 1, banner.height() - 1), ThemeColor(26));
  EXPECT_EQ(banner.pixel(3, 3), ThemeColor(23));

  const QList<QPushButton*> buttons = form.Background->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(buttons.size(), 1);
  QImage icon;
  // Caption and icon are both labels; only the icon's has a pixmap.
  for (const QLabel* label : buttons[0]->findChildren<QLabel*>())
    if (!label->pixmap().isNull())
      icon = label->pixmap().toImage();
  ASSERT_FALSE(icon.isNull());
  int inked = 0, otherColour = 0;
  // Only fully opaque pixels are compared, because smoothed edges are partly transparent. The mask
  // drops the alpha byte, so the colour alone counts.
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (qAlpha(icon.pixel(x, y)) == 255) {
        ++inked;
        otherColour += (icon.pixel(x, y) & 0xFFFFFF) != (ThemeColor(5) & 0xFFFFFF);
      }
  // Without this check an icon with no opaque pixel would pass, as it has no pixel of another
  // colour either.
  EXPECT_GT(inked, 0);
  EXPECT_EQ(otherColour, 0);
}

// The banner and the card icons take the style's theme colours: fill 23, border 26, tint 5.
TEST_F(WelcomeMessageForm, TheBannerAndTheIconsTakeTheThemeColours) {
  // The style applies to the whole process, so it is put back at the end. A failed ASSERT in the
  // helper leaves only the helper, so the restore still runs.
  const TOVTFMXStyleType before = GetStyleType();
  for (const TOVTFMXStyleType style : {TOVTFMXStyleType::Dark, TOVTFMXStyleType::Light}) {
    SetStyleType(style);
    SCOPED_TRACE(StyleTypeName(style).toStdString());
    ExpectTheThemeColours();
  }
  SetStyleType(before);
}

TEST_F(WelcomeMessageForm, TheBoxShowsOnlyForHideableMessages) {
  TVMWelcomeMessage msg;
  TWelcomeMessageForm form(TVMWelcomeMessageLanguage::English);
  form.SetContent(msg);
  form.DoNotShowAgainBox->setChecked(true);
  // A ticked box does not count while the message is not hideable. The same tick counts as soon as
  // SetIsHideable is called, without another click.
  EXPECT_FALSE(form.DoNotShowAgain());
  form.SetIsHideable(true);
  EXPECT_TRUE(form.DoNotShowAgainBox->isVisibleTo(&form));
  EXPECT_EQ(form.DoNotShowAgainBox->text(), "Do not show again");
  EXPECT_TRUE(form.DoNotShowAgain());
  EXPECT_EQ(form.OkBtn->text(), "OK");
}

TEST_F(WelcomeMessageForm, TheAccessHandsBackTheChoicesWhateverTheResult) {
  TVMWelcomeMessage msg;
  msg.AddButton(LinkButton("About", "MenuCommand:TAboutCommand"));
  // The callback takes the place of running the dialog: it ticks the box, follows a link and
  // reports Rejected. Show must hand back both choices all the same, so callers cannot take them
  // as a sign that the dialog was accepted.
  TWelcomeMessageFormAccess access(nullptr, nullptr, [](TWelcomeMessageForm& form) {
    form.DoNotShowAgainBox->setChecked(true);
    form.LinkClickHandler("MenuCommand:TAboutCommand");
    return int(QDialog::Rejected);
  });
  bool doNotShowAgain = false;
  QString runCommand;
  access.Show(msg, true, doNotShowAgain, runCommand);
  EXPECT_TRUE(doNotShowAgain);
  EXPECT_EQ(runCommand, "TAboutCommand");
}

TEST_F(WelcomeMessageGlyphs, ThirtyOneNamedDrawingsInOrder) {
  EXPECT_EQ(WelcomeCardGlyphName(0), "Property");
  EXPECT_EQ(WelcomeCardGlyphName(18), "Ipad Pro");
  EXPECT_EQ(WelcomeCardGlyphName(30), "New");
  // The indexes run from 0 to 30; one past the end gives an empty name and does not fail.
  EXPECT_EQ(WelcomeCardGlyphName(31), "");
  for (int i = 0; i < WelcomeCardGlyphCount; ++i) {
    QSvgRenderer renderer(WelcomeCardGlyphSvg(i).toUtf8());
    EXPECT_TRUE(renderer.isValid()) << i;
    const QImage image = WelcomeCardGlyph(i, Qt::red).toImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    // A valid SVG can still draw nothing, so the search looks for one pixel that is not fully
    // transparent and stops at the first.
    bool painted = false;
    for (int y = 0; y < 32 && !painted; ++y)
      for (int x = 0; x < 32 && !painted; ++x)
        painted = qAlpha(image.pixel(x, y)) > 0;
    EXPECT_TRUE(painted) << i;
  }
  // A card with index -1 has no icon, and a null pixmap stands for that.
  EXPECT_TRUE(WelcomeCardGlyph(-1, Qt::red).isNull());
}

}  // namespace WelcomeFormTests
