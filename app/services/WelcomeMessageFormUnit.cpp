/*
 * Builds a fixed-size dialog from a welcome message and turns clicks in it into one of three
 * results. The constructor makes the permanent controls; SetContent then settles the size and
 * banner before it places the message's own elements, whose positions are limited by that size.
 * Clicks on links, pictures, cards and buttons all go through LinkClickHandler, which closes the
 * window, records a menu command for the caller, or passes a checked web address to the handler.
 * The widgets are children of the dialog and are destroyed with it.
 */
#include "app/services/WelcomeMessageFormUnit.h"

#include "app/services/Velmira.WelcomeMessage.Picture.h"
#include "app/services/WelcomeMessageFormUnit.Glyphs.h"
#include "app/settings/Velmira.FormHelper.h"
#include "app/welcome/Velmira.WelcomeMessage.h"
#include "core/Core.Logging.h"
#include "ui/controls/OVT.FMX.HtmlLabel.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

const QString WelcomeProductName = QStringLiteral("Velmira");

// A rectangle filled and bordered in the message's colours.
class TWelcomeShape : public QWidget {
public:
  TWelcomeShape(QRgb fill, QRgb border, QWidget* parent) : QWidget(parent), FFill(fill), FBorder(border) {
    // The mouse passes through to the widget beneath, so a shape lying over a picture does not
    // block its click. The attribute also covers child widgets, such as the labels on the banner.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(FFill));
    painter.setPen(QColor::fromRgba(FBorder));
    // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height.
    // Without the -1 the right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

private:
  QRgb FFill;
  QRgb FBorder;
};

// A picture that opens its address when clicked.
class TWelcomeImage : public QLabel {
public:
  TWelcomeImage(std::function<void()> onClick, QWidget* parent) : QLabel(parent), FOnClick(std::move(onClick)) {}

protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // As with a button, releasing the mouse outside the picture cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      FOnClick();
  }

private:
  std::function<void()> FOnClick;
};

// The style's theme colour; the system's own style has no theme palette and keeps the fallback.
QRgb WelcomeThemeColor(int index, const QColor& fallback) {
  return GetStyleType() == TOVTFMXStyleType::SystemDefault ? fallback.rgba() : ThemeColor(index);
}

}  // namespace

// Each replacement is a single pass that does not look at its own output: "&&&&" becomes "&&", not
// "&". "R&&D in %S" gives "R&D in Velmira". Addresses are expanded by this function too, in
// LinkClickHandler.
QString ExpandWelcomeMessageText(const QString& text) {
  QString result = text;
  result.replace(QStringLiteral("&&"), QStringLiteral("&"));
  result.replace(QStringLiteral("<a>"), QStringLiteral("<a href=\"\">"));
  result.replace(QStringLiteral("%s"), WelcomeProductName, Qt::CaseInsensitive);
  return result;
}

// Alpha and green stay in place while the lowest and third bytes change places: 0xFF0000FF, opaque
// red in a message, becomes 0xFFFF0000.
QRgb WelcomeMessageColor(uint32_t color) {
  return (color & 0xFF00FF00u) | ((color & 0xFFu) << 16) | ((color >> 16) & 0xFFu);
}

