#include "app/settings/Velmira.MostRecentlyUsed.h"

#include "app/services/Velmira.Messenger.h"
#include "app/settings/Velmira.MostRecentlyUsed.Session.h"
#include "app/settings/Velmira.Preferences.h"

#include <gtest/gtest.h>

namespace {
// Recent files of the given capacity, counting the change messages sent.
struct TRecentFiles {
  std::shared_ptr<TPreferences> preferences = std::make_shared<TPreferences>();
  std::shared_ptr<TMessenger> messenger = std::make_shared<TMessenger>();
  std::unique_ptr<TMostRecentlyUsed> list;
  int changes = 0;

  explicit TRecentFiles(int32_t capacity = 20) {
    preferences->SetValue(TPreferencesEntry::MRUCount, capacity);
    list = std::make_unique<TMostRecentlyUsed>(preferences, messenger);
    messenger->SubscribeToMessage(MessageClassOf<TMostRecentlyUsedChangedMessage>(),
                                  [this](const void*, const TMessageBase&) { ++changes; });
  }
};

TSessionValues NumberedEntries(int count) {
  TSessionValues values;
  for (int i = 1; i <= count; ++i)
    values.emplace(QString::number(i), QStringLiteral("/p/%1.vmd").arg(i));
  return values;
}
}  // namespace

TEST(TMostRecentlyUsed, LoadingKeepsTheLowestPositionsInNumericOrder) {
  TRecentFiles recent;
  ASSERT_TRUE(recent.list->LoadSession(NumberedEntries(25)));
  const QStringList names = recent.list->GetFileNames();
  ASSERT_EQ(names.size(), 20);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(names[i], QStringLiteral("/p/%1.vmd").arg(i + 1));
  EXPECT_EQ(recent.changes, 0);
}

TEST(TMostRecentlyUsed, LoadingRefusesNamesThatAreNoNumbers) {
  TRecentFiles recent;
  recent.list->AddFileName(QStringLiteral("/old.vmd"));
  EXPECT_FALSE(recent.list->LoadSession({{QStringLiteral("1"), QStringLiteral("/a")}, {QStringLiteral("x"), QStringLiteral("/b")}}));
  EXPECT_EQ(recent.list->Count(), 0);
  EXPECT_TRUE(recent.list->LoadSession({{QStringLiteral("x"), QStringLiteral("/only")}}));
  EXPECT_EQ(recent.list->GetFileNames(), QStringList{QStringLiteral("/only")});
}

TEST(TMostRecentlyUsed, AddingMovesToTheTopAndDropsTheOldest) {
  struct TCase {
    const char* what;
    int32_t capacity;
    QStringList added;
    QStringList expected;
  };
  const TCase cases[] = {
      {"new files stand first", 20, {"/a", "/b", "/c"}, {"/c", "/b", "/a"}},
      {"a listed file moves to the top", 20, {"/a", "/b", "/a"}, {"/a", "/b"}},
      {"a full list drops the oldest", 2, {"/a", "/b", "/c"}, {"/c", "/b"}},
      {"letter case is ignored and the first kept", 20, {"/A.vmd", "/b", "/a.VMD"}, {"/A.vmd", "/b"}},
      {"capacity 0 keeps nothing", 0, {"/a", "/b"}, {}},
      {"a negative capacity keeps nothing", -3, {"/a"}, {}},
  };
  for (const TCase& c : cases) {
    TRecentFiles recent(c.capacity);
    for (const QString& name : c.added)
      recent.list->AddFileName(name);
    EXPECT_EQ(recent.list->GetFileNames(), c.expected) << c.what;
    EXPECT_EQ(recent.changes, c.added.size()) << c.what;
  }
}

TEST(TMostRecentlyUsed, RemovingAndClearingAlwaysAnnounceTheChange) {
  TRecentFiles recent;
  recent.list->AddFileName(QStringLiteral("/a"));
  recent.list->AddFileName(QStringLiteral("/b"));
  recent.list->RemoveFileName(QStringLiteral("/B"));
  EXPECT_EQ(recent.list->GetFileNames(), QStringList{QStringLiteral("/a")});
  recent.list->RemoveFileName(QStringLiteral("/none"));
  EXPECT_EQ(recent.list->Count(), 1);
  recent.list->Clear();
  EXPECT_EQ(recent.list->Count(), 0);
  EXPECT_EQ(recent.changes, 5);
}

TEST(TMostRecentlyUsed, APathStoredTwiceIsListedTwiceAndTheFirstCopyMoves) {
  TRecentFiles recent;
  ASSERT_TRUE(recent.list->LoadSession({{QStringLiteral("1"), QStringLiteral("/a")},
                                        {QStringLiteral("2"), QStringLiteral("/b")},
                                        {QStringLiteral("3"), QStringLiteral("/b")}}));
  recent.list->AddFileName(QStringLiteral("/b"));
  EXPECT_EQ(recent.list->GetFileNames(), (QStringList{QStringLiteral("/b"), QStringLiteral("/a"), QStringLiteral("/b")}));
}

TEST(TMostRecentlyUsed, TheSessionEntryKeepsTheListInSectionMRU) {
  TRecentFiles recent;
  auto list = std::shared_ptr<TMostRecentlyUsed>(std::move(recent.list));
  TMostRecentlyUsedSession entry(list);
  EXPECT_EQ(entry.GetSection(), TSessionSection::MRU);
  for (int i = 1; i <= 11; ++i)
    list->AddFileName(QStringLiteral("/p/%1.vmd").arg(12 - i));
  TSessionValues saved{{QStringLiteral("stale"), QStringLiteral("/x")}};
  ASSERT_TRUE(entry.SaveValues(saved));
  EXPECT_EQ(saved, NumberedEntries(11));
  list->Clear();
  ASSERT_TRUE(entry.LoadValues(saved));
  EXPECT_EQ(list->GetFileNames().at(9), QStringLiteral("/p/10.vmd"));
  EXPECT_EQ(list->GetFileNames().at(10), QStringLiteral("/p/11.vmd"));
}
