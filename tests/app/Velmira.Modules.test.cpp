// The program's registrations, made by the function main calls, in a fresh container: every
// name that a menu, a palette, the button bar, a tool button or a shortcut runs resolves, but
// for the few whose part of the program is not built yet; and no stand-in sits beside a
// service that a layer registers itself.

#include "app/Velmira.Modules.h"
#include "app/standins/Velmira.StandIns.Registration.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.Application.h"
#include "core/base/Core.TypeName.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tests/app/TestApplication.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tools/Velmira.Tools.h"
#include "ui/mainwindow/FeedbackQuickAccessFrameUnit.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"
#include "ui/palettes/ButtonsFrameUnit.h"
#include "ui/palettes/ToolsFrameUnit.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace {

// A name something runs whose part of the program is not built yet; once the name registers,
// it leaves the list.
struct TPending {
  const char* Name;
  const char* BuiltWith;
};

constexpr TPending PendingMenuCommands[] = {
    {"TFreeSelectionTransformCommand", "the selection transform tool"},
    {"TCheckForUpdatesCommand", "the product updater"},
};

// A name that something runs, and what runs it.
struct TRun {
  QString Name;
  QString RunBy;
};

void AddRuns(std::vector<TRun>& runs, const QStringList& names, const char* runBy) {
  for (const QString& name : names)
    runs.push_back({name, QString::fromLatin1(runBy)});
}

QStringList CommandNames(std::initializer_list<TCommandName> names) {
  QStringList result;
  for (TCommandName name : names)
    result.append(CommandNameToString(name));
  return result;
}

// The registrations that registerTypes makes, in order; the registry is left empty.
std::vector<TTypesRegistryItem> RegistrationsOf(const std::function<void()>& registerTypes) {
  TTypesRegistry& registry = TTypesRegistry::Instance();
  registry.Clear();
  registerTypes();
  std::vector<TTypesRegistryItem> items;
  for (int32_t i = 0; i < registry.Count(); ++i)
    items.push_back(registry.GetItem(i));
  registry.Clear();
  return items;
}

// Records the names that the menus bind, and binds none.
class TRecordingMenuCommandFactory : public IMenuCommandFactory {
public:
  bool Has(const QString&) override { return false; }
  std::shared_ptr<IMenuCommand> Get(const QString& commandName) override {
    Names.append(commandName);
    return nullptr;
  }
  void Execute(const QString& commandName) override { Names.append(commandName); }

  QStringList Names;
};

// Resolves a service, a failure to build it counting as not registered.
bool Builds(const std::function<std::shared_ptr<void>()>& resolve) {
  try {
    return resolve() != nullptr;
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
    return false;
  }
}

// A pending name must not be registered yet and must still be run by something; every other
// name that runs must be registered.
void ExpectRegistered(const std::vector<TRun>& runs, std::span<const TPending> pending,
                      const std::function<bool(const QString&)>& isRegistered) {
  ASSERT_FALSE(runs.empty());
  for (const TRun& run : runs) {
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&](const TPending& p) { return run.Name == QLatin1String(p.Name); });
    if (found != pending.end())
      EXPECT_FALSE(isRegistered(run.Name)) << run.Name.toStdString() << " is registered now: "
                                           << found->BuiltWith << " landed, so it leaves the pending list";
    else
      EXPECT_TRUE(isRegistered(run.Name)) << run.Name.toStdString() << ", run by " << run.RunBy.toStdString()
                                          << ", is not registered";
  }
  for (const TPending& p : pending)
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const TRun& run) { return run.Name == QLatin1String(p.Name); }))
        << p.Name << " is pending, but nothing runs it";
}

class ProgramRegistration : public testing::Test {
protected:
  void SetUp() override { TestApplication(); }
  void TearDown() override { TTypesRegistry::Instance().Clear(); }

  // The program's registrations in the container, and then extra ones, which take the place of
  // the program's own.
  void Register(const std::function<void()>& extra = {}) {
    TTypesRegistry::Instance().Clear();
    RegisterModules();
    if (extra)
      extra();
    TApplicationHelper::Bootstrap(Container, TTypesRegistry::Instance());
  }

  TIsolatedFolders Folders;
  TContainer Container;
};

