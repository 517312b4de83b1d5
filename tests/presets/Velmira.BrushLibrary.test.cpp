/*
 * Exercises the brush library on real folders: loading standard and user categories, adding,
 * moving, renaming and removing variants, and saving and restoring the session. A kit supplies the
 * library and its temporary folders, and tests write variant files there before they call Load.
 * Results are checked in the library's lists, in the files on disk and in the messages that
 * announce a new active variant. Category ids are computed from folder names and variant ids from
 * small numbers, so a test can name both without asking the library.
 */
#include "presets/Velmira.BrushLibrary.h"

#include "core/Core.ResourcesPacker.h"
#include "presets/Velmira.PresetIds.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

// A category and variant heard in one message. The defaulted comparison lets whole lists of them
// be compared.
struct TActiveHeard {
  QUuid Category;
  QUuid Variant;
  bool operator==(const TActiveHeard&) const = default;
};

class BrushLibrary : public testing::Test {
protected:
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  // The order of these members matters: the kit is built with the messenger, and the reference
  // below is taken from the kit.
  TBrushLibraryKit Kit{Messenger};
  TBrushLibrary& Library = *Kit.Library;
  std::vector<TActiveHeard> Active;

  void SetUp() override {
    Messenger->SubscribeToMessage(MessageClassOf<TBrushLibraryActiveChangedMessage>(),
                                  [this](const void*, const TMessageBase& message) {
                                    const auto& changed = static_cast<const TBrushLibraryActiveChangedMessage&>(message);
                                    Active.push_back({changed.ValueA(), changed.ValueB()});
                                  });
  }
  // This and User just form a path; nothing is created on disk.
  QString Standard(const QString& category) const { return QDir(Kit.StandardFolder()).filePath(category); }
  QString User(const QString& category) const { return QDir(Kit.UserFolder()).filePath(category); }
  // Gives the same id for the same number, and different ids for the small numbers used here:
  // Id(1) begins with 00005001.
  static QUuid Id(int n) { return QUuid(uint32_t(0x5000 + n), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10); }
  // The variant's name serves as its file name too, so tests can predict both.
  QString Write(const QString& folder, const QString& name, int n) {
    return TBrushLibraryKit::WriteVariant(folder, name + QStringLiteral(".xml"), Id(n), name);
  }
  // The standard folder goes first, so that user categories join standard ones already listed. The
  // results are ignored because many tests have no standard folder.
  void Load() {
    Library.LoadBrushes(Kit.StandardFolder());
    Library.LoadBrushes(Kit.UserFolder());
  }
  QStringList Names() {
    QStringList names;
    for (const auto& category : Library.Categories())
      names << category->GetName();
    return names;
  }
  static QStringList VariantNames(const std::shared_ptr<IBrushCategory>& category) {
    QStringList names;
    for (const auto& variant : category->Variants())
      names << variant->GetName();
    return names;
  }
};

TEST_F(BrushLibrary, StandardCategoriesComeFirstAndJoinTheirUserTwinsReadOnly) {
  // The standard categories lie in the resource container.
  const QString packed = Kit.Dir.filePath(QStringLiteral("packed/Brushes"));
  Write(QDir(packed).filePath(QStringLiteral("Pencils")), QStringLiteral("HB"), 1);
  Write(QDir(packed).filePath(QStringLiteral("Ink")), QStringLiteral("Pen"), 2);
  // The container goes into the folder above the standard brushes folder, the one passed to
  // Initialize below.
  const QString standard = QFileInfo(Kit.StandardFolder()).path();
  QDir().mkpath(standard);
  ASSERT_EQ(PackResourcesFolder(Kit.Dir.filePath(QStringLiteral("packed")), QDir(standard).filePath(QStringLiteral("Resources.dat")),
                                {}, {}),
            2);
  // Must follow the packing, so that the container exists when the resources are set up.
  Kit.Resources->Initialize(standard);
  // Makes sure that no such folder lies on disk, so HB and Pen can come from the container alone.
  ASSERT_FALSE(QFileInfo::exists(Standard(QStringLiteral("Pencils"))));
  // Written in lower case on purpose: the folder has to join Pencils in spite of it and not become
  // a category of its own.
  Write(User(QStringLiteral("pencils")), QStringLiteral("Soft"), 3);
  Write(User(QStringLiteral("Mine")), QStringLiteral("Own"), 4);
  Load();
  // Ink comes before Pencils although it was written second, and the category that only the user
  // has comes last.
  EXPECT_EQ(Names(), (QStringList{"Ink", "Pencils", "Mine"}));
  const auto pencils = Library.GetCategory(PresetIdFromName(QStringLiteral("Pencils")));
  ASSERT_TRUE(pencils);
  EXPECT_TRUE(pencils->IsReadOnly());
  EXPECT_EQ(VariantNames(pencils), (QStringList{"HB", "Soft"}));
  // Read-only is decided for each variant: HB from the container is, while Soft from the user's
  // folder stays writable inside the read-only category.
  EXPECT_TRUE(pencils->GetVariant(Id(1))->IsReadOnly());
  EXPECT_FALSE(pencils->GetVariant(Id(3))->IsReadOnly());
  // With no session loaded, the first variant of the first category becomes active.
  EXPECT_EQ(Library.GetActiveCategory(), PresetIdFromName(QStringLiteral("Ink")));
  EXPECT_EQ(Library.GetActiveVariant(), Id(2));
  EXPECT_EQ(Library.GetCategoryOfVariant(Id(3)), pencils);
  // A missing folder is reported by the result and does not throw.
  EXPECT_FALSE(Library.LoadBrushes(Kit.Dir.filePath(QStringLiteral("nowhere"))));
}

