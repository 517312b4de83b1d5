#pragma once
// The program's clipboard for tests: it holds the data in memory, may refuse it, and counts
// what it was handed. Safe to call from worker threads.

#include "core/contracts/Velmira.Interfaces.Clipboard.h"

#include <atomic>
#include <memory>
#include <mutex>

class TMemoryClipboard : public IClipboard {
public:
  TClipboardContent GetContent() override {
    std::lock_guard lock(FLock);
    return FData ? FData->Content() : TClipboardContent::None;
  }
  bool SetData(std::shared_ptr<IClipboardData> data) override {
    ++SetCount;
    if (Refuse) return false;
    std::lock_guard lock(FLock);
    FData = std::move(data);
    return true;
  }
  std::shared_ptr<IClipboardData> GetData() override {
    std::lock_guard lock(FLock);
    return FData;
  }
  void ClearData() override {
    std::lock_guard lock(FLock);
    FData.reset();
  }

  // SetData answers False and keeps what the clipboard held.
  std::atomic<bool> Refuse{false};
  std::atomic<int> SetCount{0};

private:
  std::mutex FLock;
  std::shared_ptr<IClipboardData> FData;
};
