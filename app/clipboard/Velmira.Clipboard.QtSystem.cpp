/*
 * Connects the program's clipboard interface to Qt's clipboard, running each access to it on the
 * main thread. Reading copies the content into an offer, and a counter raised by Qt's change
 * signal tells others that the content is new.
 */
#include "app/clipboard/Velmira.Clipboard.QtSystem.h"

#include "core/Core.MainThread.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// QGuiApplication::clipboard needs a GUI application; with none, or only a QCoreApplication, the
// null answer makes reads empty and writes do nothing.
QClipboard* SystemClipboard() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr; }

// The encoded image among the formats, PNG preferred; empty when none has bytes.
QByteArray ImageBytesOf(const QMimeData& data) {
  const QStringList formats = data.formats();
  QStringList images;
  if (formats.contains(QStringLiteral("image/png")))
    images.append(QStringLiteral("image/png"));
  for (const QString& format : formats)
    if (format.startsWith(QLatin1String("image/")) && format != QLatin1String("image/png"))
      images.append(format);
  // With "image/bmp" and "image/png" on offer, PNG is tried first, and BMP only if PNG yields no
  // bytes.
  for (const QString& format : images) {
    const QByteArray bytes = data.data(format);
    if (!bytes.isEmpty())
      return bytes;
  }
  return {};
}

} // namespace

TQtSystemClipboard::TQtSystemClipboard() {
  TMainThread::Synchronize([this] {
    if (QClipboard* clipboard = SystemClipboard())
      FChanged = QObject::connect(clipboard, &QClipboard::changed, [this](QClipboard::Mode mode) {
        // Changes of the mouse selection or the find buffer are not counted.
        if (mode == QClipboard::Clipboard)
          ++FChangeCount;
      });
  });
}

// The connected lambda captures this object, so the connection must not outlive it.
TQtSystemClipboard::~TQtSystemClipboard() { QObject::disconnect(FChanged); }

TSystemClipboardOffer TQtSystemClipboard::Read() {
  TSystemClipboardOffer offer;
  TMainThread::Synchronize([&offer] {
    QClipboard* clipboard = SystemClipboard();
    // The clipboard owns the MIME data, so everything needed is copied before the main thread
    // moves on.
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
      return;
    if (data->hasText()) {
      offer.HasText = true;
      offer.Text = data->text();
      return;
    }
    offer.ImageBytes = ImageBytesOf(*data);
    if (offer.ImageBytes.isEmpty() && data->hasImage())
      offer.Image = qvariant_cast<QImage>(data->imageData());
  });
  return offer;
}

void TQtSystemClipboard::SetText(const QString& text) {
  TMainThread::Synchronize([&text] {
    if (QClipboard* clipboard = SystemClipboard())
      clipboard->setText(text);
  });
}

void TQtSystemClipboard::SetImage(const QImage& image) {
  TMainThread::Synchronize([&image] {
    if (QClipboard* clipboard = SystemClipboard())
      clipboard->setImage(image);
  });
}
