/*
 * Checks the About and System Information windows and the loader of the main icon. The windows get
 * their picture, version, year or lines from the test, so texts and sizes can be compared exactly.
 * Where a window runs modally, the click or key that ends it is posted beforehand.
 */
#include "ui/mainwindow/dialogs/AboutFormUnit.h"

#include "ui/controls/Velmira.MainIcon.h"
#include "ui/mainwindow/AboutFormUnit.Export.h"
#include "ui/mainwindow/SystemInformationFormUnit.Export.h"
#include "ui/mainwindow/dialogs/SystemInformationFormUnit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace InformationWindowsTests {

TEST(AboutForm, ShowsTheVersionForTheBuildPlatformAndTheBuildYearOnItsPicture) {
  QImage picture(520, 350, QImage::Format_RGB32);
  picture.fill(Qt::white);
  TAboutForm form(picture, QStringLiteral("1.2.3.4"), 2026);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("About Velmira"));
  EXPECT_EQ(form.size(), QSize(520, 350));
  // The label ends in the build's processor architecture, so the full text is compared on this one
  // only.
  if (QSysInfo::buildCpuArchitecture() == QLatin1String("x86_64")) {
    EXPECT_EQ(form.VersionLabel->text(), QStringLiteral("Version 1.2.3.4_x86-64"));
  }
  // The labels start at 220 and end 8 pixels before the right edge: 520 - 220 - 8 = 292.
  EXPECT_EQ(form.VersionLabel->geometry(), QRect(220, 138, 292, 16));
  EXPECT_EQ(form.CopyrightLabel->geometry(), QRect(220, 158, 292, 40));
  EXPECT_EQ(form.CopyrightLabel->text(),
            QStringLiteral("Copyright \u00A9 2026 The Velmira developers.\r\nAll rights reserved."));
  EXPECT_EQ(TAboutForm(QImage(600, 400, QImage::Format_RGB32), QString(), 2026).size(), QSize(600, 400));
}

TEST(AboutForm, AClickOnThePictureOrEscapeCloses) {
  TAboutForm form(QImage(520, 350, QImage::Format_RGB32), QStringLiteral("1"), 2026);
  // exec blocks until the window closes, so the click is queued first and delivered by the
  // window's own event loop.
  QTimer::singleShot(0, &form, [&] { QTest::mouseClick(form.findChild<QLabel*>(QStringLiteral("Background")), Qt::LeftButton); });
  EXPECT_EQ(form.exec(), QDialog::Accepted);
  QTimer::singleShot(0, &form, [&] { QTest::keyClick(&form, Qt::Key_Escape); });
  EXPECT_EQ(form.exec(), QDialog::Rejected);
  int runs = 0;
  // The second function stands in for exec: it only counts, so Show returns without a modal
  // window.
  TAboutFormAccess access([] { return std::make_unique<TAboutForm>(QImage(), QStringLiteral("1"), 2026); },
                          [&](QDialog&) { return ++runs; });
  access.Show();
  EXPECT_EQ(runs, 1);
}

TEST(MainIcon, LoadsAtTheRoundedSizeAndLeavesTheBitmapForNoSize) {
  QImage icon;
  // 31.6 rounds to 32, where cutting off the fraction would give 31.
  LoadMainIconBitmap(icon, 31.6f, 31.6f);
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_GT(qAlpha(icon.pixel(16, 16)), 0);
  QImage kept(5, 5, QImage::Format_RGB32);
  // A width of 0.4 rounds to 0, which is enough to leave the image as it was, although the height
  // is usable.
  LoadMainIconBitmap(kept, 0.4f, 10);
  EXPECT_EQ(kept.size(), QSize(5, 5));
}

TEST(SystemInformationForm, GrowsButNotBelowItsMinimumAndCopiesItsLines) {
  bool failed = false;
  TSystemInformationForm form({QStringLiteral("Velmira 1.2.3.4"), QStringLiteral("OS: Linux")}, [&] { failed = true; });
  EXPECT_EQ(form.windowTitle(), QStringLiteral("System Information"));
  EXPECT_EQ(form.size(), QSize(660, 400));
  form.resize(300, 100);
  // 300 by 100 was asked for, so the minimum of 560 by 300 has to hold.
  EXPECT_GE(form.width(), 560);
  EXPECT_GE(form.height(), 300);
  form.resize(900, 700);
  EXPECT_EQ(form.size(), QSize(900, 700));
  // Emptied first, so that text left from elsewhere cannot pass for the copied lines.
  QGuiApplication::clipboard()->clear();
  form.CopyBtn->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Velmira 1.2.3.4\nOS: Linux"));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(form.InformationEdit->isReadOnly());
  QTimer::singleShot(0, &form, [&] { QTest::keyClick(&form, Qt::Key_Escape); });
  EXPECT_EQ(form.exec(), QDialog::Rejected);
  QTimer::singleShot(0, &form, [&] { form.OkBtn->click(); });
  EXPECT_EQ(form.exec(), QDialog::Accepted);
}

} // namespace InformationWindowsTests
