#include "files/recording/Velmira.Presets.EventsExecutor.h"

#include "core/Core.MemoryStream.h"

#include "files/events/Velmira.Presets.EventsItem.Gradient.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"
#include "files/events/Velmira.Presets.EventsItems.h"
#include "tests/files/recording/Velmira.Events.PlayerTest.h"
#include "tests/support/Velmira.TestPaper.h"

class PresetEventsExecutorTest : public EventsPlayerTest {
protected:
  void SetUp() override {
    EventsPlayerTest::SetUp();
    RegisterPresetEventsItems();
  }

  std::shared_ptr<TPresetsPaperEventsItem> Paper(const QUuid& id, int32_t dataSize) {
    auto item = NewEventsItem<TPresetsPaperEventsItem>();
    TMemoryPresetLibrary source;
    source.AddItem(id, QStringLiteral("Embedded"), TestPaper(QStringLiteral("Embedded"), 4, 4));
    // Filled as a file would hold it.
    TPresetsPaperEventsItem filled(&source, id);
    TMemoryStream stream;
    filled.SaveTo(&stream);
    stream.SetPosition(0);
    item->LoadFrom(&stream);
    item->FData.resize(dataSize);
    return item;
  }

  std::shared_ptr<TMemoryPresets> Presets = std::make_shared<TMemoryPresets>();
  TPresetEventsExecutor Executor{Presets};
};

TEST_F(PresetEventsExecutorTest, AddsMissingPresetsUnderTheirOwnID) {
  const QUuid id = QUuid::createUuid();
  EXPECT_EQ(Executor.GetOptions(), TEventsExecutorOptions{TEventsExecutorOption::ReleaseItemAfterExecute});
  const auto item = Paper(id, 16);
  ASSERT_TRUE(Executor.CanExecute(*item));
  EXPECT_TRUE(Executor.Execute(item));
  const std::optional<TPresetData> added = Presets->PaperLibrary.GetItem(id);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->Name, QStringLiteral("Embedded"));
  EXPECT_EQ(added->Pixels.Data, TestPaper(QString(), 4, 4).Pixels.Data);
}

TEST_F(PresetEventsExecutorTest, PresetAlreadyThereAddsNothing) {
  const QUuid id = QUuid::createUuid();
  Presets->PaperLibrary.AddItem(id, QStringLiteral("Local"), TestPaper(QStringLiteral("Local"), 1, 1));
  Presets->PaperLibrary.Added = 0;
  EXPECT_TRUE(Executor.Execute(Paper(id, 16)));
  EXPECT_EQ(Presets->PaperLibrary.Added, 0);
  EXPECT_EQ(Presets->PaperLibrary.GetItem(id)->Name, QStringLiteral("Local"));
}

TEST_F(PresetEventsExecutorTest, BadDataIsRefusedAndStaysInThePlayedList) {
  Container.RegisterInstance<IEventsExecutor>(std::make_shared<TPresetEventsExecutor>(Presets));
  const auto bad = Paper(QUuid::createUuid(), 15);
  Events.Add(Paper(QUuid::createUuid(), 16));
  Events.Add(bad);
  auto gradient = NewEventsItem<TPresetsGradientEventsItem>();
  Events.Add(gradient);
  EXPECT_TRUE(Player().Play(&Events, 0));
  ASSERT_EQ(Events.Count(), 1);
  EXPECT_EQ(Events.GetItem(0), bad);
  EXPECT_EQ(Presets->PaperLibrary.Count(), 1);
  // The gradient item has no ID or name: it is played, and the library refuses to add it.
  EXPECT_EQ(Presets->GradientLibrary.Count(), 0);
}
