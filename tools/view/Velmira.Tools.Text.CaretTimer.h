#pragma once
// The clock that makes the text caret blink: Qt's timer on the main thread in the program;
// tests hand the overlay a timer they advance themselves, so that they never wait.

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

class ITextToolCaretTimer {
public:
  virtual ~ITextToolCaretTimer() = default;
  // Milliseconds between ticks.
  virtual void SetInterval(int32_t value) = 0;
  virtual int32_t Interval() const = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual bool Enabled() const = 0;

  // Called on every tick.
  std::function<void()> OnTimer;
};

class TTextToolQtCaretTimer : public ITextToolCaretTimer {
public:
  // Stopped until enabled.
  TTextToolQtCaretTimer();
  ~TTextToolQtCaretTimer() override;

  void SetInterval(int32_t value) override;
  int32_t Interval() const override;
  void SetEnabled(bool value) override;
  bool Enabled() const override;

private:
  std::unique_ptr<QTimer> FTimer;
};
