#pragma once
// The system clipboard as the program's clipboard sees it: a change counter that any thread
// may read, what another application offers, and the program's own text or image handed to
// it. The Qt adapter does the work on the main thread; tests give a clipboard of their own.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

// What the system clipboard holds. Text is preferred, so an offer with text carries no image.
// An image comes either encoded (ImageBytes, as another application sent it) or decoded.
struct TSystemClipboardOffer {
  bool HasText = false;
  QString Text;
  QByteArray ImageBytes;
  QImage Image;
};

class ISystemClipboard {
public:
  virtual ~ISystemClipboard();
  // Starts at 1 and grows with every change of the system clipboard, the program's own
  // writes included.
  virtual uint32_t ChangeCount() = 0;
  virtual TSystemClipboardOffer Read() = 0;
  virtual void SetText(const QString& text) = 0;
  // image is in Format_ARGB32.
  virtual void SetImage(const QImage& image) = 0;
};
