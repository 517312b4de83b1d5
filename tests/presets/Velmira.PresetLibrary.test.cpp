/*
 * Exercises the shared preset library through a small in-memory kind whose items are single
 * letters, so that a list's order reads as a string such as "cab". The letter also determines the
 * item's id, which lets separate libraries, saved sessions and expectations refer to the same
 * item. The tests follow an item through loading, arranging, activating, removing and saving, and
 * watch the messages sent on the way. The later ones cover data held by readers, a worker changing
 * the list under a reader, and which paths count as installation data.
 */
#include "presets/Velmira.PresetLibrary.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "tests/support/Velmira.PresetSessionProbe.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

namespace {

// ============================================================================================
// A kind of presets for the tests: items of one number each, kept in memory
// ============================================================================================

struct TTestData {
  int32_t Value = 0;
};

class ITestItem : public IPresetItem<TTestData> {};
class ITestLibrary : public IPresetLibrary<ITestItem, TTestData> {};

class TTestItem : public ITestItem {
public:
  TTestItem(QUuid id, QString name, int32_t value, bool readOnly)
      : FID(id), FName(std::move(name)), FData(std::make_shared<const TTestData>(TTestData{value})),
        FReadOnly(readOnly) {}
  QUuid Id() const override { return FID; }
  QString GetName() const override { return FName; }
  void SetName(const QString& value) override { FName = value; }
  bool IsReadOnly() const override { return FReadOnly; }
  // Hands out shared ownership of constant data, so a holder can go on reading after the library
  // has dropped the item.
  std::shared_ptr<const TTestData> GetData() override { return FData; }

private:
  QUuid FID;
  QString FName;
  std::shared_ptr<const TTestData> FData;
  bool FReadOnly;
};

// The session's key, the default id and the base that every test library opens the protected
// functions of.
const QString TestKey = QStringLiteral("Paper");
// No loaded letter has this id, so a library built with it finds no default item in its list and
// keeps the one already active.
const QUuid DefaultId{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}")};

// The message types are parameters so that one test can run libraries of several kinds on one
// messenger. File loading is stubbed; items come from Load or AddItem.
template <class TItemChanged = TPaperItemChangedMessage, class TActiveChanged = TPaperLibraryActiveChangedMessage>
class TTestLibrary : public TLockedPresetLibrary<ITestLibrary, TItemChanged, TActiveChanged> {
  using TBase = TLockedPresetLibrary<ITestLibrary, TItemChanged, TActiveChanged>;

public:
  explicit TTestLibrary(std::shared_ptr<IMessenger> messenger, QUuid defaultId = DefaultId)
      : TBase(std::move(messenger), TestKey, defaultId) {}

  using TBase::LoadSessionIds;
  using TBase::RestoreItemOrder;
  using TBase::SaveSessionIds;

  bool LoadPresets(const QString&) override { return false; }
  std::vector<QUuid> AddItems(const QString&) override { return {}; }
  QUuid AddItem(const QUuid& id, const QString& name, const TTestData& data) override {
    // An empty name is refused with a null id before the base is reached. InsertItem answers the
    // same way for an id that is null or already taken, so callers test for null in every case.
    if (name.isEmpty())
      return {};
    return this->InsertItem(std::make_shared<TTestItem>(id, name, data.Value, false));
  }

  // Loads items named by letters, their ids formed from the names; read-only ones in capitals.
  void Load(const QString& names) {
    // Gathers the items first and hands them over in one call. Loading is expected to announce
    // nothing, unlike AddItem.
    std::vector<std::shared_ptr<ITestItem>> items;
    for (const QChar name : names)
      items.push_back(std::make_shared<TTestItem>(IdOf(name), QString(name), int32_t(name.unicode()), name.isUpper()));
    this->AppendItems(items);
  }

  // The list as its items' letters.
  QString Names() {
    // Items() returns a snapshot, so the loop walks one state of the list even if it changes
    // meanwhile.
    QString names;
    for (const auto& item : this->Items())
      names += item->GetName();
    return names;
  }

  // The character code replaces the last four bytes of DefaultId: 'a' is 0x61 and gives an id
  // ending in 61000000. Capitals and small letters therefore have different ids.
  static QUuid IdOf(QChar name) { return TPresetLibrary::ConvertId(DefaultId, name.unicode()); }

