#include "presets/Velmira.CapturedLibrary.h"

#include "core/Velmira.StandardResources.h"
#include "tests/presets/CBRTestFiles.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {


// The number fills the first field and the last byte is fixed at 1, so even Id(0) would not be the
// null id. Id(2) reads {00000002-0000-0000-0000-000000000001}.
QUuid Id(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1); }

// Members are initialised in the order they are declared, so the paths, messenger, localization
// and resources must come before FLibrary, which NewLibrary builds from them. That happens before
// SetUp creates the folders; constructing a library therefore can't rely on them.
class CapturedLibrary : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  QString FStandard = FDir.filePath(QStringLiteral("Standard/Captured"));
  QString FUser = FDir.filePath(QStringLiteral("User/Captured"));
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  // Translates a single name and returns others unchanged, which is enough to make a stored
  // "!Dots!" clash with a requested "Dots".
  std::shared_ptr<TStandInLocalization> FLocalization = std::make_shared<TStandInLocalization>(
      [](const QString& text) { return text == QStringLiteral("!Dots!") ? QStringLiteral("Dots") : text; });
  std::shared_ptr<IStandardResources> FResources = std::make_shared<TStandardResources>();
  std::shared_ptr<TCapturedLibrary> FLibrary = NewLibrary();

  std::shared_ptr<TCapturedLibrary> NewLibrary() {
    return std::make_shared<TCapturedLibrary>(FResources, FMessenger, FLocalization, TPresetFileFolders{FStandard, FUser});
  }

  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(FStandard));
    ASSERT_TRUE(QDir().mkpath(FUser));
  }

  void WriteStandard(const QString& name, const std::vector<TTestCBREntry>& entries) {
    ASSERT_TRUE(WriteTestFile(QDir(FStandard).filePath(name), TestCBRFile(entries)));
  }

  // The order matters: it puts standard items ahead of user items, and when both folders hold the
  // same id, the standard one is kept.
  void Load(TCapturedLibrary& library) {
    library.LoadPresets(FStandard);
    library.LoadPresets(FUser);
  }

  QStringList Names() {
    QStringList names;
    for (const auto& item : FLibrary->Items())
      names << item->GetName();
    return names;
  }

  // Libraries made by NewLibrary share the messenger, so this counts the messages of all of them
  // in the test.
  int Sent(TMessageClass messageClass) {
    return int(std::count(FMessenger->Sent().begin(), FMessenger->Sent().end(), messageClass));
  }
};

TEST_F(CapturedLibrary, LoadsTheStandardFolderFirstAndItsItemsAreReadOnly) {
  WriteStandard(QStringLiteral("a.cbr"), {{2, 2, 1, Id(1), 0, QStringLiteral("one")}, {1, 1, 1, Id(2), 0, QStringLiteral("two")}});
  // This library has loaded nothing yet; the add serves to put an item into the user folder for
  // the second library to find.
  EXPECT_NE(FLibrary->AddItem(Id(3), QStringLiteral("mine"), Tip(2, 2)), QUuid());
  const auto library = NewLibrary();
  EXPECT_FALSE(library->LoadPresets(FDir.filePath(QStringLiteral("nowhere"))));
  Load(*library);
  ASSERT_EQ(library->Count(), 3);
  // Nothing was activated by hand: the first item loaded becomes the active one.
  EXPECT_EQ(library->GetActiveItem(), Id(1));
  EXPECT_TRUE(library->GetItem(Id(1))->IsReadOnly());
  EXPECT_FALSE(library->GetItem(Id(3))->IsReadOnly());
  const std::shared_ptr<const TPaintCoreBuffer> active = library->GetActiveItemData();
  ASSERT_TRUE(active);
  EXPECT_EQ(active->Width(), 2);
  // The pixels of a 2 x 2 tip count up from 1, so the last one is 4. It shows that the data came
  // back from the file.
  EXPECT_EQ(library->GetItem(Id(3))->GetData()->Data()[3], 4);
}

