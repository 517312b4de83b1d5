// The messenger: one send to 0, 1 and 8 listeners, with Info logging off and on, against a
// Qt signal emitted to as many receivers through direct connections; and the bootstrap of
// a container from about 700 registrations, against filling the registry alone.

#include "app/services/Velmira.Messenger.h"
#include "core/Velmira.Application.h"
#include "engine/base/ZTK.Logger.h"

#include <QSignalMapper>
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

class TBenchValueMessage : public TNotifyMessageOf<int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// Takes every message and drops it: the cost of the Info line without its destination.
class TDroppingLogger : public TZTKLogger {
public:
  void Log(TZTKLoggerSeverity, const QString& msg) override { benchmark::DoNotOptimize(msg.size()); }
  bool Accepts(TZTKLoggerSeverity) const override { return true; }
};

class TInstalledLogger {
public:
  explicit TInstalledLogger(bool infoOn) {
    if (infoOn)
      TZTKLogger::SetDefault(std::make_unique<TDroppingLogger>());
  }
  ~TInstalledLogger() { TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>()); }
};

// Arguments: listeners, Info logging (0 off, 1 on).
void BM_MessengerSend(benchmark::State& state) {
  const TInstalledLogger logger(state.range(1) != 0);
  TMessenger messenger;
  int64_t sink = 0;
  for (int64_t i = 0; i < state.range(0); ++i)
    messenger.SubscribeToMessage(MessageClassOf<TBenchValueMessage>(), [&sink](const void*, const TMessageBase& m) {
      sink += static_cast<const TBenchValueMessage&>(m).Value();
    });
  int32_t value = 0;
  for (auto _ : state)
    messenger.SendMessage(&messenger, std::make_unique<TBenchValueMessage>(++value));
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_MessengerSend)->ArgsProduct({{0, 1, 8}, {0, 1}});

void BM_QtSignalEmit(benchmark::State& state) {
  QSignalMapper sender;
  std::vector<std::unique_ptr<QObject>> receivers;
  int64_t sink = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    receivers.push_back(std::make_unique<QObject>());
    QObject::connect(&sender, &QSignalMapper::mappedInt, receivers.back().get(), [&sink](int v) { sink += v; },
                     Qt::DirectConnection);
  }
  int32_t value = 0;
  for (auto _ : state)
    emit sender.mappedInt(++value);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_QtSignalEmit)->Arg(0)->Arg(1)->Arg(8);

// Seventy contracts with ten named registrations each, about as many as the program makes.
template <int N>
class IBenchService {
public:
  virtual ~IBenchService() = default;
};
template <int N>
class TBenchService : public IBenchService<N> {};

constexpr int Contracts = 70;
constexpr int NamesPerContract = 10;

template <int... Ns>
void AddRegistrations(TTypesRegistry& registry, std::integer_sequence<int, Ns...>) {
  for (int name = 0; name < NamesPerContract; ++name)
    (registry.InternalAdd<IBenchService<Ns>, TBenchService<Ns>>(QStringLiteral("TBenchService%1").arg(name)), ...);
}

void BM_RegistryFill700(benchmark::State& state) {
  for (auto _ : state) {
    TTypesRegistry registry;
    AddRegistrations(registry, std::make_integer_sequence<int, Contracts>());
    benchmark::DoNotOptimize(registry.Count());
  }
}
BENCHMARK(BM_RegistryFill700)->Unit(benchmark::kMicrosecond);

void BM_Bootstrap700(benchmark::State& state) {
  for (auto _ : state) {
    TTypesRegistry registry;
    AddRegistrations(registry, std::make_integer_sequence<int, Contracts>());
    TContainer container;
    TApplicationHelper::Bootstrap(container, registry);
    benchmark::DoNotOptimize(container.IsBuilt());
  }
}
BENCHMARK(BM_Bootstrap700)->Unit(benchmark::kMicrosecond);

} // namespace
