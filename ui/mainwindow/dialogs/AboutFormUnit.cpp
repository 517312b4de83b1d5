/*
 * Builds the About window around its picture and closes it on a left click. The labels sit at
 * fixed pixel positions over the picture, so a picture with another layout needs new coordinates.
 */
#include "ui/mainwindow/dialogs/AboutFormUnit.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.Labl.h"

#include <QMouseEvent>
#include <QSysInfo>

// Hyphens in the platform leave the underscore as the mark between version and platform: "1.0"
// becomes "1.0_x86-64".
QString TAboutForm::BuildPlatform() { return QSysInfo::buildCpuArchitecture().replace(u'_', u'-'); }

TAboutForm::TAboutForm(const QImage& background, const QString& version, uint16_t buildYear,
                       std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), FLocalization(std::move(localization)) {
  setObjectName(QStringLiteral("AboutForm"));
  // CustomizeWindowHint drops the default title bar buttons, leaving a title without a close
  // button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(Translated("About %s").replace(QStringLiteral("%s"), QStringLiteral("Velmira")));
  // The fallback size still holds the labels, which end at 220 + 292 = 512 of 520 pixels.
  const QSize size = background.isNull() ? QSize(520, 350) : background.size();
  setFixedSize(size);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Background"));
  picture->setGeometry(0, 0, size.width(), size.height());
  picture->setPixmap(QPixmap::fromImage(background));
  VersionLabel = new TOVTLabel(this);
  VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
  VersionLabel->setGeometry(220, 138, 292, 16);
  VersionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  VersionLabel->setWordWrap(false);
  VersionLabel->setText(Translated("Version %s").replace(QStringLiteral("%s"), version + u'_' + BuildPlatform()));
  CopyrightLabel = new TOVTLabel(this);
  CopyrightLabel->setObjectName(QStringLiteral("CopyrightLabel"));
  CopyrightLabel->setGeometry(220, 158, 292, 40);
  CopyrightLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CopyrightLabel->setWordWrap(true);
  CopyrightLabel->setText(QString::fromUtf8(AboutNoticeLine).replace(QStringLiteral("{year}"), QString::number(buildYear)) +
                          QStringLiteral("\r\n") + Translated("All rights reserved."));
}

void TAboutForm::mousePressEvent(QMouseEvent* event) {
  // accept hides the dialog without deleting it on the spot, so the base call below still has a
  // live object.
  if (event->button() == Qt::LeftButton)
    accept();
  QDialog::mousePressEvent(event);
}

QString TAboutForm::Translated(const char* text) const {
  const QString source = QString::fromUtf8(text);
  // Without a localization the English source text is shown.
  return FLocalization ? FLocalization->TranslateText(source) : source;
}