TWelcomeMessageForm::TWelcomeMessageForm(TVMWelcomeMessageLanguage language, QWidget* parent)
    : QDialog(parent), FLanguage(language) {
  setObjectName(QStringLiteral("WelcomeMessageForm"));
  // With CustomizeWindowHint only the listed parts of the frame are asked for, so there is no
  // close button. Escape still rejects the dialog, as in any QDialog.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  BannerBackground = new TWelcomeShape(WelcomeThemeColor(23, palette().color(QPalette::Window)),
                                       WelcomeThemeColor(26, palette().color(QPalette::Mid)), this);
  BannerBackground->setObjectName(QStringLiteral("BannerBackground"));
  auto* logo = new QLabel(BannerBackground);
  logo->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  logo->setGeometry(8, 8, 32, 32);
  auto* product = new QLabel(WelcomeProductName, BannerBackground);
  QFont productFont = product->font();
  productFont.setPointSize(18);
  product->setFont(productFont);
  product->setGeometry(48, 4, 160, 40);
  auto* tagline = new QLabel(TFormHelper::_(*this, QStringLiteral("Painting, naturally")), BannerBackground);
  tagline->setGeometry(210, 14, 300, 24);
  QPalette faded = tagline->palette();
  QColor text = faded.color(QPalette::WindowText);
  text.setAlphaF(0.5);
  faded.setColor(QPalette::WindowText, text);
  tagline->setPalette(faded);
  // An explicit hide keeps the banner away when the dialog is shown; otherwise a child appears
  // together with its parent.
  BannerBackground->hide();

  Background = new QWidget(this);
  Background->setObjectName(QStringLiteral("Background"));
  TitleLabel = new TOVTHtmlLabel(Background);
  TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
  TitleLabel->setGeometry(8, 4, 594, 26);
  TitleLabel->SetWordWrap(true);
  TextLabel = new TOVTHtmlLabel(Background);
  TextLabel->setObjectName(QStringLiteral("TextLabel"));
  TextLabel->setGeometry(12, 46, 586, 292);
  TextLabel->SetWordWrap(true);
  // Taken before the title's font is enlarged, because SetContent returns to this size for texts
  // that give none.
  FDefaultFontSize = TitleLabel->font().pointSize();
  QFont titleFont = TitleLabel->font();
  titleFont.setBold(true);
  titleFont.setPointSize(FDefaultFontSize + 1);
  TitleLabel->setFont(titleFont);
  for (TOVTHtmlLabel* label : {TitleLabel, TextLabel})
    label->SetOnLinkClick([this](TOVTHtmlLabel*, const QString& href) { LinkClickHandler(href); });

  BottomLayout = new QWidget(this);
  BottomLayout->setObjectName(QStringLiteral("BottomLayout"));
  OkBtn = new QPushButton(TFormHelper::_(*this, QStringLiteral("OK")), BottomLayout);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  DoNotShowAgainBox = new QCheckBox(TFormHelper::_(*this, QStringLiteral("Do not show again")), BottomLayout);
  DoNotShowAgainBox->setObjectName(QStringLiteral("DoNotShowAgainBox"));
  DoNotShowAgainBox->hide();
  // Comes after all permanent controls are made, since the layout uses each of their pointers
  // without a check.
  LayoutClient(ClientWidth, ClientHeight);
  OkBtn->setFocus();
}

TWelcomeMessageForm::~TWelcomeMessageForm() = default;

void TWelcomeMessageForm::LayoutClient(int width, int height) {
  setFixedSize(width, height);
  // isVisibleTo tells whether the banner would show once the dialog does. isVisible would be false
  // here, as the layout runs before the dialog is shown. At 610 x 380 without a banner the
  // background is 350 high; at 428 with one it starts at 48 and is again 350 high.
  const int top = BannerBackground->isVisibleTo(this) ? BannerHeight : 0;
  BannerBackground->setGeometry(0, 0, width, BannerHeight);
  Background->setGeometry(0, top, width, height - BottomHeight - top);
  BottomLayout->setGeometry(0, height - BottomHeight, width, BottomHeight);
  OkBtn->setGeometry(width - 8 - 88, 0, 88, 22);
  DoNotShowAgainBox->move(8, 2);
  DoNotShowAgainBox->adjustSize();
}

QString TWelcomeMessageForm::ElementText(const TVMWelcomeMessageText& text) const {
  // The text goes through TFormHelper::_ as the message holds it, with "%s" and "&&" still in
  // place; a translation is therefore expanded as well.
  return ExpandWelcomeMessageText(TFormHelper::_(*this, text.GetText(FLanguage)));
}

QRect TWelcomeMessageForm::Clamped(int32_t left, int32_t top, int32_t width, int32_t height) const {
  // The limits come from the background's current size, so LayoutClient must have run with the
  // final size. In a width of 610 a left of 700 becomes 609; a width of 0 becomes 1 and 5000
  // becomes 2000. An element may still reach past the right or bottom edge, where the background
  // clips it. std::max keeps the upper limit from falling below the lower one, which std::clamp
  // does not allow.
  const int right = std::max(0, Background->width() - 1);
  const int bottom = std::max(0, Background->height() - 1);
  return QRect(std::clamp<int32_t>(left, 0, right), std::clamp<int32_t>(top, 0, bottom),
               std::clamp<int32_t>(width, 1, MaxElementSize), std::clamp<int32_t>(height, 1, MaxElementSize));
}

