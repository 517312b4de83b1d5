/*
 * Shows a fixed-size box with a banner and three texts that the caller fills in through the
 * setters, and closes it on a click. Presses outside the comment close it at once in
 * mousePressEvent. Clicks on the comment go through eventFilter, which waits to see whether the
 * label reports a link, with FLinkClicked carrying the answer between the two. Links with a web
 * scheme are handed to the ShowWebsite command.
 */
#include "ui/mainwindow/dialogs/PluginAboutFormUnit.h"

#include "commands/Velmira.Command.ShowWebsite.h"
#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/Velmira.MainIcon.h"
#include "ui/mainwindow/dialogs/AboutFormUnit.h"

#include <QColor>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int PluginAboutWidth = 360;
constexpr int PluginAboutHeight = 160;
constexpr int PluginAboutBannerHeight = 48;

// Writes the colour as #AARRGGBB, the alpha-first form that Qt style sheets read; 0x80FF0000
// becomes #80ff0000. fromRgba keeps the alpha, which the plain QColor(QRgb) constructor drops.
QString CssColor(QRgb color) { return QColor::fromRgba(color).name(QColor::HexArgb); }

} // namespace

TPluginAboutForm::TPluginAboutForm(std::shared_ptr<ICommandFactory> commandFactory, uint16_t buildYear,
                                   std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), FCommandFactory(std::move(commandFactory)), FLocalization(std::move(localization)),
      FBuildYear(buildYear) {
  setObjectName(QStringLiteral("PluginAboutForm"));
  // CustomizeWindowHint without a title hint asks for a window with no caption and so no close
  // button, which is why clicks have to close it.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
  setFixedSize(PluginAboutWidth, PluginAboutHeight);

  BannerBackground = new QFrame(this);
  BannerBackground->setObjectName(QStringLiteral("BannerBackground"));
  BannerBackground->setGeometry(0, 0, PluginAboutWidth, PluginAboutBannerHeight);
  BannerBackground->setStyleSheet(QStringLiteral("#BannerBackground { background: %1; border: none; "
                                                 "border-top: 1px solid %2; border-bottom: 1px solid %2; }")
                                      .arg(CssColor(ThemeColor(23)), CssColor(ThemeColor(26))));
  LogoImage = new QLabel(BannerBackground);
  LogoImage->setObjectName(QStringLiteral("LogoImage"));
  LogoImage->setGeometry(16, 8, 32, 32);
  QImage icon;
  LoadMainIconBitmap(icon, 32, 32);
  LogoImage->setPixmap(QPixmap::fromImage(icon));
  auto* logoTitle = new QLabel(QStringLiteral("Velmira"), BannerBackground);
  logoTitle->setObjectName(QStringLiteral("LogoTitle"));
  QFont titleFont = logoTitle->font();
  titleFont.setPointSize(18);
  logoTitle->setFont(titleFont);
  // The label needs its final size before the move, since its height centres it in the banner: a
  // height of 30 gives a top of (48 - 30) / 2 = 9.
  logoTitle->adjustSize();
  logoTitle->move(56, (PluginAboutBannerHeight - logoTitle->height()) / 2);
  auto* logoSubtitle = new QLabel(Translated(Tagline), BannerBackground);
  logoSubtitle->setObjectName(QStringLiteral("LogoSubtitle"));
  QFont subtitleFont = logoSubtitle->font();
  subtitleFont.setItalic(true);
  logoSubtitle->setFont(subtitleFont);
  auto* half = new QGraphicsOpacityEffect(logoSubtitle);
  half->setOpacity(0.5);
  logoSubtitle->setGraphicsEffect(half);
  logoSubtitle->adjustSize();
  // right() is the last pixel inside the title, so adding 9 leaves a gap of 8: a title 80 wide at
  // 56 ends at 135 and the tagline starts at 144.
  logoSubtitle->move(logoTitle->geometry().right() + 9, 8 + 6);

  TitleLabel = new QLabel(this);
  TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
  TitleLabel->setGeometry(8, PluginAboutBannerHeight + 8, PluginAboutWidth - 16, 22);
  TitleLabel->setAlignment(Qt::AlignCenter);
  QFont bold = TitleLabel->font();
  bold.setBold(true);
  TitleLabel->setFont(bold);
  CopyrightLabel = new QLabel(this);
  CopyrightLabel->setObjectName(QStringLiteral("CopyrightLabel"));
  // bottom() is likewise the last row inside a label, hence the + 1. The title covers 56 to 77,
  // this line starts at 86 and ends at 107, and the comment gets the 34 rows from 118, which
  // leaves 8 below it.
  CopyrightLabel->setGeometry(8, TitleLabel->geometry().bottom() + 1 + 8, PluginAboutWidth - 16, 22);
  CopyrightLabel->setAlignment(Qt::AlignCenter);
  CommentLabel = new QLabel(this);
  CommentLabel->setObjectName(QStringLiteral("CommentLabel"));
  const int commentTop = CopyrightLabel->geometry().bottom() + 1 + 10;
  CommentLabel->setGeometry(8, commentTop, PluginAboutWidth - 16, PluginAboutHeight - 8 - commentTop);
  CommentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  CommentLabel->setWordWrap(true);
  CommentLabel->setTextFormat(Qt::RichText);
  // The label must not open links by itself: they have to arrive as linkActivated, so that the
  // scheme is checked and the closing click is held back.
  CommentLabel->setOpenExternalLinks(false);
  CommentLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  CommentLabel->installEventFilter(this);
  connect(CommentLabel, &QLabel::linkActivated, this, [this](const QString& address) {
    FLinkClicked = true;
    CommentLabelLinkClick(address);
  });
}

