// The active set and the named sets on disk: the user's file first, the shipped default when it
// cannot be read, atomic writes, and the names sets may be saved under.

#include "tests/support/Core.AtomicFile.Faults.h"
#include "tests/ui/mainwindow/shortcuts/KeyboardShortcutsTestKit.h"

#include <gtest/gtest.h>

namespace {

// The two sets have no id, kind and value in common, so a loaded result tells which file it came
// from.
const std::vector<TKeyboardShortcut> UserSet{{1, TKeyboardShortcutKind::Menu, 0x4053},
                                             {2, TKeyboardShortcutKind::Tool, 0x42}};
const std::vector<TKeyboardShortcut> DefaultSet{{3, TKeyboardShortcutKind::Custom, 0x58}};

} // namespace

TEST(KeyboardShortcutsSet, LoadsTheUsersSetAndFallsBackOnTheDefaultForEveryUnreadableFile) {
  struct TCase {
    const char* Name;
    // nullopt means that no file is written, while an empty array writes a file of 0 bytes.
    std::optional<QByteArray> User;
    std::vector<TKeyboardShortcut> Expected;
  };
  const QByteArray user = VKSBytes(UserSet);
  // The version case changes just the byte at index 3 and keeps the length, so the rest of the
  // file is still as the writer made it. The truncated case keeps the first 7 bytes.
  const TCase cases[] = {
      {"no user file", std::nullopt, DefaultSet},
      {"a 0-byte user file", QByteArray(), DefaultSet},
      {"the user's set", user, UserSet},
      {"a truncated header", user.left(7), DefaultSet},
      {"another version", user.left(3) + char(7) + user.mid(4), DefaultSet},
      {"a foreign file", QByteArray("<xml>not a set</xml>"), DefaultSet},
  };
  for (const TCase& c : cases) {
    // A new kit brings its own folder and its own set, so no file or loaded record survives from
    // the case before.
    TShortcutsKit kit;
    WriteBytes(kit.Paths().DefaultFileName, VKSBytes(DefaultSet));
    if (c.User)
      WriteBytes(kit.Paths().UserFileName, *c.User);
    kit.Shortcuts()->Initialize();
    EXPECT_EQ(kit.Shortcuts()->GetShortcuts(), c.Expected) << c.Name;
  }
}

// Nothing has been written under the root, so both reads fail; Initialize must still return
// without raising.
TEST(KeyboardShortcutsSet, StaysEmptyWhenNeitherSetReads) {
  TShortcutsKit kit;
  kit.Shortcuts()->Initialize();
  EXPECT_TRUE(kit.Shortcuts()->GetShortcuts().empty());
}

TEST(KeyboardShortcutsSet, FindsTheFirstRecordByValueOrIdAndRefusesIndicesOutside) {
  TShortcutsKit kit;
  auto set = kit.Shortcuts();
  // The first two records share a value and the last two share an id, so each search has a later
  // match that it must not return.
  set->SetShortcuts({{1, TKeyboardShortcutKind::Menu, 0x4041}, {2, TKeyboardShortcutKind::Tool, 0x4041},
                     {2, TKeyboardShortcutKind::Custom, 0}});
  EXPECT_EQ(set->FindShortcut(0x4041), 0);
  // The value 0 is searched like other values and finds the record that has no key. A caller that
  // means "no key" has to check for 0 itself.
  EXPECT_EQ(set->FindShortcut(0), 2);
  EXPECT_EQ(set->FindShortcut(0x42), -1);
  EXPECT_EQ(set->FindShortcutById(2), 1);
  EXPECT_EQ(set->FindShortcutById(9), -1);
  EXPECT_EQ(set->GetShortcut(1).Kind, TKeyboardShortcutKind::Tool);
  EXPECT_THROW(set->GetShortcut(3), EArgumentOutOfRange);
  EXPECT_THROW(set->GetShortcut(-1), EArgumentOutOfRange);
}

TEST(KeyboardShortcutsSet, ReleaseWritesTheSetAndAnEmptySetLeavesAZeroByteFileThatLoadsTheDefault) {
  TShortcutsKit kit;
  WriteBytes(kit.Paths().DefaultFileName, VKSBytes(DefaultSet));
  // The default was written under the Standard folder, so the user's data folder does not exist
  // yet.
  QDir().mkpath(kit.Paths().UserDataPath);
  kit.Shortcuts()->SetShortcuts(UserSet);
  kit.Shortcuts()->Release();
  EXPECT_EQ(ReadBytes(kit.Paths().UserFileName), VKSBytes(UserSet));
  kit.Shortcuts()->SetShortcuts({});
  kit.Shortcuts()->Release();
  // Reading alone would not do here, because ReadBytes gives the same result for a missing file.
  EXPECT_TRUE(QFileInfo::exists(kit.Paths().UserFileName));
  EXPECT_EQ(QFileInfo(kit.Paths().UserFileName).size(), 0);
  // A second kit stands for the next start: it has nothing in memory and finds the 0-byte file
  // that the first one left.
  TShortcutsKit next;
  WriteBytes(next.Paths().DefaultFileName, VKSBytes(DefaultSet));
  WriteBytes(next.Paths().UserFileName, QByteArray());
  next.Shortcuts()->Initialize();
  EXPECT_EQ(next.Shortcuts()->GetShortcuts(), DefaultSet);
}

