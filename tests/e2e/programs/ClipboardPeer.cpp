// Another application on the same display, for the clipboard's end-to-end cases.
//   ClipboardPeer put IMAGE   puts the image on the clipboard from a small window of its own,
//                             which it activates, prints "ready" and keeps the clipboard until
//                             it is ended or another application takes it over.
//   ClipboardPeer take FILE   waits until another application's image is on the clipboard and
//                             writes it to FILE as a PNG in Format_ARGB32, then ends.
// Ends with 2 on bad arguments or an unreadable image, 3 when nothing arrived within 60 s.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QRasterWindow>
#include <QTimer>

#include <cstdio>

namespace {

int Put(QGuiApplication& application, const QString& path) {
  const QImage image(path);
  if (image.isNull())
    return 2;
  QRasterWindow window;
  window.resize(40, 40);
  window.show();
  window.requestActivate();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setImage(image);
  std::printf("ready\n");
  std::fflush(stdout);
  QObject::connect(clipboard, &QClipboard::dataChanged, &application, [clipboard] {
    if (!clipboard->ownsClipboard())
      QGuiApplication::quit();
  });
  return application.exec();
}

int Take(QGuiApplication& application, const QString& path) {
  int result = 3;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &application, [&] {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage image = clipboard->ownsClipboard() ? QImage() : clipboard->image();
    if (image.isNull())
      return;
    result = image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG") ? 0 : 2;
    QGuiApplication::quit();
  });
  poll.start(100);
  QTimer::singleShot(60000, &application, &QGuiApplication::quit);
  application.exec();
  return result;
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 3)
    return 2;
  if (arguments[1] == u"put")
    return Put(application, arguments[2]);
  if (arguments[1] == u"take")
    return Take(application, arguments[2]);
  return 2;
}