TEST_F(CapturedLibrary, ADamagedFileLosesOnlyItsDamagedEntryAndARepeatedIdIsSkipped) {
  WriteStandard(QStringLiteral("a.cbr"), {{1, 1, 1, Id(1), 0, QStringLiteral("one")}});
  // Id(1) is already held from the standard folder, and the last entry lacks one of its four
  // pixels. That leaves the middle entry as the one new item.
  const QByteArray user = TestCBRFile({{1, 1, 1, Id(1), 0, QStringLiteral("again")},
                                       {1, 1, 1, Id(2), 0, QStringLiteral("two")},
                                       {2, 2, 1, Id(3), 0, QStringLiteral("cut")}});
  ASSERT_TRUE(WriteTestFile(QDir(FUser).filePath(QStringLiteral("Custom Captured.cbr")), user.left(user.size() - 1)));
  Load(*FLibrary);
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

TEST_F(CapturedLibrary, UniqueNamesCountUpAgainstNamesAndTheirTranslations) {
  struct TCase {
    const char* name;
    QString existing;
  };
  const TCase cases[] = {{"plain", QStringLiteral("Dots")}, {"translated", QStringLiteral("!Dots!")},
                         {"other case", QStringLiteral("dOTS")}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    FLibrary->Clear();
    // Clear empties the library; removing the folder also gets rid of the file from the previous
    // case. The adds that follow have to work without the folder.
    QDir(FUser).removeRecursively();
    EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("Dots")), QStringLiteral("Dots"));
    FLibrary->AddItem(QUuid::createUuid(), c.existing, Tip(1, 1));
    EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("Dots")), QStringLiteral("Dots (1)"));
    // The name is taken, so this item is stored as "Dots (1)" and the next free number is 2.
    FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("Dots"), Tip(1, 1));
    EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("Dots")), QStringLiteral("Dots (2)"));
  }
  FLibrary->AddItem(QUuid::createUuid(), QString(255, u'z'), Tip(1, 1));
  // The suffix has to fit within 255 units. " (1)" takes 4, so the name is cut to 251 before it is
  // added.
  EXPECT_EQ(FLibrary->GetUniqueName(QString(300, u'z')), QString(251, u'z') + QStringLiteral(" (1)"));
}

TEST_F(CapturedLibrary, UniqueNamesStayInStepWithAddsRemovalsRenamesAndLoads) {
  QStringList expected;
  std::vector<QUuid> ids;
  for (int i = 0; i < 500; ++i) {
    expected << (i == 0 ? QStringLiteral("X") : QStringLiteral("X (%1)").arg(i));
    // The same name is passed each time, and the library numbers it: "X", "X (1)" and so on up to
    // "X (499)". The ids are kept so that items can be addressed by their number later.
    ids.push_back(FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("X"), Tip(1, 1)));
  }
  ASSERT_EQ(Names(), expected);
  FLibrary->RemoveItem(ids[7]);
  // Names are compared without regard to case, but the answer keeps the spelling of the request.
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("x")), QStringLiteral("x (7)")) << "a removed name is free again";
  FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("X"), Tip(1, 1));
  EXPECT_EQ(Names().back(), QStringLiteral("X (7)"));
  // The gap at 7 has been filled again, so 0 to 499 are all in use.
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("X")), QStringLiteral("X (500)"));
  // These two renames free 3 and 4, and the second takes 500 in lower case. The lowest free number
  // is then 3, while 500 counts as used.
  FLibrary->GetItem(ids[3])->SetName(QStringLiteral("Y"));
  FLibrary->GetItem(ids[4])->SetName(QStringLiteral("x (500)"));
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("X")), QStringLiteral("X (3)")) << "a renamed item frees its name";
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("y")), QStringLiteral("y (1)")) << "and takes its new one";
  FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("X"), Tip(1, 1));
  FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("X"), Tip(1, 1));
  EXPECT_EQ(Names().mid(Names().size() - 2), (QStringList{QStringLiteral("X (3)"), QStringLiteral("X (4)")}));
  // 3 and 4 are filled again and 500 is held by the renamed item, so the search has to go on to
  // 501.
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("X")), QStringLiteral("X (501)"));
  FLibrary->AddItem(QUuid::createUuid(), QStringLiteral("\u00c4rger"), Tip(1, 1));
  // Ignoring case covers letters beyond ASCII too.
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("\u00e4RGER")), QStringLiteral("\u00e4RGER (1)"));
  FLibrary->Clear();
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("X")), QStringLiteral("X"));
  // Loaded files are indexed as they come.
  WriteStandard(QStringLiteral("a.cbr"), {{1, 1, 1, Id(1), 0, QStringLiteral("X")}});
  FLibrary->LoadPresets(FStandard);
  EXPECT_EQ(FLibrary->GetUniqueName(QStringLiteral("X")), QStringLiteral("X (1)"));
}