  // Ids in the order in which the base asked for their data to be deleted, so tests can tell a
  // real removal from a refused one.
  std::vector<QUuid> Deleted;

protected:
  void DeleteItemData(ITestItem& item) override { Deleted.push_back(item.Id()); }
};

using TLibrary = TTestLibrary<>;

QUuid IdOf(char name) { return TLibrary::IdOf(QChar::fromLatin1(name)); }
// The form in which ids stand in session values.
QString Text(char name) { return PresetIdToText(IdOf(name)); }

} // namespace

// ============================================================================================
// Ids and the session
// ============================================================================================

TEST(PresetLibrary, ConvertIdPutsTheValueIntoTheLastFourBytes) {
  const QUuid base{QStringLiteral("{67B4E7EB-62A3-47F9-98C5-31B2B34D6B4F}")};
  EXPECT_EQ(TPresetLibrary::ConvertId(base, 1), QUuid(QStringLiteral("{67B4E7EB-62A3-47F9-98C5-31B201000000}")));
  // Four different bytes prove the whole order: A1B2C3D4 must come out as D4 C3 B2 A1, where the
  // value 1 fixes the place of the low byte alone.
  EXPECT_EQ(TPresetLibrary::ConvertId(base, 0xA1B2C3D4),
            QUuid(QStringLiteral("{67B4E7EB-62A3-47F9-98C5-31B2D4C3B2A1}")));
}