TEST_F(ProgramRegistration, EveryMenuCommandThatRunsIsRegistered) {
  auto recorder = std::make_shared<TRecordingMenuCommandFactory>();
  Register([&] {
    TTypesRegistry::Add(typeid(IMenuCommandFactory), typeid(TRecordingMenuCommandFactory), {},
                        [recorder](TContainer&) -> std::shared_ptr<void> { return recorder; });
  });
  // Each menu's helper item binds its items' commands through the factory, also where the
  // window holds none of the items.
  QObject window;
  for (const std::shared_ptr<IMenuHelperItem>& item : Container.ResolveAll<IMenuHelperItem>())
    item->Initialize(&window);

  std::vector<TRun> runs;
  AddRuns(runs, recorder->Names, "the main window's menus");
  for (const TButtonsFrame::TButton& button : TButtonsFrame::Buttons)
    AddRuns(runs, {QString::fromLatin1(button.MenuCommand)}, "the button bar");
  AddRuns(runs, {TFeedbackQuickAccessFrame::FeedbackCommand}, "the feedback button");
  AddRuns(runs, {QStringLiteral("TNewDocumentCommand"), QStringLiteral("TOpenDocumentCommand")},
          "a double click on the document area");
  AddRuns(runs, {QStringLiteral("TSelectLayerContentCommand")}, "a Ctrl+click on a layer thumbnail");
  AddRuns(runs, {QStringLiteral("TSelectLayerContentCommand"), QStringLiteral("TDeleteCommand")},
          "the layers palette's shortcuts");
  ExpectRegistered(runs, PendingMenuCommands, [&](const QString& name) {
    return Container.HasService<IMenuCommand>(name) && Builds([&] { return Container.Resolve<IMenuCommand>(name); });
  });
}

TEST_F(ProgramRegistration, EveryCommandThatRunsIsRegistered) {
  Register();
  std::vector<TRun> runs;
  using N = TCommandName;
  AddRuns(runs,
          CommandNames({N::SetLayerVisibility, N::SetLayerBlendMode, N::SetLayerOpacity, N::SetLayerLocking,
                        N::SetLayerProperties, N::NewLayer, N::DuplicateLayer, N::DeleteLayer, N::MoveLayer,
                        N::MergeLayerDown, N::MergeVisibleLayer, N::FlattenLayer, N::ExtendLayer,
                        N::BackgroundToLayer}),
          "the layers palette");
  AddRuns(runs, CommandNames({N::UndoRedo, N::PurgeMemory}), "the history palette");
  AddRuns(runs,
          CommandNames({N::NewDocument, N::OpenDocument, N::CloseDocument, N::SaveDocument, N::SendFeedback,
                        N::SelectLayerContent, N::ShowKeyboardShortcutsEditor}),
          "the menu commands");
  AddRuns(runs, CommandNames({N::OpenEvents, N::CloneDocument, N::SaveEvents}), "the File menu's commands");
  AddRuns(runs, CommandNames({N::ShowWebsite}), "the feedback dialog");
  AddRuns(runs, CommandNames({N::OpenDocument}), "the recovery message");
  AddRuns(runs, {QStringLiteral("OpenDocument"), QStringLiteral("OpenEvents")},
          "the command line and files dropped on the window");
  ExpectRegistered(runs, {}, [&](const QString& name) {
    return Container.HasService<ICommand>(name) && Builds([&] { return Container.Resolve<ICommand>(name); });
  });
}

TEST_F(ProgramRegistration, EveryToolThatRunsIsRegistered) {
  Register();
  std::vector<TRun> runs;
  for (const TToolsFrame::TToolButton& button : TToolsFrame::ToolButtons)
    AddRuns(runs, {ToolNameToString(button.Tool)}, "the tools palette");
  for (int value = 0; value <= int(TToolName::Stamp); ++value)
    if (IsToolShortcutSupported(TToolName(value)))
      AddRuns(runs, {ToolNameToString(TToolName(value))}, "the tools palette's shortcuts");
  std::shared_ptr<ITools> tools;
  ASSERT_TRUE(Builds([&] { return tools = Container.Resolve<ITools>(); }));
  // Every tool is built: none is pending.
  ExpectRegistered(runs, {}, [&](const QString& name) {
    return tools->GetTool(StringToToolName(name, TToolName::Unknown)) != nullptr;
  });
}

TEST_F(ProgramRegistration, NoStandInSitsBesideARealService) {
  const std::vector<TTypesRegistryItem> standIns = RegistrationsOf(RegisterStandInsTypes);
  const std::vector<TTypesRegistryItem> program = RegistrationsOf(RegisterModules);
  ASSERT_FALSE(standIns.empty());
  for (const TTypesRegistryItem& standIn : standIns) {
    // The program's registrations of the stand-in's service, under its name when it has one:
    // the stand-in's own, and no other.
    const auto same = std::count_if(program.begin(), program.end(), [&](const TTypesRegistryItem& item) {
      return item.ServiceType == standIn.ServiceType &&
             (standIn.RegisterName.isEmpty() || item.RegisterName == standIn.RegisterName);
    });
    EXPECT_EQ(same, 1) << TypeName(standIn.ServiceType).toStdString() << " \"" << standIn.RegisterName.toStdString()
                       << "\" (" << TypeName(standIn.ComponentType).toStdString() << ")";
  }
}

} // namespace
