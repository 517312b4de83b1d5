// The Button entry GetWidth of a plug-in dialog, CallsPerBatch times on one button: on the main
// thread against QPushButton::width() of the same button (0), and from a worker while the main
// thread serves the hand-over against a bare TMainThread::Synchronize of width() (1).

#include "bench/Core.MainThread.BenchWorker.h"
#include "bench/OVT.FMX.BenchMain.h"
#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QPushButton>

namespace {

constexpr int CallsPerBatch = 1000;

// A plug-in's form with one button, made through the block as a plug-in makes it.
struct TButtonDialog {
  TButtonDialog() {
    Factory.Initialize(nullptr);
    Block().FormBlock->New(&Form, u"Bench");
    Block().ButtonBlock->New(&Button, Form, u"OK");
    Push = TPluginFormWindow::Current()->Layout()->findChild<QPushButton*>(QStringLiteral("PluginControl0"));
  }
  ~TButtonDialog() { Factory.Clear(); }
  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(Factory.BlockPtr()); }

  TPluginDlgMgrBlockFactory Factory{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                    {std::make_shared<TPluginFormFactory>()}};
  void* Form = nullptr;
  void* Button = nullptr;
  QPushButton* Push = nullptr;
};

// Runs the batch here (0) or on a worker while this thread serves its hand-overs (1).
template <class TBatch>
void Run(const benchmark::State& state, const TBatch& batch) {
  if (state.range(0) == 0)
    batch();
  else
    RunOnServedWorker(batch);
}

void BM_DlgMgrButtonGetWidth(benchmark::State& state) {
  TButtonDialog dialog;
  TPluginDlgMgrButtonBlock& block = *dialog.Block().ButtonBlock;
  for (auto _ : state)
    Run(state, [&] {
      for (int i = 0; i < CallsPerBatch; ++i)
        benchmark::DoNotOptimize(block.GetWidth(dialog.Button));
    });
  state.SetItemsProcessed(state.iterations() * CallsPerBatch);
}
BENCHMARK(BM_DlgMgrButtonGetWidth)->Arg(0)->Arg(1);

void BM_QPushButtonWidth(benchmark::State& state) {
  TButtonDialog dialog;
  QPushButton* push = dialog.Push;
  const bool onMain = state.range(0) == 0;
  for (auto _ : state)
    Run(state, [&] {
      for (int i = 0; i < CallsPerBatch; ++i) {
        int width = 0;
        if (onMain)
          width = push->width();
        else
          TMainThread::Synchronize([&] { width = push->width(); });
        benchmark::DoNotOptimize(width);
      }
    });
  state.SetItemsProcessed(state.iterations() * CallsPerBatch);
}
BENCHMARK(BM_QPushButtonWidth)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