// To be called once for each window: a second call would add its elements to the earlier ones and,
// with a banner, move the title and text down again.
void TWelcomeMessageForm::SetContent(const TVMWelcomeMessage& msg) {
  FContent = &msg;
  setWindowTitle(ElementText(msg.Caption()));
  // Markup from the file that the label cannot read shows as written.
  const auto setLabel = [](TOVTHtmlLabel* label, const QString& text) {
    try {
      label->SetText(text);
    } catch (const std::exception& e) {
      TLog<TWelcomeMessageForm>::Warning("Faulty markup in \"%s\": %s", text, QString::fromUtf8(e.what()));
    }
    label->setVisible(!text.isEmpty());
  };
  setLabel(TitleLabel, ElementText(msg.Title()));
  QFont textFont = TextLabel->font();
  // A size of zero or less means the default; larger ones stop at 200 points.
  textFont.setPointSize(msg.Text().FSize > 0 ? std::min(msg.Text().FSize, 200) : FDefaultFontSize);
  TextLabel->setFont(textFont);
  setLabel(TextLabel, ElementText(msg.Text()));

  const TVMWelcomeMessageBackground& background = msg.Background();
  int width = ClientWidth;
  int height = ClientHeight;
  if (background.FWidth > 0)
    width = std::min(background.FWidth, MaxElementSize);
  // The message's height is that of the background alone, so the bottom row is added; ClientHeight
  // already contains it. A height of 400 gives a client height of 430, or 478 with the banner.
  if (background.FHeight > 0)
    height = std::min(background.FHeight, MaxElementSize) + BottomHeight;
  // Zero stands for no fill of its own and leaves the style's background. Without
  // autoFillBackground a child widget would not paint the palette's colour.
  if (background.FFill != 0) {
    QPalette palette = Background->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(WelcomeMessageColor(background.FFill)));
    Background->setPalette(palette);
    Background->setAutoFillBackground(true);
  }
  // Set before LayoutClient, which asks for this state to decide where the background starts.
  BannerBackground->setVisible(background.FHeader);
  if (background.FHeader) {
    height += BannerHeight;
    TitleLabel->move(TitleLabel->x(), TitleLabel->y() + 14);
    // The text moves down by 14 and loses as much height, so its lower edge stays at 338.
    TextLabel->setGeometry(TextLabel->x(), TextLabel->y() + 14, TextLabel->width(), TextLabel->height() - 14);
  }
  LayoutClient(width, height);

  // Qt stacks later children above earlier ones. Shapes therefore cover the title and text, and
  // are themselves covered by the cards, buttons and labels made below.
  for (const TVMWelcomeMessageShape& shape : msg.Shapes()) {
    auto* item = new TWelcomeShape(WelcomeMessageColor(shape.FFill), WelcomeMessageColor(shape.FBorder), Background);
    item->setGeometry(Clamped(shape.FLeft, shape.FTop, shape.FWidth, shape.FHeight));
    item->show();
  }
  for (const TVMWelcomeMessageImage& image : msg.Images()) {
    const QString url = image.FUrl.GetText(FLanguage);
    auto* item = new TWelcomeImage([this, url] { LinkClickHandler(url); }, Background);
    const QImage picture = DecodeWelcomePicture(image);
    if (picture.isNull()) {
      // Only data that failed to decode is logged; an image without data is just hidden.
      if (image.DataSize() > 0)
        TLog<TWelcomeMessageForm>::Error("Failed to load bitmap");
      item->hide();
    } else {
      item->setPixmap(QPixmap::fromImage(picture));
      // The size is the decoded picture's own; the message gives only the position.
      item->setGeometry(Clamped(image.FLeft, image.FTop, picture.width(), picture.height()));
      item->show();
    }
    // Lowering puts each picture beneath everything placed so far, so the last one in the message
    // lies at the very bottom.
    item->lower();
  }
  for (const TVMWelcomeMessageCard& card : msg.Cards()) {
    const QString url = card.FUrl.GetText(FLanguage);
    auto* item = new QPushButton(Background);
    item->setCursor(Qt::PointingHandCursor);
    item->setGeometry(Clamped(card.FLeft, card.FTop, card.FWidth, card.FHeight));
    auto* caption = new QLabel(ElementText(card.FCaption), item);
    // The caption and the icon lie on top of the button and would otherwise take the clicks meant
    // for it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->setAlignment(Qt::AlignCenter);
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    // The margin pushes the caption down and the icon up. For a 100 x 100 card with a 10 point
    // font it is 22: the caption is centred in the 78 pixels below it, and the icon sits at x 34,
    // y 23.
    const int margin = int(2.25 * QFontInfo(underlined).pointSizeF());
    caption->setGeometry(0, margin, item->width(), std::max(1, item->height() - margin));
    const QPixmap glyph = WelcomeCardGlyph(card.FGlyphIndex, WelcomeThemeColor(5, palette().color(QPalette::Highlight)));
    if (!glyph.isNull()) {
      auto* icon = new QLabel(item);
      icon->setAttribute(Qt::WA_TransparentForMouseEvents);
      icon->setPixmap(glyph);
      icon->setScaledContents(true);
      icon->setGeometry((item->width() - 32) / 2, std::max(0, (item->height() - 32 - margin) / 2), 32, 32);
    }
    connect(item, &QPushButton::clicked, this, [this, url] { LinkClickHandler(url); });
    item->show();
  }
  for (const TVMWelcomeMessageButton& button : msg.Buttons()) {
    const QString url = button.FUrl.GetText(FLanguage);
    auto* item = new QPushButton(ElementText(button.FCaption), Background);
    item->setGeometry(Clamped(button.FLeft, button.FTop, button.FWidth, button.FHeight));
    // The address is captured by value, as the local string ends with this turn of the loop.
    connect(item, &QPushButton::clicked, this, [this, url] { LinkClickHandler(url); });
    item->show();
  }
  for (const TVMWelcomeMessageLabel& label : msg.Labels()) {
    const QString url = label.FUrl.GetText(FLanguage);
    auto* item = new TOVTHtmlLabel(Background);
    item->SetWordWrap(true);
    item->setGeometry(Clamped(label.FLeft, label.FTop, label.FWidth, label.FHeight));
    setLabel(item, ElementText(label.FCaption));
    // Every link of the label opens the label's own address.
    item->SetOnLinkClick([this, url](TOVTHtmlLabel*, const QString&) { LinkClickHandler(url); });
  }
}

