#pragma once
// A stand-in of the quick-info popup for the painting tools' tests: it records what it is
// asked as text, from any thread, and notes whether every call came on the main thread.

#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "tests/support/Velmira.MainThreadCallLog.h"

// Records "Show:<style>:<text>", "Update:<text>" and "Hide".
class TStandInQuickInfo : public IQuickInfo, public TMainThreadCallLog {
public:
  bool Show(TQuickInfoStyle style, TQuickInfoContent content) override {
    FContent = std::move(content);
    RecordCall(QStringLiteral("Show:%1:%2").arg(int(style)).arg(FContent()));
    return true;
  }
  bool Update() override {
    RecordCall(QStringLiteral("Update:%1").arg(FContent ? FContent() : QString()));
    return FContent != nullptr;
  }
  bool Hide() override {
    const bool shown = FContent != nullptr;
    FContent = nullptr;
    RecordCall(QStringLiteral("Hide"));
    return shown;
  }
  bool IsShown() const override { return FContent != nullptr; }

private:
  TQuickInfoContent FContent;
};