TEST_F(BrushLibrary, NamesAndFilesOfAddedVariantsAndCategoriesAreMadeUnique) {
  Write(User(QStringLiteral("Chalks")), QStringLiteral("Chalk"), 1);
  Write(User(QStringLiteral("Chalks")), QStringLiteral("Chalk (1)"), 2);
  Load();
  const QUuid chalks = PresetIdFromName(QStringLiteral("Chalks"));
  // A file named Chalk dropped in beside them.
  const QString dropped = TBrushLibraryKit::WriteVariant(User(QStringLiteral("Chalks")), QStringLiteral("new.xml"),
                                                         Id(1), QStringLiteral("Chalk"));
  // The file brings the id and the name of a variant that the category already holds, so both must
  // be replaced. Chalk and Chalk (1) are taken, which leaves Chalk (2).
  const QUuid added = Library.AddVariant(dropped, chalks);
  ASSERT_FALSE(added.isNull());
  EXPECT_NE(added, Id(1)) << "an id the category holds is replaced";
  EXPECT_EQ(Library.GetVariant(added)->GetName(), QStringLiteral("Chalk (2)"));
  // Saving a copy named Chalk beside Chalk.xml.
  const QUuid copy = Library.AddVariant(Id(1), QStringLiteral("Chalk"), chalks);
  ASSERT_FALSE(copy.isNull());
  // File names are made unique apart from variant names and in another form: _1 before the
  // extension instead of a number in brackets.
  EXPECT_TRUE(QFileInfo::exists(QDir(User(QStringLiteral("Chalks"))).filePath(QStringLiteral("Chalk_1.xml"))));
  // A category by a dotted name, and a variant name with a dot.
  const QUuid wet = Library.AddVariant(Id(1), QStringLiteral("Wet 2.5"), QStringLiteral("A.B"));
  ASSERT_FALSE(wet.isNull());
  // The two dots are treated differently. In a category name the dot becomes an underscore, giving
  // A_B, while a variant's file name is cut at it, giving Wet 2.
  EXPECT_TRUE(QFileInfo(QDir(User(QStringLiteral("A_B"))).filePath(QStringLiteral("Wet 2.xml"))).isFile());
  EXPECT_EQ(Names().back(), QStringLiteral("A_B"));
  EXPECT_EQ(Library.GetVariant(wet)->GetSettings(), Library.GetVariant(Id(1))->GetSettings());
  // The brushes folder itself is no category.
  EXPECT_EQ(Library.GetOrCreateCategory(QString()), nullptr);
  // A blank category name must not lead to the brushes folder either, so nothing is added and the
  // id is null.
  EXPECT_TRUE(Library.AddVariant(Id(1), QStringLiteral("X"), QStringLiteral(" ")).isNull());
}

