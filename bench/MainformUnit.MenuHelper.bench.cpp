// Refreshing the menus when a top menu opens: the menu helper updating all nine top menus
// (about 150 menu commands, the status recomputed once per menu) against setting the same
// QActions' visible and enabled states directly. Runs under the offscreen platform inside the
// event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "commands/Velmira.MenuCommand.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Status.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Compares a full refresh of 9 x 17 = 153 menu actions through the menu helper with a bare loop
// over the same kind of actions. The two are tied together by names: the window gives each action
// its menu's name plus an index, and the helper items look the actions up by that name and attach
// a command to each. The commands and the direct loop apply the same enabling rule, and the setup
// is done before timing starts.
constexpr int MenuCount = 9;
constexpr int ItemsPerMenu = 17;

const char* const TopMenus[MenuCount] = {"MenuFile",   "MenuEdit", "MenuDocument", "MenuLayer", "MenuSelect",
                                         "MenuFilter", "MenuView", "MenuWindow",   "MenuHelp"};

class TNoInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override {}
  void Block(TInteractions, const TBlockExceptions&) override {}
  void Unblock(TInteractions) override {}
  bool IsBlocked(TInteraction) override { return false; }
};

// A command as most menu items have: enabled by a few status queries.
class TBenchCommand : public TMenuCommand {
public:
  TBenchCommand(std::shared_ptr<IMenuCommandStatus> status, int index)
      : TMenuCommand(std::move(status), nullptr), FIndex(index) {}

protected:
  // Commands whose index is a multiple of 3 also need a document: 0, 3, 6, 9, 12 and 15, six of
  // the 17 in each menu. The || stops early, so only those six query HasDocument.
  bool IsEnabled() override { return FMenuStatus->IsUnlocked() && (FIndex % 3 != 0 || FMenuStatus->HasDocument()); }
  void DoExecute() override {}

private:
  int FIndex;
};

class TBenchFactory : public IMenuCommandFactory {
public:
  explicit TBenchFactory(std::shared_ptr<IMenuCommandStatus> status) : FStatus(std::move(status)) {}
  bool Has(const QString&) override { return true; }
  std::shared_ptr<IMenuCommand> Get(const QString& commandName) override {
    // Drops the leading letter of the name to get the index, so "T12" gives 12. A name without a
    // number after its first letter would give 0.
    return std::make_shared<TBenchCommand>(FStatus, commandName.mid(1).toInt());
  }
  void Execute(const QString&) override {}

private:
  std::shared_ptr<IMenuCommandStatus> FStatus;
};

class TBenchHelperItem : public TMenuHelperItem {
public:
  TBenchHelperItem(std::shared_ptr<IMenuCommandFactory> factory, QString name)
      : TMenuHelperItem(std::move(factory)), FName(std::move(name)) {}
  void Initialize(QObject* mainWindow) override {
    // Needs the window's actions to exist already under their object names, from "MenuFile0" to
    // "MenuFile16" for the first menu.
    for (int i = 0; i < ItemsPerMenu; ++i)
      AddCommand(QStringLiteral("T%1").arg(i), FindItem(mainWindow, FName + QString::number(i)));
  }
  QString Name() override { return FName; }

private:
  QString FName;
};

// A main window with nine top menus of 17 items each, named as the helper items look for them.
struct TBenchWindow {
  // The object names set here must stay in step with TBenchHelperItem::Initialize, which builds
  // the same names from the same TopMenus entries.
  TBenchWindow() {
    for (const char* name : TopMenus) {
      QMenu* menu = bar.addMenu(QString::fromLatin1(name));
      menu->menuAction()->setObjectName(QString::fromLatin1(name));
      topMenus.append(menu->menuAction());
      for (int i = 0; i < ItemsPerMenu; ++i) {
        QAction* action = menu->addAction(QStringLiteral("Item %1").arg(i));
        action->setObjectName(QString::fromLatin1(name) + QString::number(i));
        actions.push_back(action);
      }
    }
  }
  QWidget window;
  // Must be declared after window: members are destroyed in reverse order, so the bar leaves its
  // parent first. The other way round, window would try to delete this member as its child.
  QMenuBar bar{&window};
  QList<QAction*> topMenus;
  std::vector<QAction*> actions;
};

void BM_MenuHelperRefreshAllMenus(benchmark::State& state) {
  TBenchWindow window;
  auto documents = std::make_shared<TDataDocuments>();
  auto status = std::make_shared<TMenuCommandStatus>(documents, std::make_shared<TNoInteraction>(),
                                                     std::make_shared<TFakeDialogs>(),
                                                     std::make_shared<TStandInLocalization>());
  auto factory = std::make_shared<TBenchFactory>(status);
  std::vector<std::shared_ptr<IMenuHelperItem>> items;
  for (const char* name : TopMenus)
    items.push_back(std::make_shared<TBenchHelperItem>(factory, QString::fromLatin1(name)));
  TMenuHelper helper(status, items);
  // Links the commands to the window's actions, so it has to come before the first UpdateMenu.
  helper.Initialize(&window.window);
  for (auto _ : state)
    helper.UpdateMenu(window.topMenus);
  state.SetItemsProcessed(state.iterations() * int64_t(window.actions.size()));
}

void BM_QActionsSetDirectly(benchmark::State& state) {
  TBenchWindow window;
  bool unlocked = true;
  bool hasDocument = false;
  for (auto _ : state) {
    // Hides the two constants from the optimiser, which could otherwise work out the enabled
    // states at compile time.
    benchmark::DoNotOptimize(unlocked);
    benchmark::DoNotOptimize(hasDocument);
    int index = 0;
    for (QAction* action : window.actions) {
      action->setVisible(true);
      // The index runs on over all menus, and % ItemsPerMenu restarts it for each one: action 17
      // is item 0 of the second menu and needs a document, as TBenchCommand 0 does.
      action->setEnabled(unlocked && (index++ % ItemsPerMenu % 3 != 0 || hasDocument));
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(window.actions.size()));
}

BENCHMARK(BM_MenuHelperRefreshAllMenus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QActionsSetDirectly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
