// The system clipboard through Qt, under the offscreen platform: what one write leaves for
// the next read, and the change counter.

#include "app/clipboard/Velmira.Clipboard.QtSystem.h"

#include "tests/app/TestApplication.h"

#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

TEST(QtSystemClipboard, ReadsBackWhatWasWrittenAndCountsEveryChange) {
  TestApplication();
  TQtSystemClipboard system;
  const uint32_t start = system.ChangeCount();
  EXPECT_GE(start, 1u);

  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(qRgba(1, 2, 3, 255));
  system.SetImage(image);
  EXPECT_EQ(system.ChangeCount(), start + 1);
  TSystemClipboardOffer offer = system.Read();
  EXPECT_FALSE(offer.HasText);
  const QImage read = offer.ImageBytes.isEmpty() ? offer.Image : QImage::fromData(offer.ImageBytes);
  EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image);

  system.SetText(QStringLiteral("a\nb"));
  EXPECT_EQ(system.ChangeCount(), start + 2);
  offer = system.Read();
  EXPECT_TRUE(offer.HasText);
  EXPECT_EQ(offer.Text, QStringLiteral("a\nb"));
  EXPECT_TRUE(offer.ImageBytes.isEmpty());

  // Text and an image from elsewhere: the text alone is read.
  auto* both = new QMimeData;
  both->setText(QStringLiteral("words"));
  both->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(both);
  EXPECT_EQ(system.ChangeCount(), start + 3);
  offer = system.Read();
  EXPECT_EQ(offer.Text, QStringLiteral("words"));
  EXPECT_TRUE(offer.Image.isNull());
  QGuiApplication::clipboard()->clear();
}

} // namespace