TEST_F(BrushLibrary, UniqueVariantNamesStayInStepWithAddsRemovalsAndRenames) {
  Write(User(QStringLiteral("Tips")), QStringLiteral("Seed"), 1);
  Load();
  const QUuid tips = PresetIdFromName(QStringLiteral("Tips"));
  // Each file gets its own file name and a fresh id but the same variant name, so the name is all
  // that collides.
  const auto drop = [&](int n) {
    const QString file = TBrushLibraryKit::WriteVariant(User(QStringLiteral("Tips")), QStringLiteral("new %1.xml").arg(n),
                                                        QUuid::createUuid(), QStringLiteral("ABR Brush"));
    return Library.AddVariant(file, tips);
  };
  QStringList expected{QStringLiteral("Seed")};
  std::vector<QUuid> ids;
  for (int i = 0; i < 500; ++i) {
    // The first keeps the plain name and the last one, i = 499, becomes ABR Brush (499).
    expected << (i == 0 ? QStringLiteral("ABR Brush") : QStringLiteral("ABR Brush (%1)").arg(i));
    ids.push_back(drop(i));
  }
  const auto category = Library.GetCategory(tips);
  ASSERT_EQ(VariantNames(category), expected);
  // ids[7] is ABR Brush (7). The next add has to take the lowest free number, 7, and not go on
  // with 500.
  Library.RemoveVariant(ids[7]);
  drop(500);
  EXPECT_EQ(VariantNames(category).back(), QStringLiteral("ABR Brush (7)")) << "a removed name is free again";
  // These renames free the numbers 3 and 4. The second also occupies 500, because names are
  // compared without regard to case.
  category->GetVariant(ids[3])->SetName(QStringLiteral("Other"));
  category->GetVariant(ids[4])->SetName(QStringLiteral("abr brush (500)"));
  // The three adds therefore get 3, 4 and 501. Counting on from the highest number, or missing the
  // lower-case name, would give others.
  drop(501);
  drop(502);
  drop(503);
  EXPECT_EQ(VariantNames(category).mid(VariantNames(category).size() - 3),
            (QStringList{QStringLiteral("ABR Brush (3)"), QStringLiteral("ABR Brush (4)"), QStringLiteral("ABR Brush (501)")}))
      << "a renamed variant frees its name and takes its new one";
}

TEST_F(BrushLibrary, AddedVariantsAreFoundAtOnceAndAnIdHeldElsewhereKeepsItsFirstOwner) {
  Write(User(QStringLiteral("A")), QStringLiteral("One"), 1);
  Write(User(QStringLiteral("B")), QStringLiteral("Two"), 2);
  Load();
  ASSERT_EQ(Names(), (QStringList{"A", "B"}));
  const QUuid a = PresetIdFromName(QStringLiteral("A"));
  const QUuid b = PresetIdFromName(QStringLiteral("B"));
  // Looks an id up before anything is added, so an index filled by this call would have to take in
  // the later variants as well.
  ASSERT_TRUE(Library.GetVariant(Id(2)));
  const QString twin = TBrushLibraryKit::WriteVariant(User(QStringLiteral("B")), QStringLiteral("Twin.xml"), Id(1),
                                                      QStringLiteral("Twin"));
  // B does not hold this id itself, so the file keeps it, unlike a clash inside one category.
  // Lookups by the id still lead to A, which had it first.
  EXPECT_EQ(Library.AddVariant(twin, b), Id(1));
  EXPECT_EQ(Library.GetCategoryOfVariant(Id(1))->Id(), a);
  const QString fresh = TBrushLibraryKit::WriteVariant(User(QStringLiteral("A")), QStringLiteral("Fresh.xml"), Id(3),
                                                       QStringLiteral("Fresh"));
  EXPECT_EQ(Library.AddVariant(fresh, a), Id(3));
  ASSERT_TRUE(Library.GetVariant(Id(3)));
  EXPECT_EQ(Library.GetVariant(Id(3))->GetName(), QStringLiteral("Fresh"));
  EXPECT_EQ(Library.GetCategoryOfVariant(Id(3))->Id(), a);
}

