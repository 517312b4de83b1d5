#pragma once
// Stand-ins of the shell services the painting tools use, until those land: the pen tablet
// (a pressure the test sets; see Velmira.StandIn.QtPenTablet for Qt's), blocking of user interaction,
// the quick info and the brush history. Each records what it is asked, as
// text, from any thread, and notes whether every call came on the main thread.

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <vector>

// Calls recorded as text, noting calls made off the main thread.
class TMainThreadCallLog : public TCallLog {
public:
  bool AllOnMainThread() const { return FAllOnMain; }

protected:
  void RecordCall(const QString& call) {
    if (!TMainThread::IsMainThread())
      FAllOnMain = false;
    Record(call);
  }

private:
  std::atomic<bool> FAllOnMain{true};
};

class TStandInPenTablet : public IPenTablet {
public:
  float GetPressure() override { return Pressure.load(); }
  std::atomic<float> Pressure{1.0f};
};

// Records "Block:<bits>" and "Unblock:<bits>" and keeps a count per interaction.
class TStandInUserInteraction : public IUserInteraction, public TMainThreadCallLog {
public:
  void Block(TInteractions interactions) override { Change(interactions, +1, QStringLiteral("Block")); }
  void Block(TInteractions interactions, const TBlockExceptions&) override { Block(interactions); }
  void Unblock(TInteractions interactions) override { Change(interactions, -1, QStringLiteral("Unblock")); }
  bool IsBlocked(TInteraction interaction) override { return FCounts[std::size_t(interaction)] > 0; }

private:
  void Change(TInteractions interactions, int delta, const QString& name) {
    for (int32_t i = 0; i < InteractionCount; ++i) {
      if (interactions.Contains(TInteraction(i)))
        FCounts[std::size_t(i)] += delta;
    }
    RecordCall(QStringLiteral("%1:%2").arg(name).arg(interactions.Bits()));
  }
  std::array<std::atomic<int>, InteractionCount> FCounts{};
};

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

class TStandInBrushHistory : public IBrushHistory, public TMainThreadCallLog {
public:
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  int32_t ItemCount() override { return int32_t(Calls().size()); }
  QUuid GetItem(int32_t index) override { return QUuid(Calls().value(index)); }
  void AddItem(const QUuid& value) override { RecordCall(value.toString(QUuid::WithBraces)); }
  void RemoveItem(const QUuid&) override {}
};
