#pragma once
// A stand-in of the quick-info popup for the painting tools' tests: it records what it is
// asked as text, from any thread, and notes whether every call came on the main thread.

#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "tests/support/Velmira.MainThreadCallLog.h"

// Records "Show:<style>:<text>", "Update:<text>" and "Hide".
class TStandInQuickInfo : public IQuickInfo, public TMainThreadCallLog {
public:
  void Show(TQuickInfoStyle style, TQuickInfoContent content) override {
    FContent = std::move(content);
    RecordCall(QStringLiteral("Show:%1:%2").arg(int(style)).arg(FContent()));
  }
  void Update() override { RecordCall(QStringLiteral("Update:%1").arg(FContent ? FContent() : QString())); }
  void Hide() override {
    FContent = nullptr;
    RecordCall(QStringLiteral("Hide"));
  }

private:
  TQuickInfoContent FContent;
};
