#include "files/recording/Velmira.Command.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.FilterSettingsCheck.h"
#include "files/recording/Velmira.Events.Registration.h"
#include "tests/files/recording/Velmira.Events.PlayerTest.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.EventsCommandFactory.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int Yes = 6;
constexpr int No = 7;

// An installed filter "Blur" that takes 12 bytes of settings.
bool BlurTakes12Bytes(const QByteArray& name, int64_t size) { return name == "Blur" && size == 12; }
}  // namespace

class CommandEventsExecutorTest : public EventsPlayerTest {
protected:
  void SetUp() override {
    EventsPlayerTest::SetUp();
    ASSERT_TRUE(Folder.isValid());
    Target = Folder.filePath(QStringLiteral("existing.vmd"));
    QFile file(Target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("original");
    file.close();
    // The stand-in's SaveDocument writes its target, as the real command would.
    Factory->OnExecute = [](const TStandInEventsCommandFactory::TExecution& execution) {
      if (auto* save = dynamic_cast<TTestSaveDocumentItem*>(execution.Parameter.get())) {
        QFile file(save->FileName);
        if (file.open(QIODevice::WriteOnly))
          file.write("replaced");
      }
    };
  }

  std::shared_ptr<TTestSaveDocumentItem> SaveItem() {
    auto item = NewEventsItem<TTestSaveDocumentItem>();
    item->FileName = Target;
    return item;
  }

  QByteArray TargetBytes() const {
    QFile file(Target);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir Folder;
  QString Target;
  std::shared_ptr<TStandInEventsCommandFactory> Factory = std::make_shared<TStandInEventsCommandFactory>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
};

TEST_F(CommandEventsExecutorTest, SavingAnExistingFileAsksTheUser) {
  struct Case {
    const char* name;
    bool withDialogs;
    int answer;
    bool executed;
    QByteArray content;
    int boxes;
  };
  const Case cases[] = {
      {"answered No", true, No, false, "original", 1},
      {"answered Yes", true, Yes, true, "replaced", 1},
      {"no user to answer", false, Yes, false, "original", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Dialogs->PlatformAnswer = c.answer;
    TCommandEventsExecutor executor(Factory, c.withDialogs ? Dialogs : nullptr, nullptr);
    const auto item = SaveItem();
    ASSERT_TRUE(executor.CanExecute(*item));
    EXPECT_EQ(executor.Execute(item), c.executed);
    EXPECT_EQ(TargetBytes(), c.content);
    const auto boxes = Dialogs->Boxes();
    ASSERT_EQ(int(boxes.size()), c.boxes);
    if (c.boxes) {
      EXPECT_TRUE(boxes[0].Message.contains(Target));
    }
    Factory = std::make_shared<TStandInEventsCommandFactory>();
    Dialogs = std::make_shared<TFakeDialogs>();
  }
}

TEST_F(CommandEventsExecutorTest, RefusedSaveStaysInThePlayedList) {
  Container.RegisterInstance<IEventsExecutor>(std::make_shared<TCommandEventsExecutor>(Factory, nullptr, nullptr));
  Events.Add(NewEventsItem<TTestNewLayerItem>());
  Events.Add(SaveItem());
  EXPECT_TRUE(Player().Play(&Events, 0));
  ASSERT_EQ(Events.Count(), 1);
  EXPECT_TRUE(dynamic_cast<TTestSaveDocumentItem*>(Events.GetItem(0).get()));
  EXPECT_EQ(TargetBytes(), QByteArray("original"));
}

TEST_F(CommandEventsExecutorTest, FiltersRunOnlyInstalledWithMatchingData) {
  struct Case {
    const char* name;
    QByteArray filter;
    int dataSize;
    bool withCheck;
    bool executed;
  };
  const Case cases[] = {
      {"installed, matching", "Blur", 12, true, true},
      {"installed, other size", "Blur", 13, true, false},
      {"not installed", "Sharpen", 12, true, false},
      {"no plug-ins known", "Blur", 12, false, false},
      {"no name", "", 12, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCommandEventsExecutor executor(Factory, Dialogs, c.withCheck ? TEventsFilterCheck(BlurTakes12Bytes) : nullptr);
    auto item = NewEventsItem<TTestApplyFilterItem>();
    item->Name = c.filter;
    item->Data = QByteArray(c.dataSize, 'x');
    const size_t before = Factory->Executions().size();
    EXPECT_EQ(executor.Execute(item), c.executed);
    EXPECT_EQ(Factory->Executions().size() - before, c.executed ? 1u : 0u);
  }
}

// The program's executor asks the plug-in host's check where one is registered.
TEST_F(CommandEventsExecutorTest, RegisteredExecutorAsksTheRegisteredCheck) {
  struct TBlurCheck : IFilterSettingsCheck {
    bool Accepts(const QByteArray& name, int64_t size) override { return BlurTakes12Bytes(name, size); }
  };
  const TTypesRegistry& registry = TTypesRegistry::Instance();
  const int32_t first = registry.Count();
  RegisterRecordingTypes();
  for (const bool withCheck : {false, true}) {
    SCOPED_TRACE(withCheck ? "with a check" : "without a check");
    TContainer container;
    for (int32_t i = first; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      if (item.ServiceType == typeid(IEventsExecutor))
        container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
    }
    container.RegisterInstance<ICommandFactory>(Factory);
    container.RegisterInstance<IDialogs>(Dialogs);
    if (withCheck)
      container.RegisterInstance<IFilterSettingsCheck>(std::make_shared<TBlurCheck>());
    container.Build();
    auto item = NewEventsItem<TTestApplyFilterItem>();
    item->Name = "Blur";
    item->Data = QByteArray(12, 'x');
    EXPECT_EQ(container.Resolve<IEventsExecutor>(QStringLiteral("TCommandEventsExecutor"))->Execute(item), withCheck);
  }
}

TEST_F(CommandEventsExecutorTest, AcceptsOnlyCommandParameters) {
  TCommandEventsExecutor executor(Factory, Dialogs, nullptr);
  EXPECT_EQ(executor.GetOptions(), TEventsExecutorOptions{});
  EXPECT_TRUE(executor.CanExecute(*NewEventsItem<TTestNewDocumentItem>()));
  EXPECT_FALSE(executor.CanExecute(*NewEventsItem<TTestPaintItem>()));
}