void TWelcomeMessageForm::SetIsHideable(bool value) {
  FIsHideable = value;
  DoNotShowAgainBox->setVisible(value);
}

// A checked box counts only while the message is hideable, so a hidden box cannot answer yes.
bool TWelcomeMessageForm::DoNotShowAgain() const { return FIsHideable && DoNotShowAgainBox->isChecked(); }

void TWelcomeMessageForm::LinkClickHandler(const QString& href) {
  if (href.isEmpty())
    return;
  // This word and the menu prefix are compared with the address as written; only web addresses are
  // expanded, further down.
  if (href.compare(QLatin1String("Message:Close"), Qt::CaseInsensitive) == 0) {
    accept();
    return;
  }
  const QLatin1String menuPrefix("MenuCommand:");
  if (href.startsWith(menuPrefix, Qt::CaseInsensitive)) {
    const QString name = href.mid(menuPrefix.size());
    // "MenuCommand:Open" gives the name "Open". A refused name leaves the window open and an
    // earlier recorded command untouched.
    if (!IsWelcomeMessageCommandAllowed(name)) {
      TLog<TWelcomeMessageForm>::Warning("The menu command \"%s\" may not be run from a message", name);
      return;
    }
    // Only recorded here, since the modal window is still open; the caller reads it through
    // RunCommand afterwards.
    FRunCommand = name;
    accept();
    return;
  }
  // Expanded before the check, so that the address checked is exactly the one handed to the
  // handler.
  const QString url = ExpandWelcomeMessageText(href);
  if (!IsWelcomeMessageAddressAllowed(url)) {
    TLog<TWelcomeMessageForm>::Warning("The address \"%s\" is no web address; not opened", url);
    return;
  }
  if (FOnOpenWebsite)
    FOnOpenWebsite(url);
}

void TWelcomeMessageForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring waits until the window is shown, when SetContent has settled its final size.
  TFormHelper::CenterForm(*this);
}