TEST_F(CapturedLibrary, AddItemStoresUnderAUniqueNameAndAnnouncesWithoutActivating) {
  WriteStandard(QStringLiteral("a.cbr"), {{1, 1, 1, Id(1), 0, QStringLiteral("Dots")}});
  Load(*FLibrary);
  EXPECT_EQ(FLibrary->AddItem(Id(2), QStringLiteral("Dots"), Tip(3, 2)), Id(2));
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("Dots"), QStringLiteral("Dots (1)")}));
  EXPECT_EQ(FLibrary->GetActiveItem(), Id(1));
  // The load before the add sent no message of this class, so the one counted belongs to the add.
  EXPECT_EQ(Sent(MessageClassOf<TCapturedItemChangedMessage>()), 1);
  // 8 + 535 + 6 bytes: the user file holds just the added item, not the standard one it was loaded
  // with.
  EXPECT_EQ(ReadTestFile(FLibrary->UserFileName()).size(), 549);
  struct TCase {
    const char* name;
    QUuid id;
    QString caption;
    TPaintCoreBuffer data;
  };
  // The first case is valid except that its id is already in the library. The unchanged file size
  // shows that a refusal happens before anything is stored.
  TCase cases[] = {{"held id", Id(2), QStringLiteral("x"), Tip(1, 1)},
                   {"RGB8", Id(4), QStringLiteral("x"), Tip(1, 1, 9, TZTKColorFormat::RGB8)},
                   {"empty name", Id(4), QString(), Tip(1, 1)},
                   {"empty id", QUuid(), QStringLiteral("x"), Tip(1, 1)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FLibrary->AddItem(c.id, c.caption, c.data), QUuid());
    EXPECT_EQ(ReadTestFile(FLibrary->UserFileName()).size(), 549);
  }
}

TEST_F(CapturedLibrary, AddItemsRewritesClashingIdsAndSendsOneAddWithTheEmptyId) {
  WriteStandard(QStringLiteral("a.cbr"), {{1, 1, 1, Id(1), 0, QStringLiteral("Dots")}});
  Load(*FLibrary);
  // The file is written after Load, so its items are not in the library yet, although it lies in
  // the user folder.
  const QString imported = QDir(FUser).filePath(QStringLiteral("imported.cbr"));
  ASSERT_TRUE(WriteTestFile(imported, TestCBRFile({{1, 1, 1, Id(1), 0, QStringLiteral("Dots")},
                                                   {1, 1, 1, QUuid(), 0, QString()},
                                                   {1, 1, 1, Id(5), 0, QStringLiteral("Five")}})));
  // Starts as a real id, so that finding it null afterwards proves the callback ran and received
  // the empty id.
  QUuid announced = Id(99);
  const auto subscription = FMessenger->SubscribeToMessage(
      MessageClassOf<TCapturedItemChangedMessage>(), [&](const void*, const TMessageBase& message) {
        announced = static_cast<const TCapturedItemChangedMessage&>(message).ValueA();
      });
  const std::vector<QUuid> ids = FLibrary->AddItems(imported);
  // Three entries give two ids because the deleted one is skipped. The clashing entry gets a new
  // id and a numbered name, and Id(5) is free and kept.
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], Id(1));
  EXPECT_EQ(ids[1], Id(5));
  EXPECT_TRUE(announced.isNull());
  EXPECT_EQ(Sent(MessageClassOf<TCapturedItemChangedMessage>()), 1);
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("Dots"), QStringLiteral("Dots (1)"), QStringLiteral("Five")}));
  EXPECT_TRUE(FLibrary->AddItems(FDir.filePath(QStringLiteral("missing.cbr"))).empty());
  // The callback refers to a local variable, while the messenger belongs to the fixture and
  // outlives it.
  FMessenger->Unsubscribe(MessageClassOf<TCapturedItemChangedMessage>(), subscription, true);
}

