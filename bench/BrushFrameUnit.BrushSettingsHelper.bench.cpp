// The brush settings helper against plain Qt: one UpdateSettings round trip (an anonymous
// action of the real command factory, the variant's write and its change message through the
// real messenger to 18 listeners that each read the record again) against writing the same
// record and emitting a Qt signal to 18 slots that each read it; and enabling a row of a panel
// of 40 controls by name prefix against findChildren with a regular expression and setEnabled.
// Runs under the offscreen platform.

#include "app/services/Velmira.Messenger.h"
#include "bench/OVT.FMX.BenchMain.h"
#include "commands/Velmira.CommandFactory.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <mutex>

namespace {

constexpr int Listeners = 18;
constexpr int Rows = 10;  // four controls a row: 40

struct TBenchHelper {
  TBenchHelper() {
    Container.Build();
    Factory = std::make_shared<TCommandFactory>(Container, std::make_shared<TFakeErrorHandler>(),
                                                std::make_shared<TFakeDialogs>(), Localization, Documents,
                                                std::make_shared<TFakeUserInteraction>(), Messenger,
                                                std::make_shared<TFakeProgress>());
    Variant = Brushes.AddActive(QUuid::createUuid());
    Helper = std::make_shared<TBrushSettingsHelper>(Library, std::make_shared<TFakeCapturedLibrary>(Messenger), Factory,
                                                    std::make_shared<TBrushTypeHelper>(Localization, PaintCore));
    for (int i = 0; i < Listeners; ++i)
      Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(), [this](const void*, const TMessageBase&) {
        if (Count == 0)
          benchmark::DoNotOptimize(Variant->GetSettings());
      });
  }

  TContainer Container;
  std::shared_ptr<TMessenger> Messenger = std::make_shared<TMessenger>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TCommandFactory> Factory;
  TBrushLibraryKit Brushes{Messenger};
  std::shared_ptr<TBrushLibrary> Library = Brushes.Library;
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>(1);
  std::shared_ptr<IBrushVariant> Variant;
  std::shared_ptr<TBrushSettingsHelper> Helper;
  int32_t Count = 0;
};

void BM_UpdateSettingsRoundTrip(benchmark::State& state) {
  TBenchHelper bench;
  // The calling panel's own count; the listeners stand for the other panels.
  int32_t own = 0;
  uint16_t size = 1;
  for (auto _ : state)
    bench.Helper->UpdateSettings(own, [&](TPaintCoreBrushSettings& settings) { settings.Size_Size = size++ % 900 + 1; });
}
BENCHMARK(BM_UpdateSettingsRoundTrip)->Unit(benchmark::kMicrosecond);

// The record under a lock, as a variant keeps it, with a plain signal of Qt's own to announce it.
struct TSettingsHolder {
  TPaintCoreBrushSettings Settings = TPaintCoreBrushSettings::Default();
  std::mutex Lock;
  QAction Signal;
};

void BM_RecordWriteAndQtSignal(benchmark::State& state) {
  TSettingsHolder holder;
  for (int i = 0; i < Listeners; ++i)
    QObject::connect(&holder.Signal, &QAction::changed, [&holder] {
      const std::lock_guard lock(holder.Lock);
      benchmark::DoNotOptimize(TPaintCoreBrushSettings(holder.Settings));
    });
  uint16_t size = 1;
  for (auto _ : state) {
    TPaintCoreBrushSettings settings;
    {
      const std::lock_guard lock(holder.Lock);
      settings = holder.Settings;
    }
    settings.Size_Size = size++ % 900 + 1;
    {
      const std::lock_guard lock(holder.Lock);
      holder.Settings = settings;
    }
    emit holder.Signal.changed();
  }
}
BENCHMARK(BM_RecordWriteAndQtSignal)->Unit(benchmark::kMicrosecond);

// A panel of Rows rows, each a label and a container with an edit and a unit label.
struct TBenchPanel {
  TBenchPanel() {
    const char* rows[Rows] = {"BrushSize",  "BrushMinSize", "BrushOpacity", "BrushGrain",  "BrushAngle",
                              "BrushRatio", "BrushSpacing", "BrushJitter",  "BrushBleed", "BrushResat"};
    for (const char* row : rows) {
      const QString name = QString::fromLatin1(row);
      (new QLabel(&Root))->setObjectName(name + QStringLiteral("Label"));
      auto* layout = new QWidget(&Root);
      layout->setObjectName(name + QStringLiteral("Layout"));
      (new QLineEdit(layout))->setObjectName(name + QStringLiteral("Edit"));
      (new QLabel(layout))->setObjectName(name + QStringLiteral("UnitLabel"));
    }
  }
  QWidget Root;
};

void BM_SetControlsEnabledByPrefix(benchmark::State& state) {
  TBenchPanel panel;
  bool enabled = false;
  for (auto _ : state) {
    TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushOpacity"), &panel.Root, enabled);
    enabled = !enabled;
  }
}
BENCHMARK(BM_SetControlsEnabledByPrefix)->Unit(benchmark::kMicrosecond);

void BM_FindChildrenRegularExpression(benchmark::State& state) {
  TBenchPanel panel;
  bool enabled = false;
  for (auto _ : state) {
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(QStringLiteral("BrushOpacity")),
                                     QRegularExpression::CaseInsensitiveOption);
    for (QWidget* widget : panel.Root.findChildren<QWidget*>(pattern))
      widget->setEnabled(enabled);
    enabled = !enabled;
  }
}
BENCHMARK(BM_FindChildrenRegularExpression)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