TEST(KeyboardShortcutsSet, AFailedReleaseRaisesAndLeavesTheOldFileAsItWas) {
  for (const TSaveFault& fault : SaveFaults) {
    TShortcutsKit kit;
    WriteBytes(kit.Paths().UserFileName, VKSBytes(UserSet));
    kit.Shortcuts()->SetShortcuts(DefaultSet);
    {
      // The fault is confined to this block, so it is over when the files are read back.
      TAtomicFileFaults failing(fault);
      EXPECT_THROW(kit.Shortcuts()->Release(), EVelmiraError) << fault.Name;
    }
    EXPECT_EQ(ReadBytes(kit.Paths().UserFileName), VKSBytes(UserSet)) << fault.Name;
    // The old file must be the folder's sole file; a temporary file left behind by the failed
    // write would show up here.
    EXPECT_EQ(QDir(kit.Paths().UserDataPath).entryList(QDir::Files), QStringList(QStringLiteral("Keyboard Shortcuts.vks")))
        << fault.Name;
  }
}

TEST(KeyboardShortcutsSets, ListsShippedSetsFirstAndAddsLoadsAndDeletesTheUsersOwn) {
  TShortcutsKit kit;
  WriteBytes(kit.Paths().DefaultFileName, VKSBytes(DefaultSet));
  WriteBytes(kit.Paths().UserPath + QStringLiteral("/Mine.vks"), VKSBytes(UserSet));
  TKeyboardShortcutsSets sets(kit.Resources, kit.Folders);
  ASSERT_EQ(sets.Count(), 2);
  EXPECT_EQ(TKeyboardShortcutsSets::DisplayName(sets.GetSets()[0]), QStringLiteral("Velmira Default"));
  EXPECT_EQ(TKeyboardShortcutsSets::DisplayName(sets.GetSets()[1]), QStringLiteral("Mine"));
  // Names are compared without regard to case, against shipped sets and the user's own alike.
  EXPECT_FALSE(sets.CanAddSet(QStringLiteral("velmira DEFAULT")));
  EXPECT_FALSE(sets.CanAddSet(QStringLiteral("mine")));
  EXPECT_TRUE(sets.CanAddSet(QStringLiteral("Other")));
  EXPECT_FALSE(sets.CanDeleteSet(0));
  EXPECT_TRUE(sets.CanDeleteSet(1));
  // With two sets the valid indices are 0 and 1; a wrong index raises instead of answering false.
  EXPECT_THROW(sets.CanDeleteSet(2), EArgumentOutOfRange);
  EXPECT_EQ(sets.LoadSet(1), UserSet);

  const int32_t added = sets.AddSet(QStringLiteral("Other"), DefaultSet);
  // The result is the new set's index. Two sets were listed, so the first added gets 2 and the
  // next gets 3.
  EXPECT_EQ(added, 2);
  EXPECT_EQ(ReadBytes(kit.Paths().UserPath + QStringLiteral("/Other.vks")), VKSBytes(DefaultSet));
  EXPECT_EQ(sets.AddSet(QStringLiteral("Empty"), {}), 3);
  EXPECT_EQ(QFileInfo(kit.Paths().UserPath + QStringLiteral("/Empty.vks")).size(), 0);
  // A named set of 0 bytes loads as an empty set, unlike the active set, where such a file brings
  // in the default.
  EXPECT_TRUE(sets.LoadSet(3).empty());

  // Deleting a shipped set does nothing and raises nothing: the count stays at 4 and the file
  // remains, as the last check shows.
  sets.DeleteSet(0);
  EXPECT_EQ(sets.Count(), 4);
  sets.DeleteSet(1);
  EXPECT_EQ(sets.Count(), 3);
  EXPECT_FALSE(QFileInfo::exists(kit.Paths().UserPath + QStringLiteral("/Mine.vks")));
  EXPECT_TRUE(QFileInfo::exists(kit.Paths().DefaultFileName));
}

TEST(KeyboardShortcutsSets, ANameBecomesAFileNameInTheUsersFolderOrIsRefused) {
  struct TCase {
    QString Text;
    std::optional<QString> Name;
  };
  // Slashes and control characters become underscores, so "../../escape" turns into a single name
  // that cannot leave the folder. Names of dots alone or blanks are refused. The limit of 200
  // counts UTF-8 bytes, not characters: 101 times U+00E4 takes 202 bytes and is refused.
  const TCase cases[] = {
      {QStringLiteral("My set"), QStringLiteral("My set")},
      {QStringLiteral("a/b"), QStringLiteral("a_b")},
      {QStringLiteral("../../escape"), QStringLiteral(".._.._escape")},
      {QStringLiteral("tab\there"), QStringLiteral("tab_here")},
      {QStringLiteral(".."), std::nullopt},
      {QStringLiteral("."), std::nullopt},
      {QStringLiteral("   "), std::nullopt},
      {QString(200, QLatin1Char('x')), QString(200, QLatin1Char('x'))},
      {QString(201, QLatin1Char('x')), std::nullopt},
      {QString(101, QChar(0x00E4)), std::nullopt},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TKeyboardShortcutsSets::SetFileName(c.Text), c.Name) << c.Text.toStdString();
  TShortcutsKit kit;
  TKeyboardShortcutsSets sets(kit.Resources, kit.Folders);
  // AddSet does not convert the name as SetFileName does; it raises. Had the path been followed
  // from the folder of named sets, the file would have landed in the data folder, where the next
  // line looks.
  EXPECT_THROW(sets.AddSet(QStringLiteral("../outside"), UserSet), EVelmiraError);
  EXPECT_FALSE(QFileInfo::exists(kit.Paths().UserDataPath + QStringLiteral("/outside.vks")));
  EXPECT_EQ(sets.Count(), 0);
}