// The active id is read before the list. A damaged active id thus stops the loading with the order
// untouched, while a damaged list entry leaves the active item already set but drops the whole
// list, even its good entries.
TEST(PresetLibrary, TheSessionRestoresOrderAndActiveItem) {
  const struct {
    const char* Case;
    const char* Items;
    // "Paper" holds the active id and "Paper.N" the order, with N counted from one. Gaps are
    // passed over: entries 1 and 3 naming C and B turn "abc" into "cba". Entry 2 comes before
    // entry 10, which sorting the keys as text would reverse.
    TSessionValues Values;
    // What LoadSession returns: false if a value was damaged. Missing keys and unknown ids are no
    // damage.
    bool Loaded;
    // Saved items come first and the rest follow in their loaded order, so saving C alone turns
    // "abc" into "cab".
    const char* Order;
    // The active item is kept by id, not by place. With C moved to the front and no usable active
    // id, A stays active though it is now second.
    QUuid Active;
  } cases[] = {
      {"saved C, A", "abc", {{"Paper.1", Text('c')}, {"Paper.2", Text('a')}, {"Paper", Text('b')}}, true, "cab",
       IdOf('b')},
      {"an unknown id takes no place", "abc", {{"Paper.1", PresetIdToText(DefaultId)}, {"Paper.2", Text('c')}}, true,
       "cab", IdOf('a')},
      {"entries from the count on are ignored", "ab",
       {{"Paper.1", PresetIdToText(DefaultId)}, {"Paper.2", Text('x')}, {"Paper.3", Text('b')}}, true, "ab", IdOf('a')},
      {"a gap in the numbers", "abc", {{"Paper.1", Text('c')}, {"Paper.3", Text('b')}}, true, "cba", IdOf('a')},
      {"numbers sort as numbers", "abcdefghijk", {{"Paper.2", Text('a')}, {"Paper.10", Text('k')}}, true,
       "akbcdefghij", IdOf('a')},
      {"nothing stored", "abc", {}, true, "abc", IdOf('a')},
      {"another library's keys", "abc", {{"Papers.1", Text('c')}, {"Pape.1", Text('c')}}, true, "abc", IdOf('a')},
      {"a damaged active id", "abc", {{"Paper", QStringLiteral("{nonsense}")}, {"Paper.1", Text('c')}}, false, "abc",
       IdOf('a')},
      {"a damaged list entry", "abc", {{"Paper", Text('b')}, {"Paper.1", Text('c')}, {"Paper.2", QStringLiteral("x")}},
       false, "abc", IdOf('b')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // A new library for each case, so no order or active item carries over. It gets no messenger,
    // as messages don't matter here.
    TLibrary library(nullptr);
    library.Load(QLatin1String(c.Items));
    EXPECT_EQ(library.LoadSession(c.Values), c.Loaded);
    EXPECT_EQ(library.Names(), QLatin1String(c.Order));
    EXPECT_EQ(library.GetActiveItem(), c.Active);
  }
}

TEST(PresetLibrary, AMissingKeyWishesTheDefaultItemActive) {
  TLibrary library(nullptr, IdOf('b'));
  library.Load(QStringLiteral("abc"));
  ASSERT_EQ(library.GetActiveItem(), IdOf('a')) << "the first item until the session is read";
  EXPECT_TRUE(library.LoadSession({}));
  EXPECT_EQ(library.GetActiveItem(), IdOf('b'));
  // "{}" is no id in the stored text form, so reading the list fails after the active item has
  // been settled.
  EXPECT_FALSE(library.LoadSession({{"Paper.1", QStringLiteral("{}")}}));
  EXPECT_EQ(library.GetActiveItem(), IdOf('b')) << "the default, though the list was damaged";
}

TEST(PresetLibrary, SavingWritesTheActiveIdAndTheOrder) {
  TLibrary library(nullptr);
  library.Load(QStringLiteral("abc"));
  library.SetActiveItem(IdOf('c'));
  // Moves C one place towards the front, "abc" to "acb", so the saved order differs from the
  // loaded one.
  library.ArrangeItem(IdOf('c'), TPresetLibraryArrangePosition::OneUp);
  // A key of another owner, which saving must leave alone.
  TSessionValues values{{"Brushes", QStringLiteral("kept")}};
  EXPECT_TRUE(library.SaveSession(values));
  EXPECT_EQ(values, (TSessionValues{{"Brushes", QStringLiteral("kept")},
                                    {"Paper", Text('c')},
                                    {"Paper.1", Text('a')},
                                    {"Paper.2", Text('c')},
                                    {"Paper.3", Text('b')}}));
  // A second library loaded in the original order shows that the saved values alone bring back
  // both order and active item.
  TLibrary next(nullptr);
  next.Load(QStringLiteral("abc"));
  EXPECT_TRUE(next.LoadSession(values));
  EXPECT_EQ(next.Names(), QStringLiteral("acb"));
  EXPECT_EQ(next.GetActiveItem(), IdOf('c'));
}

// The literal reading tries every number up to 99,999; the library's reads the keys that start
// with the library's key once. Dictionaries of near misses must read alike.
TEST(PresetLibrary, TheOnePassReaderReadsWhatEveryKeyProbedInTurnReads) {
  // The fixed seed makes the generator give the same numbers in every run.
  std::mt19937 random(20240611);
  // Suffixes that a lenient number parser might take: a leading zero, a sign, a space, trailing
  // characters, and an Arabic-Indic digit one, which Unicode counts as a digit. 99999 is the last
  // number in range and 100000 the first beyond it.
  const QString suffixes[] = {QStringLiteral("0"),      QStringLiteral("01"),   QStringLiteral("-1"),
                              QStringLiteral("+1"),     QStringLiteral("1x"),   QStringLiteral("100000"),
                              QStringLiteral("99999"),  QStringLiteral(""),     QStringLiteral(".1"),
                              QStringLiteral("1.2"),    QStringLiteral(" 1"),   QStringLiteral("\u0661")};
  // The extra point in "Paper." gives keys such as "Paper..1", which start like the library's keys
  // but aren't among them.
  const QString keys[] = {QStringLiteral("Paper"), QStringLiteral("Pape"), QStringLiteral("Paper."),
                          QStringLiteral("PaperX"), QStringLiteral("paper")};
  // Each round probes 99,999 keys, so a few rounds of many keys each.
  for (int round = 0; round < 12; ++round) {
    TSessionValues values;
    // Can be zero, so an empty dictionary may be among the rounds.
    const int count = int(random() % 200);
    for (int i = 0; i < count; ++i) {
      const QString key = keys[random() % std::size(keys)];
      // About a third of the keys take a listed suffix. The others are split between 1 to 20,
      // which gives dense runs and repeated keys, and the full range, which gives wide gaps.
      const QString suffix = random() % 3 == 0 ? suffixes[random() % std::size(suffixes)]
                                               : QString::number(1 + random() % (random() % 2 ? 20 : 99999));
      const QUuid id = TPresetLibrary::ConvertId(DefaultId, uint32_t(random()));
      // About one value in fifty is damaged. Under a near-miss key it must go unnoticed, under a
      // real one both readers must throw.
      values[key + u'.' + suffix] = random() % 50 == 0 ? QStringLiteral("damaged") : PresetIdToText(id);
    }
    SCOPED_TRACE(round);
    std::vector<QUuid> expected;
    // Throwing is a result to compare too: the library's reader must fail exactly when the probing
    // one does.
    bool expectedRaises = false;
    try {
      expected = ProbeSessionIds(values, TestKey);
    } catch (const EPresetIdError&) {
      expectedRaises = true;
    }
    if (expectedRaises) {
      EXPECT_THROW(TLibrary::LoadSessionIds(values, TestKey), EPresetIdError);
    } else {
      EXPECT_EQ(TLibrary::LoadSessionIds(values, TestKey), expected);
    }
  }
}

TEST(PresetLibrary, RestoringTheOrderFollowsTheSavedList) {
  const struct {
    const char* Case;
    // Entries past the item count aren't looked at. With X, Y, B saved and two items, the first
    // two are unknown and B is never reached, so "ab" stays.
    std::vector<char> Saved;
    const char* Items;
    const char* Expected;
  } cases[] = {
      {"C, A", {'c', 'a'}, "abc", "cab"},
      {"X, C", {'x', 'c'}, "abc", "cab"},
      {"X, Y, B", {'x', 'y', 'b'}, "ab", "ab"},
      {"all reversed", {'d', 'c', 'b', 'a'}, "abcd", "dcba"},
      {"nothing saved", {}, "abc", "abc"},
      {"an empty list", {'a'}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    std::vector<QUuid> ids;
    for (char name : c.Saved)
      ids.push_back(IdOf(name));
    QString items = QLatin1String(c.Items);
    // The function knows the list through its count and two callbacks, so a plain string can stand
    // in for a library here.
    TLibrary::RestoreItemOrder(
        ids, int32_t(items.size()),
        [&](const QUuid& id) {
          for (qsizetype i = 0; i < items.size(); ++i)
            if (TLibrary::IdOf(items[i]) == id)
              return int32_t(i);
          // Tells the caller that the id isn't in the list; such an entry uses up no place.
          return -1;
        },
        [&](int32_t from, int32_t to) {
          // The item is taken out before it is put in, so "to" is a place in the shortened list.
          // For C, A on "abc", C moves from 2 to 0 and gives "cab", where A already stands at 1.
          const QChar item = items[from];
          items.remove(from, 1);
          items.insert(to, item);
        });
    EXPECT_EQ(items, QLatin1String(c.Expected));
  }
}

TEST(PresetLibrary, SavedIdsTakeKeysFromOne) {
  TSessionValues values{{"Paper.3", QStringLiteral("left")}};
  // Index 0 is written under "Paper.1" and index 1 under "Paper.2". The third key, left from a
  // longer list, isn't removed; a library of two items ignores it when loading, as it lies past
  // the count.
  TLibrary::SaveSessionIds(values, TestKey, 2, [](int32_t index) { return IdOf(char('a' + index)); });
  EXPECT_EQ(values, (TSessionValues{{"Paper.1", Text('a')}, {"Paper.2", Text('b')}, {"Paper.3", "left"}}));
}

// ============================================================================================
// The list, the active item and the messages
// ============================================================================================

class PresetLibraryMessages : public testing::Test {
protected:
  // Declared before Library, whose initialiser passes it on.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TLibrary Library{Messenger};
  std::vector<std::pair<QUuid, TPresetItemChangedContent>> ItemMessages;
  std::vector<QUuid> ActiveMessages;

  void SetUp() override {
    // Loaded before the subscriptions, so the recorded messages come from what each test does.
    Library.Load(QStringLiteral("abcd"));
    Messenger->SubscribeToMessage(MessageClassOf<TPaperItemChangedMessage>(), [this](const void*, const TMessageBase& m) {
      // The cast relies on the subscription: this handler is registered for exactly this message
      // class.
      const auto& message = static_cast<const TPaperItemChangedMessage&>(m);
      ItemMessages.emplace_back(message.ValueA(), message.ValueB());
    });
    Messenger->SubscribeToMessage(MessageClassOf<TPaperLibraryActiveChangedMessage>(),
                                  [this](const void*, const TMessageBase& m) {
                                    ActiveMessages.push_back(static_cast<const TPaperLibraryActiveChangedMessage&>(m).Value());
                                  });
  }
};

// None of the first calls changes anything: A is already active, X and the null id aren't in the
// list, A can't move above the first place nor D below the last. A message for any of them would
// make listeners refresh for nothing.
TEST_F(PresetLibraryMessages, OnlyARealChangeIsAnnounced) {
  Library.SetActiveItem(IdOf('a'));
  Library.SetActiveItem(IdOf('x'));
  Library.SetActiveItem(QUuid());
  Library.ArrangeItem(IdOf('a'), TPresetLibraryArrangePosition::OneUp);
  Library.ArrangeItem(IdOf('d'), TPresetLibraryArrangePosition::OneDown);
  Library.ArrangeItem(IdOf('x'), TPresetLibraryArrangePosition::OneDown);
  Library.RemoveItem(IdOf('x'));
  // Sent() is checked rather than the two vectors, so a message of another class would be noticed
  // as well.
  EXPECT_TRUE(Messenger->Sent().empty());
  EXPECT_EQ(Library.Names(), QStringLiteral("abcd"));

  Library.SetActiveItem(IdOf('c'));
  Library.ArrangeItem(IdOf('c'), TPresetLibraryArrangePosition::OneUp);
  EXPECT_EQ(Library.Names(), QStringLiteral("acbd"));
  // Arranging C afterwards must not announce the active item again: its place changed, its id did
  // not.
  EXPECT_EQ(ActiveMessages, std::vector<QUuid>{IdOf('c')});
  EXPECT_EQ(ItemMessages, (std::vector<std::pair<QUuid, TPresetItemChangedContent>>{
                              {IdOf('c'), TPresetItemChangedContent::Arrange}}));
}

TEST_F(PresetLibraryMessages, AddingAnnouncesTheNewIdAndRefusesATakenOne) {
  EXPECT_EQ(Library.AddItem(IdOf('e'), QStringLiteral("e"), {5}), IdOf('e'));
  // A taken id keeps its first item. The refusal shows as a null id, with the list unchanged and
  // no second message.
  EXPECT_TRUE(Library.AddItem(IdOf('e'), QStringLiteral("again"), {6}).isNull());
  EXPECT_TRUE(Library.AddItem(QUuid(), QStringLiteral("none"), {7}).isNull());
  EXPECT_EQ(Library.Names(), QStringLiteral("abcde"));
  EXPECT_EQ(ItemMessages, (std::vector<std::pair<QUuid, TPresetItemChangedContent>>{
                              {IdOf('e'), TPresetItemChangedContent::Add}}));
}

// The first item has none before it, so removing A activates B, the new first. When A goes while B
// is active, B moves from index 1 to 0 but keeps its id, so no active message is due.
TEST_F(PresetLibraryMessages, RemovingTheActiveItemActivatesTheOneBefore) {
  const struct {
    const char* Case;
    char Active;
    const char* Names;
    char NewActive;
  } cases[] = {{"the first", 'a', "bcd", 'b'}, {"the fourth", 'd', "abc", 'c'}, {"not the active one", 'b', "bcd", 'b'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // The library is new for each case but sends through the fixture's messenger, so its messages
    // still land in ActiveMessages.
    TLibrary library(Messenger);
    library.Load(QStringLiteral("abcd"));
    library.SetActiveItem(IdOf(c.Active));
    // SetActiveItem may just have announced a change; from here on, what the removal sends is
    // counted.
    ActiveMessages.clear();
    // With B active, A is removed instead, the case in which the active item survives.
    library.RemoveItem(IdOf(c.Active == 'b' ? 'a' : c.Active));
    EXPECT_EQ(library.Names(), QLatin1String(c.Names));
    EXPECT_EQ(library.GetActiveItem(), IdOf(c.NewActive));
    EXPECT_EQ(library.Deleted.size(), 1u);
    EXPECT_EQ(ActiveMessages.size(), c.Active == 'b' ? 0u : 1u);
  }
}

TEST_F(PresetLibraryMessages, TheLastItemAndReadOnlyItemsStay) {
  TLibrary library(Messenger);
  // The capital makes A read-only, while b can be removed.
  library.Load(QStringLiteral("Ab"));
  library.RemoveItem(IdOf('A'));
  EXPECT_EQ(library.Names(), QStringLiteral("Ab")) << "read-only";
  library.RemoveItem(IdOf('b'));
  library.RemoveItem(IdOf('A'));
  EXPECT_EQ(library.Names(), QStringLiteral("A")) << "the last item";
  // A refused removal must not reach DeleteItemData, where a library could delete stored data.
  EXPECT_EQ(library.Deleted, std::vector<QUuid>{IdOf('b')});
}

// Messages are delivered by their exact class. Without that, a view of captured brushes would
// react to papers and gradients too.
TEST(PresetLibraryKinds, ASubscriberOfOneKindHearsNoOtherKind) {
  const auto messenger = std::make_shared<TTestMessenger>();
  int captured = 0, base = 0;
  messenger->SubscribeToMessage(MessageClassOf<TCapturedLibraryActiveChangedMessage>(),
                                [&](const void*, const TMessageBase&) { ++captured; });
  messenger->SubscribeToMessage(MessageClassOf<TCapturedItemChangedMessage>(),
                                [&](const void*, const TMessageBase&) { ++captured; });
  // Subscribers to the base message classes hear nothing either: delivery doesn't follow
  // inheritance.
  for (const TMessageClass baseClass :
       {MessageClassOf<TPresetLibraryActiveChangedMessage>(), MessageClassOf<TPresetItemChangedMessage>()})
    messenger->SubscribeToMessage(baseClass, [&](const void*, const TMessageBase&) { ++base; });
  TTestLibrary<TPaperItemChangedMessage, TPaperLibraryActiveChangedMessage> paper(messenger);
  TTestLibrary<TGradientItemChangedMessage, TGradientLibraryActiveChangedMessage> gradient(messenger);
  // The two libraries are different template instances, so they share a loop through the interface
  // they both implement.
  for (auto* library : std::initializer_list<ITestLibrary*>{&paper, &gradient}) {
    library->AddItem(IdOf('a'), QStringLiteral("a"), {1});
    library->AddItem(IdOf('b'), QStringLiteral("b"), {2});
    library->SetActiveItem(IdOf('b'));
  }
  EXPECT_EQ(captured, 0);
  EXPECT_EQ(base, 0);
  TTestLibrary<TCapturedItemChangedMessage, TCapturedLibraryActiveChangedMessage> own(messenger);
  own.AddItem(IdOf('a'), QStringLiteral("a"), {1});
  own.AddItem(IdOf('b'), QStringLiteral("b"), {2});
  own.SetActiveItem(IdOf('b'));
  // Two items added and one made active make three messages. Adding the first item to an empty
  // library thus sends no active message of its own.
  EXPECT_EQ(captured, 3);
  EXPECT_EQ(base, 0);
}

// ============================================================================================
// Data and threads
// ============================================================================================

TEST(PresetLibrary, ActiveDataStaysWhileItsHolderKeepsIt) {
  TLibrary library(nullptr);
  library.Load(QStringLiteral("ab"));
  // Taking shared ownership is what lets a reader use the data without holding a lock.
  const std::shared_ptr<const TTestData> held = library.GetActiveItemData();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Value, int32_t('a'));
  library.SetActiveItem(IdOf('b'));
  EXPECT_EQ(library.GetActiveItemData()->Value, int32_t('b'));
  // Drops the items themselves, which is harder on a holder than switching the active one. The
  // library then reports null data and a null id, while the held value stays 'a'.
  library.Clear();
  EXPECT_EQ(held->Value, int32_t('a'));
  EXPECT_EQ(library.GetActiveItemData(), nullptr);
  EXPECT_TRUE(library.GetActiveItem().isNull());
  EXPECT_EQ(library.Count(), 0);
}

// A worker rearranges, switches and grows the list while readers walk their snapshots and paint
// with the active data: every snapshot is a whole list and the data always an item's.
TEST(PresetLibraryStress, ReadersSeeWholeListsWhileAWorkerChangesThem) {
  TLibrary library(nullptr);
  library.Load(QStringLiteral("abcdefgh"));
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < 2000; ++i) {
      const QUuid id = IdOf(char('a' + i % 8));
      library.ArrangeItem(id, i % 3 ? TPresetLibraryArrangePosition::OneUp : TPresetLibraryArrangePosition::OneDown);
      library.SetActiveItem(id);
      // Adds an item at i = 0, 100 and so on to 1900, twenty in all. Their id values run from 1000
      // to 2900 and can't meet those of the letters, 97 to 104.
      if (i % 100 == 0)
        library.AddItem(TPresetLibrary::ConvertId(DefaultId, uint32_t(1000 + i)), QStringLiteral("n"), {i});
    }
    done = true;
  });
  int64_t reads = 0, faults = 0;
  // Reads at least a hundred times even if the worker finishes first, so the checks always run.
  while (!done || reads < 100) {
    const auto items = library.Items();
    // The worker never removes anything, so a snapshot of fewer than eight items or with a null
    // entry would be a torn one. Faults are counted rather than reported on each read, to keep a
    // failure from flooding the output.
    faults += items.size() < 8 || std::count(items.begin(), items.end(), nullptr) != 0;
    faults += library.GetActiveItemData() == nullptr;
    QString name;
    // The list may be rearranged between the two calls. The id then names an item no longer in
    // front, but one still in the list, so its name must be found.
    faults += !library.GetItemName(library.GetItemID(0), name);
    ++reads;
  }
  // Count is read after the worker has ended, when the total is settled: eight letters and twenty
  // additions make 28.
  worker.join();
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(library.Count(), 28);
}