TEST_F(BrushLibrary, ANewCategoryGetsACopyOfTheInstallationsNewCategoryPicture) {
  // The content need not be a real picture, as the copies are compared byte for byte.
  const QByteArray picture("\xFF\xD8\xFF\xE0 a new category's picture", 30);
  ASSERT_TRUE(QDir().mkpath(Kit.StandardFolder()));
  QFile shipped(QDir(Kit.StandardFolder()).filePath(QStringLiteral("New Brush Category.jpg")));
  ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
  shipped.write(picture);
  // Closing writes out buffered bytes, so the library copies the complete file.
  shipped.close();
  // A file that cannot be opened reads as empty, so a missing copy fails the comparison.
  const auto read = [](const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };

  ASSERT_NE(Library.GetOrCreateCategory(QStringLiteral("Inks")), nullptr);
  // The picture lies beside the category's folder and bears its name, not inside it.
  EXPECT_EQ(read(User(QStringLiteral("Inks.jpg"))), picture);
  // A picture the user already has beside the folder is kept.
  ASSERT_TRUE(QDir().mkpath(Kit.UserFolder()));
  QFile own(User(QStringLiteral("Chalks.jpg")));
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("own");
  own.close();
  ASSERT_NE(Library.GetOrCreateCategory(QStringLiteral("Chalks")), nullptr);
  EXPECT_EQ(read(User(QStringLiteral("Chalks.jpg"))), QByteArray("own"));
  // Without the installation's picture the category is made all the same, without one.
  ASSERT_TRUE(QFile::remove(shipped.fileName()));
  ASSERT_NE(Library.GetOrCreateCategory(QStringLiteral("Pencils")), nullptr);
  EXPECT_FALSE(QFileInfo::exists(User(QStringLiteral("Pencils.jpg"))));
  // Categories made one by one stay in the order of their creation and are not sorted by name.
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("Inks"), QStringLiteral("Chalks"), QStringLiteral("Pencils")}));
}

TEST_F(BrushLibrary, TheSessionKeepsCategoryOrderVariantOrderAndTheActiveVariant) {
  Write(User(QStringLiteral("One")), QStringLiteral("A"), 1);
  Write(User(QStringLiteral("One")), QStringLiteral("B"), 2);
  Write(User(QStringLiteral("Two")), QStringLiteral("C"), 3);
  Load();
  // Both moves reverse the order that loading gave: Two now precedes One, and B precedes A within
  // One.
  Library.ArrangeCategory(PresetIdFromName(QStringLiteral("Two")), TBrushLibraryArrangePosition::OneUp);
  Library.ArrangeVariant(Id(2), TBrushLibraryArrangePosition::OneUp);
  Library.SetActiveVariant(Id(2));
  TSessionValues values;
  ASSERT_TRUE(Library.SaveSession(values));
  // The variants of a category are stored under a key made from the category's id, without braces
  // and hyphens, followed by a position that counts from 1.
  const QString oneKey =
      QStringLiteral("BrushVariant.") + PresetIdToText(PresetIdFromName(QStringLiteral("One"))).remove(u'{').remove(u'}').remove(u'-');
  EXPECT_EQ(values.at(QStringLiteral("BrushVariant")), PresetIdToText(Id(2)));
  EXPECT_EQ(values.at(QStringLiteral("BrushCategory.1")), PresetIdToText(PresetIdFromName(QStringLiteral("Two"))));
  EXPECT_EQ(values.at(oneKey + QStringLiteral(".1")), PresetIdToText(Id(2)));

  // A second library with folders of its own stands for the next start. It reads the first one's
  // user folder, so the same ids turn up.
  TBrushLibraryKit next;
  next.Library->LoadBrushes(Kit.UserFolder());
  // Has to follow LoadBrushes, as the stored order can be applied only to categories and variants
  // already present.
  ASSERT_TRUE(next.Library->LoadSession(values));
  EXPECT_EQ(next.Library->Categories().front()->GetName(), QStringLiteral("Two"));
  EXPECT_EQ(VariantNames(next.Library->GetCategory(PresetIdFromName(QStringLiteral("One")))), (QStringList{"B", "A"}));
  EXPECT_EQ(next.Library->GetActiveVariant(), Id(2));

  // An unknown stored variant wishes the default one; a damaged text fails but still chooses.
  TBrushLibraryKit third;
  third.Library->LoadBrushes(Kit.UserFolder());
  // An id that is well formed but unknown is no failure, so the result is true.
  EXPECT_TRUE(third.Library->LoadSession({{QStringLiteral("BrushVariant"), PresetIdToText(Id(77))}}));
  EXPECT_EQ(third.Library->GetActiveVariant(), Id(1)) << "the default is unknown too: the loaded one stays";
  EXPECT_FALSE(third.Library->LoadSession({{QStringLiteral("BrushVariant"), QStringLiteral("{bad}")}}));
}