void TPluginAboutForm::SetTitle(const QString& text) { TitleLabel->setText(text); }

void TPluginAboutForm::SetCopyright(const QString& text) {
  // The placeholder is matched as a whole and regardless of case; a text that merely contains it
  // is shown as it is.
  CopyrightLabel->setText(text.compare(QLatin1String(DefaultCopyright), Qt::CaseInsensitive) == 0 ? DefaultNotice()
                                                                                                 : text);
}

void TPluginAboutForm::SetComment(const QString& text) { CommentLabel->setText(text); }

void TPluginAboutForm::mousePressEvent(QMouseEvent* event) {
  // A press the comment passed on is its own: its release decides, once a link had its say.
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) != CommentLabel)
    accept();
  QDialog::mousePressEvent(event);
}

bool TPluginAboutForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CommentLabel && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The label reports a link only while it handles the release: look once it has.
    FLinkClicked = false;
    // The zero timer fires from the event loop, after the label is done. On plain text the flag is
    // still false and the box closes; on a link it is true and the box stays. With this as
    // context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
      if (!FLinkClicked)
        accept();
    });
  }
  return QDialog::eventFilter(watched, event);
}

void TPluginAboutForm::CommentLabelLinkClick(const QString& address) {
  const QUrl url(address);
  // QUrl lower-cases the scheme, so HTTP in capitals passes too. An address without a scheme
  // yields an empty one and is refused, as is mailto.
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
    TLog<TPluginAboutForm>::Warning("Refused to open the link %s", address);
    return;
  }
  if (FCommandFactory)
    FCommandFactory->Execute(CommandNameToString(TCommandName::ShowWebsite),
                             std::make_shared<TShowWebsiteCommandParameter>(address));
}

QString TPluginAboutForm::DefaultNotice() const {
  // The arg overload with several strings fills the places in one pass, so a percent sign and
  // digit inside a translated text is not taken for a place. Only the last sentence is translated;
  // the notice line just gets its year.
  return QStringLiteral("%1%2%3").arg(
      QString::fromUtf8(AboutNoticeLine).replace(QStringLiteral("{year}"), QString::number(FBuildYear)),
      QStringLiteral("\r\n"), Translated("All rights reserved."));
}

QString TPluginAboutForm::Translated(const char* text) const {
  const QString source = QString::fromUtf8(text);
  return FLocalization ? FLocalization->TranslateText(source) : source;
}
