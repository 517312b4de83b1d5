#pragma once
// A system clipboard for the clipboard's tests: it offers what a test puts there, records what
// it is handed, and counts changes as the system does, its own writes included.

#include "app/clipboard/Velmira.Clipboard.System.h"

#include <atomic>
#include <functional>
#include <mutex>

class TFakeSystemClipboard : public ISystemClipboard {
public:
  uint32_t ChangeCount() override { return Count.load(); }
  TSystemClipboardOffer Read() override {
    std::lock_guard lock(FLock);
    ++Reads;
    if (OnRead)
      OnRead();
    return Offer;
  }
  void SetText(const QString& text) override {
    std::lock_guard lock(FLock);
    Text = text;
    ++Writes;
    ++Count;
  }
  void SetImage(const QImage& image) override {
    std::lock_guard lock(FLock);
    Image = image;
    ++Writes;
    ++Count;
  }
  // Another application puts something on the clipboard.
  void Offers(TSystemClipboardOffer offer) {
    std::lock_guard lock(FLock);
    Offer = std::move(offer);
    ++Count;
  }

  std::atomic<uint32_t> Count{1};
  TSystemClipboardOffer Offer;
  std::function<void()> OnRead;
  QString Text;
  QImage Image;
  int Reads = 0;
  int Writes = 0;

private:
  std::mutex FLock;
};
