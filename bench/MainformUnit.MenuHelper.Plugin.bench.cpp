// Building the Filter menu of 500 filter plug-ins: the plug-in menu placing them after the
// menu's separator, in the eight default categories and in custom ones, against the same tree
// of QMenus and QActions built directly. Runs under the offscreen platform inside the event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "tests/app/startup/RecordingPluginHost.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FailureKit.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/mainwindow/menus/MenuTestKit.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QMenu>

#include <map>
#include <memory>

namespace {

// Measures how long it takes to fill a Filter menu from a registry of 500 plug-ins, once through
// the plug-in menu helper and once with plain Qt calls. Both benchmarks construct the same
// registry before timing starts and only read it afterwards. Every iteration builds a new menu and
// destroys it again, so teardown is part of both times.
constexpr int Plugins = 500;

// The path of plug-in i: the Filter path, a default category or one of four custom ones.
QString PathOf(int i) {
  // The last digit of i decides: 0 gives the Filter path itself, 1 a custom path, and 2 to 9 the
  // default categories 0 to 7. Over 500 plug-ins that puts 50 directly in the menu, 50 under
  // custom paths and 50 in each default category.
  switch (i % 10) {
    case 0: return QStringLiteral("MENUPATH_FILTER");
    case 1: return QStringLiteral("Custom %1").arg(i % 4);
    default: return PluginMenuDefaultFilterPathText(TPluginMenuDefaultFilterPath((i % 10) - 2));
  }
}

struct TFilterRegistry {
  TFilterRegistry() {
    Host->Initialize();
    for (int i = 0; i < Plugins; ++i) {
      // 7919 shares no factor with 500, so the captions are all different but arrive out of order:
      // i = 1 gives Filter 419 and i = 2 gives Filter 338. Changing Plugins to a multiple of 7919
      // would make every caption equal.
      auto item = std::make_unique<TPluginRegistryItem>(
          QByteArray("filter.") + QByteArray::number(i), TPluginEntryPoint{}, TPluginKind::Filter, TPluginProperties{},
          TPluginSelectors{}, AllPluginColorModes(), TPluginFeatures{},
          FilterPluginEntries(PathOf(i), QStringLiteral("Filter %1...").arg((i * 7919) % Plugins)));
      Host->GetInterface()->Registry().Add(item);
    }
  }
  std::shared_ptr<TRecordingPluginHost> Host = std::make_shared<TRecordingPluginHost>();
};

void BM_PluginMenuBuildsTheFilterMenu(benchmark::State& state) {
  const TFilterRegistry registry;
  auto documents = std::make_shared<TDataDocuments>();
  auto localization = std::make_shared<TStandInLocalization>();
  for (auto _ : state) {
    QMenu filter;
    filter.setObjectName(QStringLiteral("MenuFilter"));
    // The three separators are the anchors handed to the three build calls below, one for each
    // group of entries.
    QAction* entries = filter.addSeparator();
    QAction* defaults = filter.addSeparator();
    QAction* customs = filter.addSeparator();
    // Declared after the menu, so it is destroyed before the menu and its separators are.
    TMenuHelperPlugin helper(std::make_shared<TExecutingFactory>(), registry.Host,
                             std::make_shared<TPluginMenuItems>(), documents, localization,
                             std::make_shared<TFakeDialogs>(), std::make_shared<TCountingMenuStatus>());
    helper.BuildEntries(entries, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append});
    helper.BuildDefaultFilterEntries(defaults);
    helper.BuildCustomFilterEntries(customs);
    benchmark::DoNotOptimize(filter.actions().size());
  }
  state.SetItemsProcessed(state.iterations() * Plugins);
}

void BM_QMenuTreeBuiltDirectly(benchmark::State& state) {
  const TFilterRegistry registry;
  for (auto _ : state) {
    QMenu filter;
    filter.addSeparator();
    std::map<QString, QMenu*> categories;
    for (const TPluginRegistryItem* item : registry.Host->GetInterface()->Registry().GetItems()) {
      const QString& path = EntryOf(item->FEntries, TPluginEntry::MenuPath);
      QMenu* menu = &filter;
      if (path != QLatin1String("MENUPATH_FILTER")) {
        // A reference into the map: operator[] inserts a null pointer for a new path, and the
        // assignment below stores the new submenu there, so later plug-ins with that path reuse
        // it. The submenus belong to the Filter menu, not to the map.
        QMenu*& category = categories[path];
        if (!category)
          category = filter.addMenu(path);
        menu = category;
      }
      QAction* entry = menu->addAction(EntryOf(item->FEntries, TPluginEntry::MenuItem));
      entry->setObjectName(QStringLiteral("MenuPlugin") + QString::fromUtf8(item->FName));
      entry->setProperty(TMenuHelperPlugin::PluginNameProperty, item->FName);
    }
    benchmark::DoNotOptimize(filter.actions().size());
  }
  state.SetItemsProcessed(state.iterations() * Plugins);
}

BENCHMARK(BM_PluginMenuBuildsTheFilterMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QMenuTreeBuiltDirectly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