TEST(BrushCategorySessionKey, IsTheIdsDigitsAfterBrushVariant) {
  // The folder name whose id this is does not matter here: the key is formed from the id.
  TBrushCategory category(QStringLiteral("/x/Brushes/Any"), TBrushCategoryServices{});
  QString digits = PresetIdToText(category.Id());
  digits.remove(u'{').remove(u'}').remove(u'-');
  EXPECT_EQ(category.SessionKey(), QStringLiteral("BrushVariant.") + digits);
  // The check above uses PresetIdToText on both sides and would not notice a change in its form.
  // This fixed id pins the digits down: 32 of them, in upper case.
  EXPECT_EQ(PresetIdToText(QUuid(QStringLiteral("{67B4E7EB-62A3-47F9-98C5-31B200812F33}")))
                .remove(u'{').remove(u'}').remove(u'-'),
            QStringLiteral("67B4E7EB62A347F998C531B200812F33"));
}

TEST_F(BrushLibrary, ActivationRemovalAndMovesKeepOneActiveVariantAndAnnounceIt) {
  Write(User(QStringLiteral("First")), QStringLiteral("A"), 1);
  Write(User(QStringLiteral("First")), QStringLiteral("B"), 2);
  Write(User(QStringLiteral("Second")), QStringLiteral("C"), 3);
  Write(User(QStringLiteral("Third")), QStringLiteral("D"), 4);
  Load();
  const QUuid first = PresetIdFromName(QStringLiteral("First")), second = PresetIdFromName(QStringLiteral("Second"));
  // Drops what loading announced; Id(1) is active from then on.
  Active.clear();
  Library.SetActiveVariant(Id(1));
  EXPECT_TRUE(Active.empty()) << "already active";
  Library.SetActiveVariant(Id(3));
  // A change of category and variant is heard as one message that carries both ids.
  EXPECT_EQ(Active, (std::vector<TActiveHeard>{{second, Id(3)}}));
  // The only variant of a category stays where it is.
  Library.MoveVariant(Id(3), first);
  EXPECT_EQ(Library.GetCategoryOfVariant(Id(3))->Id(), second);
  EXPECT_TRUE(QFileInfo::exists(QDir(User(QStringLiteral("Second"))).filePath(QStringLiteral("C.xml"))));
  // First still has A after this, so the move is allowed. B is placed behind C in Second, which
  // decides what becomes active below.
  Library.MoveVariant(Id(2), second);
  EXPECT_EQ(Library.GetCategoryOfVariant(Id(2))->Id(), second);
  EXPECT_TRUE(QFileInfo::exists(QDir(User(QStringLiteral("Second"))).filePath(QStringLiteral("B.xml"))));
  // Removing the active category at index 0 activates the new first one.
  Library.SetActiveVariant(Id(1));
  Active.clear();
  Library.RemoveCategory(first);
  EXPECT_FALSE(QFileInfo::exists(User(QStringLiteral("First"))));
  // C is the first variant of Second, now the first category. Just one message may come, although
  // the removal took the active variant and its category.
  EXPECT_EQ(Active, (std::vector<TActiveHeard>{{second, Id(3)}}));
  EXPECT_EQ(Library.GetVariant(Id(1)), nullptr);
  // Removing the active variant passes the activity to the one left in the category.
  Library.RemoveVariant(Id(3));
  EXPECT_EQ(Library.GetActiveVariant(), Id(2));
  Library.RemoveVariant(Id(2));
  EXPECT_NE(Library.GetVariant(Id(2)), nullptr) << "the last variant of a category stays";
  // Third is not the last category yet and goes; after that Second is alone and its removal is
  // refused.
  Library.RemoveCategory(PresetIdFromName(QStringLiteral("Third")));
  Library.RemoveCategory(second);
  EXPECT_EQ(Names(), QStringList{"Second"}) << "the only category stays";
}

// Every entry below root, with the target of each link.
QStringList TreeOf(const QString& root) {
  QStringList entries;
  // Links are listed but not entered, since the iterator is not told to follow them. Hidden and
  // system entries are included so that nothing left behind is overlooked.
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    entries << info.filePath() + (info.isSymLink() ? QStringLiteral(" -> ") + info.symLinkTarget() : QString());
  }
  // Folders are read in no fixed order, so two listings can be compared only when sorted.
  entries.sort();
  return entries;
}

