// The cost of routing one pointer move to a tool through the event helper, with Verbose
// logging off (the program's default) and on (into a logger that drops the lines).

#include "engine/base/ZTK.Logger.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TCountingTool : public IToolMouseEvents {
public:
  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t, const TToolMouseEventData&) override {}
  void MouseMove(int32_t, const TToolMouseEventData& data) override { Sum += data.DocumentPos.X + data.Key; }
  void MouseUp(int32_t, const TToolMouseEventData&) override {}
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor&) override {}

  int64_t Sum = 0;
};

class TDroppingLogger : public TZTKLogger {
public:
  void Log(TZTKLoggerSeverity, const QString& msg) override { benchmark::DoNotOptimize(msg.size()); }
  bool Accepts(TZTKLoggerSeverity) const override { return true; }
};

// Argument: Verbose logging (0 off, 1 on).
void BM_RouteMouseMove(benchmark::State& state) {
  if (state.range(0) != 0)
    TZTKLogger::SetDefault(std::make_unique<TDroppingLogger>());
  TToolsEventHelper helper(nullptr, nullptr, nullptr, nullptr);
  helper.FLastKeyboardEventData = TToolKeyboardEventData::Create(0x4B, u'k', {});
  const auto tool = std::make_shared<TCountingTool>();
  const std::shared_ptr<IToolMouseEvents> target = tool;
  TToolMouseEventData data;
  for (auto _ : state) {
    ++data.DocumentPos.X;
    helper.SendMouseMove(target, 1, data);
  }
  benchmark::DoNotOptimize(tool->Sum);
  TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>());
}
BENCHMARK(BM_RouteMouseMove)->Arg(0)->Arg(1);

}  // namespace
