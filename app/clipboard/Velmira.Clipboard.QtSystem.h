#pragma once
// The system clipboard through QClipboard, which lives on the main thread: every read and
// write is handed there and waited for. A change of the clipboard (not of the X11 primary
// selection) moves the counter on.

#include "app/clipboard/Velmira.Clipboard.System.h"

#include <QMetaObject>

#include <atomic>

class TQtSystemClipboard : public ISystemClipboard {
public:
  // Without a Qt GUI application there is no clipboard: nothing is read or written.
  TQtSystemClipboard();
  ~TQtSystemClipboard() override;
  TQtSystemClipboard(const TQtSystemClipboard&) = delete;
  TQtSystemClipboard& operator=(const TQtSystemClipboard&) = delete;

  uint32_t ChangeCount() override { return FChangeCount.load(); }
  // Text when the clipboard has text; otherwise the first image format's bytes, PNG first,
  // or the decoded image an application of this process put there.
  TSystemClipboardOffer Read() override;
  void SetText(const QString& text) override;
  void SetImage(const QImage& image) override;

private:
  std::atomic<uint32_t> FChangeCount{1};
  QMetaObject::Connection FChanged;
};