TEST_F(BrushLibrary, DeleteAndRenameChangeNothingOutsideTheUsersBrushesFolder) {
  const QString outside = Kit.Dir.filePath(QStringLiteral("Outside"));
  Write(outside, QStringLiteral("Precious"), 9);
  Write(User(QStringLiteral("Keep")), QStringLiteral("K"), 1);
  Write(User(QStringLiteral("Linked")), QStringLiteral("L"), 2);
  // This link lies inside a category that is deleted below: deleting must remove the link and not
  // go through it.
  std::filesystem::create_directory_symlink(outside.toStdString(),
                                            QDir(User(QStringLiteral("Linked"))).filePath(QStringLiteral("sub")).toStdString());
  std::filesystem::create_directory_symlink(outside.toStdString(), User(QStringLiteral("Escape")).toStdString());
  Load();
  const QStringList before = TreeOf(outside);
  // Just Precious.xml. Were the list empty, the comparison at the end would prove nothing.
  ASSERT_EQ(before.size(), 1);
  // The linked folder itself is a category; renaming or deleting it must not touch the target.
  const auto escape = Library.GetCategory(PresetIdFromName(QStringLiteral("Escape")));
  // Whether a linked folder is listed as a category is left open; if it is, the rules below apply.
  if (escape) {
    // Renaming fails loudly, whereas the removal further down just leaves the category in the
    // list.
    EXPECT_THROW(escape->SetName(QStringLiteral("Moved")), EVelmiraError);
    // Another category is made active first, so that the removal does not also have to change the
    // active one.
    Library.SetActiveCategory(PresetIdFromName(QStringLiteral("Keep")));
    Library.RemoveCategory(escape->Id());
    EXPECT_EQ(Library.GetCategory(escape->Id()), escape) << "a category that cannot be deleted stays listed";
  }
  Library.RemoveCategory(PresetIdFromName(QStringLiteral("Linked")));
  EXPECT_FALSE(QFileInfo::exists(User(QStringLiteral("Linked"))));
  EXPECT_EQ(TreeOf(outside), before);
  // Names of dots only or none are refused.
  const auto keep = Library.GetCategory(PresetIdFromName(QStringLiteral("Keep")));
  // As a folder name, two dots would mean the parent folder. The call is ignored without throwing.
  keep->SetName(QStringLiteral(".."));
  keep->SetName(QString());
  EXPECT_EQ(keep->GetName(), QStringLiteral("Keep"));
}

TEST_F(BrushLibrary, ARenamedCategoryMovesItsFolderAndItsVariantsWriteThere) {
  Write(User(QStringLiteral("Old")), QStringLiteral("V"), 1);
  Load();
  const auto category = Library.GetCategory(PresetIdFromName(QStringLiteral("Old")));
  category->SetName(QStringLiteral("New.Name"));
  // The category's name follows its folder, so the dot is replaced in both. A variant, by
  // contrast, keeps its name as given.
  EXPECT_EQ(category->GetName(), QStringLiteral("New_Name"));
  EXPECT_FALSE(QFileInfo::exists(User(QStringLiteral("Old"))));
  const QString moved = QDir(User(QStringLiteral("New_Name"))).filePath(QStringLiteral("V.xml"));
  auto variant = Library.GetVariant(Id(1));
  // The path is reached through a second interface. The cast is to a reference, so it throws if
  // the variant does not implement it.
  EXPECT_EQ(dynamic_cast<IBrushVariantAccess&>(*variant).GetFileName(), moved);
  TPaintCoreBrushSettings settings = variant->GetSettings();
  settings.Size_Size = 77;
  variant->SetSettings(settings);
  // Takes the present state, size 77, as the default. The 5 stored next is what the restore has to
  // undo.
  Library.SetDefaultVariant(Id(1));
  settings.Size_Size = 5;
  variant->SetSettings(settings);
  Library.RestoreDefaultVariant(Id(1));
  EXPECT_EQ(variant->GetSettings().Size_Size, 77);
  // Restoring every variant announces the active one's input, presets and settings, in this order.
  std::vector<std::pair<QUuid, int32_t>> heard;
  Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(), [&](const void*, const TMessageBase& m) {
    const auto& changed = static_cast<const TBrushVariantChangedMessage&>(m);
    heard.push_back({changed.ValueA(), changed.ValueB()});
  });
  settings.Size_Size = 9;
  variant->SetSettings(settings);
  // Drops the message that SetSettings just caused, so the list holds the restore's messages
  // alone.
  heard.clear();
  Library.RestoreAllDefaultVariants();
  EXPECT_EQ(variant->GetSettings().Size_Size, 77);
  // The restored variant is the only one and therefore active. The order is part of the check: the
  // settings, 3, come last.
  EXPECT_EQ(heard, (std::vector<std::pair<QUuid, int32_t>>{{Id(1), 1}, {Id(1), 2}, {Id(1), 3}}));
}

} // namespace