// ============================================================================================
// Installation data
// ============================================================================================

TEST(PresetLibrary, OnlyTheStandardFolderIsInstallationData) {
  // Real folders are needed because a link has to be followed on disk. The files themselves are
  // never created, so the answer can't depend on their existence.
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString program = root.path() + QStringLiteral("/opt/Velmira");
  const QString standard = program + QStringLiteral("/Standard");
  // Begins with the same characters as the program's folder, so comparing bare text prefixes of
  // the two would confuse them.
  const QString user = root.path() + QStringLiteral("/opt/Velmira User");
  ASSERT_TRUE(QDir().mkpath(standard + QStringLiteral("/Papers")));
  ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/Papers")));
  // "Standard2" starts with the text "Standard", so a match must end at a folder boundary.
  ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/Standard2")));
  ASSERT_TRUE(QFile::link(standard, root.path() + QStringLiteral("/linked")));
  const struct {
    const char* Case;
    // Paths are judged by where they lead. Standard/../../Velmira User climbs to opt and goes down
    // into the user's folder, so it isn't installation data though it starts with the standard
    // path.
    QString FileName;
    bool ReadOnly;
  } cases[] = {
      {"a standard paper", standard + QStringLiteral("/Papers/Basic.pap"), true},
      {"the standard folder", standard, true},
      {"a resource container entry", standard + QStringLiteral("/Brushes/Pencils/Pencil.xml"), true},
      {"a user paper", user + QStringLiteral("/Papers/Mine.pap"), false},
      {"the user folder beside the program's", user, false},
      {"a folder that only starts alike", program + QStringLiteral("/Standard2/Basic.pap"), false},
      {"beside the standard folder", program + QStringLiteral("/Other.pap"), false},
      {"up and back into the user folder", standard + QStringLiteral("/../../Velmira User/Papers/Mine.pap"), false},
      {"up and back into the standard folder", user + QStringLiteral("/../Velmira/Standard/Papers/Basic.pap"), true},
      {"through a link", root.path() + QStringLiteral("/linked/Papers/Basic.pap"), true},
      {"other letter case", program + QStringLiteral("/standard/Papers/Basic.pap"), false},
      {"no file", QString(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EXPECT_EQ(TPresetLibrary::IsInstallationPath(c.FileName, standard, user), c.ReadOnly);
  }
  // With one folder in both roles the path lies inside each, and the user's role wins.
  EXPECT_FALSE(TPresetLibrary::IsInstallationPath(standard + QStringLiteral("/Papers/Basic.pap"), standard, standard))
      << "the user's folder is never read-only";
}