TEST_F(CapturedLibrary, RemoveItemSparesTheOnlyAndReadOnlyItemsAndHandsOnTheActiveOne) {
  FLibrary->AddItem(Id(1), QStringLiteral("only"), Tip(1, 1));
  // The user folder now holds the item just added. Its id is already known, so loading doesn't
  // double it and it is still the only one.
  Load(*FLibrary);
  FLibrary->RemoveItem(Id(1));
  EXPECT_EQ(FLibrary->Count(), 1);
  WriteStandard(QStringLiteral("a.cbr"), {{1, 1, 1, Id(7), 0, QStringLiteral("standard")}});
  const auto library = NewLibrary();
  Load(*library);
  library->AddItem(Id(2), QStringLiteral("second"), Tip(1, 1));
  // Three items are present, so this removal is refused because the item is read-only, not because
  // it is the last.
  library->RemoveItem(Id(7));
  EXPECT_EQ(library->Count(), 3);
  // The order changes from 7, 1, 2 to 1, 7, 2, which puts the active item first. When it is
  // removed, 7 moves into its place and becomes active.
  library->ArrangeItem(Id(1), TPresetLibraryArrangePosition::OneUp);
  library->SetActiveItem(Id(1));
  ASSERT_EQ(library->GetItemID(0), Id(1));
  library->RemoveItem(Id(1));
  EXPECT_EQ(library->GetActiveItem(), Id(7));
  EXPECT_EQ(library->Count(), 2);
  // Gone from its file as well.
  const auto reloaded = NewLibrary();
  // A new library knows nothing but the files, so it shows that the removed item is gone from disk
  // and its neighbour is not.
  Load(*reloaded);
  EXPECT_FALSE(reloaded->GetItem(Id(1)));
  EXPECT_TRUE(reloaded->GetItem(Id(2)));
}

TEST_F(CapturedLibrary, RenamingAnItemWritesItsFileAndReadOnlyItemsKeepTheirNames) {
  WriteStandard(QStringLiteral("a.cbr"), {{1, 1, 1, Id(1), 0, QStringLiteral("standard")}});
  Load(*FLibrary);
  FLibrary->AddItem(Id(2), QStringLiteral("mine"), Tip(1, 1));
  FLibrary->GetItem(Id(1))->SetName(QStringLiteral("renamed"));
  FLibrary->GetItem(Id(2))->SetName(QStringLiteral("renamed"));
  // An empty name is ignored, so the item must come back from the file with the name set just
  // before.
  FLibrary->GetItem(Id(2))->SetName(QString());
  const auto reloaded = NewLibrary();
  Load(*reloaded);
  EXPECT_EQ(reloaded->GetItem(Id(1))->GetName(), QStringLiteral("standard"));
  EXPECT_EQ(reloaded->GetItem(Id(2))->GetName(), QStringLiteral("renamed"));
}

TEST_F(CapturedLibrary, TheSessionRestoresOrderAndActiveItem) {
  WriteStandard(QStringLiteral("a.cbr"), {{1, 1, 1, Id(1), 0, QStringLiteral("a")}, {1, 1, 1, Id(2), 0, QStringLiteral("b")}});
  Load(*FLibrary);
  FLibrary->ArrangeItem(Id(2), TPresetLibraryArrangePosition::OneUp);
  FLibrary->SetActiveItem(Id(2));
  TSessionValues values;
  ASSERT_TRUE(FLibrary->SaveSession(values));
  // The session value is the id of the active item as text.
  EXPECT_EQ(values[QStringLiteral("Captured")], QStringLiteral("{00000002-0000-0000-0000-000000000001}"));
  const auto restored = NewLibrary();
  Load(*restored);
  // Restoring comes after loading, since the saved id has to refer to an item that is present.
  // Without it, Id(1) would be first and active in the new library.
  ASSERT_TRUE(restored->LoadSession(values));
  EXPECT_EQ(restored->GetItemID(0), Id(2));
  EXPECT_EQ(restored->GetActiveItem(), Id(2));
}

} // namespace
