// What the user-facing plug-in blocks cost: listing a window of about 2,000 objects through the
// UI automation's walk against Qt's findChildren of the same tree; a 1,000-name plug-in
// settings file read and written through the settings storage against the settings store
// alone; and one automation entry called on a worker, carried to the main thread and back.

#include "app/services/Velmira.UIAutomation.h"
#include "app/settings/Velmira.FormsRegistry.h"
#include "bench/Core.MainThread.BenchWorker.h"
#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.UIAutomationBlock.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "tests/support/Velmira.StandIn.UserDataFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

namespace {

constexpr int NameCount = 1000;
constexpr int HopsPerBatch = 1000;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// A window of 1 + 40 widgets, each with 49 plain objects below: 2,000 objects in all.
QWidget& Window() {
  Application();
  static QWidget* window = [] {
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("BenchForm"));
    for (int i = 0; i < 40; ++i) {
      auto* panel = new QWidget(form);
      panel->setObjectName(QStringLiteral("Panel%1").arg(i));
      for (int j = 0; j < 49; ++j)
        (new QObject(panel))->setObjectName(QStringLiteral("Item%1_%2").arg(i).arg(j));
    }
    TFormsRegistry::Add(form);
    return form;
  }();
  return *window;
}

void BM_GetControls(benchmark::State& state) {
  Window();
  TUIAutomation automation;
  for (auto _ : state)
    benchmark::DoNotOptimize(automation.GetControls(QStringLiteral("BenchForm")));
}
BENCHMARK(BM_GetControls);

void BM_FindChildren(benchmark::State& state) {
  QWidget& window = Window();
  for (auto _ : state) {
    QStringList names;
    for (QObject* object : window.findChildren<QObject*>())
      names << object->objectName();
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_FindChildren);

QString SettingName(int i) { return QStringLiteral("bench.setting%1").arg(i); }

// One plug-in call that reads every name and sets one, so that the file is read and written.
void BM_SettingsStorageReadWrite(benchmark::State& state) {
  QTemporaryDir dir;
  TPluginSettingsStorageBlockHelper helper(std::make_shared<TStandInUserDataFolder>(dir.path()),
                                           std::make_shared<TStandInProductInfo>());
  for (int i = 0; i < NameCount; ++i)
    helper.SetValue(SettingName(i), QString::number(i));
  helper.ReleaseSettings();
  for (auto _ : state) {
    for (int i = 0; i < NameCount; ++i)
      benchmark::DoNotOptimize(helper.GetValue(SettingName(i)));
    helper.SetValue(SettingName(0), QStringLiteral("0"));
    helper.ReleaseSettings();
  }
}
BENCHMARK(BM_SettingsStorageReadWrite);

void BM_SettingsStoreAlone(benchmark::State& state) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("Plugin Settings.xml"));
  {
    TPluginSettingsXMLParser store(QStringLiteral("7.0"), fileName, false);
    for (int i = 0; i < NameCount; ++i)
      store.WriteString(QStringLiteral("Data"), SettingName(i), QString::number(i));
    store.UpdateFile();
  }
  for (auto _ : state) {
    TPluginSettingsXMLParser store(QStringLiteral("7.0"), fileName, true);
    for (int i = 0; i < NameCount; ++i)
      benchmark::DoNotOptimize(store.ReadString(QStringLiteral("Data"), SettingName(i), QString()));
    store.WriteString(QStringLiteral("Data"), SettingName(0), QStringLiteral("0"));
    store.UpdateFile();
  }
}
BENCHMARK(BM_SettingsStoreAlone);

// GetEnabled of a window's panel, HopsPerBatch times: on a worker while the main thread serves
// the hand-over (1), or on the main thread itself, which runs it directly (0).
void BM_AutomationHop(benchmark::State& state) {
  Window();
  auto strings = std::make_shared<TPluginHostStringBuffer>();
  TPluginUIAutomationBlockFactory factory(strings, {std::make_shared<TUIAutomation>()});
  auto* block = static_cast<TPluginUIAutomationBlock*>(factory.BlockPtr());
  const auto batch = [block] {
    for (int i = 0; i < HopsPerBatch; ++i)
      benchmark::DoNotOptimize(block->GetEnabled(u"BenchForm", u"Panel39"));
  };
  for (auto _ : state) {
    if (state.range(0) == 0)
      batch();
    else
      RunOnServedWorker(batch);
  }
  state.SetItemsProcessed(state.iterations() * HopsPerBatch);
}
BENCHMARK(BM_AutomationHop)->Arg(1)->Arg(0);

}  // namespace
