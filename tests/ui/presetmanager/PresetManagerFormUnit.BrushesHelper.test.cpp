/*
 * Checks TPresetManagerBrushesHelper, which puts permission checks, questions and name checks in
 * front of the brush library. The library here is an in-memory double: it answers lookups from its
 * lists, but requests to add, remove, move or arrange only write a line to Log and leave the lists
 * as they are. Renames are different and change the object's Name without a Log line. A test
 * scripts the dialog answers, calls the helper and then compares Log, where an empty Log means
 * that no such request got through.
 */
#include "ui/presetmanager/PresetManagerFormUnit.BrushesHelper.h"

#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"

#include <gtest/gtest.h>

namespace PresetManagerHelperTests {

// Categories of variants in memory; every change the helper asks for is kept as a line.
class TKitBrushLibrary : public IBrushLibrary {
public:
  // Settings and input are default values and SetSettings drops what it is given, so this double
  // cannot show whether settings were stored.
  class TVariant : public IBrushVariant {
  public:
    TVariant(QString name, bool readOnly) : Name(std::move(name)), ReadOnly(readOnly) {}
    // The id comes from the first name and so survives a rename: a variant made as Pencil and
    // renamed Graphite is still found. Two variants made with the same name, even in different
    // categories, would share one id.
    QUuid GetID() const override { return TKitLibrary<ICapturedLibrary>::IdOf(QStringLiteral("variant/") + Name0); }
    QUuid Id() const { return GetID(); }
    QString GetName() const override { return Name; }
    void SetName(const QString& value) override { Name = value; }
    bool IsReadOnly() const override { return ReadOnly; }
    TPaintCoreBrushSettings GetSettings() const override { return {}; }
    void SetSettings(const TPaintCoreBrushSettings&) override {}
    TBrushVariantInput GetInput() const override { return {}; }
    QString Name;
    // Must stay declared after Name: members are initialised in declaration order, and this copies
    // Name once it has taken over the constructor's argument.
    const QString Name0 = Name;
    bool ReadOnly;
  };
  class TCategory : public IBrushCategory {
  public:
    TCategory(QString name, bool readOnly) : Name(std::move(name)), ReadOnly(readOnly) {}
    // The prefix differs from the one used for variants, so a category and a variant of the same
    // name do not get their ids from the same text.
    QUuid Id() const override { return TKitLibrary<ICapturedLibrary>::IdOf(QStringLiteral("category/") + Name0); }
    QString GetName() const override { return Name; }
    void SetName(const QString& value) override { Name = value; }
    bool IsReadOnly() const override { return ReadOnly; }
    std::vector<std::shared_ptr<IBrushVariant>> Variants() const override { return {List.begin(), List.end()}; }
    std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) const override {
      for (const auto& variant : List)
        if (variant->GetID() == id) return variant;
      return nullptr;
    }
    QUuid GetActiveVariant() const override { return {}; }
    void SetActiveVariant(const QUuid&) override {}
    std::shared_ptr<TVariant> Add(const QString& name, bool readOnly = false) {
      List.push_back(std::make_shared<TVariant>(name, readOnly));
      return List.back();
    }
    QString Name;
    const QString Name0 = Name;
    bool ReadOnly;
    std::vector<std::shared_ptr<TVariant>> List;
  };

  std::shared_ptr<TCategory> AddCategory(const QString& name, bool readOnly = false) {
    List.push_back(std::make_shared<TCategory>(name, readOnly));
    return List.back();
  }

  bool HasVariant(const QUuid&) override { return false; }
  void SetActiveVariant(const QUuid& id) override { Log << QStringLiteral("active ") + id.toString(); }
  // The first category counts as active, which is Pencils in the fixture. An empty library gives a
  // null id.
  QUuid GetActiveCategory() override { return List.empty() ? QUuid() : List[0]->Id(); }
  std::vector<std::shared_ptr<IBrushCategory>> Categories() override { return {List.begin(), List.end()}; }
  std::shared_ptr<IBrushCategory> GetCategory(const QUuid& id) override {
    for (const auto& category : List)
      if (category->Id() == id) return category;
    return nullptr;
  }
  QUuid AddVariant(const QUuid& source, const QString& newName, const QUuid& destination) override {
    // Passing all three texts to one arg call fills the places in a single pass, so a percent sign
    // with a digit inside a name is not taken for another place.
    Log << QStringLiteral("add %1 %2 into %3").arg(source.toString(), newName, destination.toString());
    return NewVariant;
  }
  QUuid AddVariant(const QUuid& source, const QString& newName, const QString& destination) override {
    // The quotes in the line tell this overload, which takes the category by name, from the one
    // above that takes an id.
    Log << QStringLiteral("add %1 %2 into \"%3\"").arg(source.toString(), newName, destination);
    return NewVariant;
  }
  void SetDefaultVariant(const QUuid& id) override { Log << QStringLiteral("default ") + id.toString(); }
  void RestoreDefaultVariant(const QUuid& id) override { Log << QStringLiteral("restore ") + id.toString(); }
  void RestoreAllDefaultVariants() override { Log << QStringLiteral("restore all"); }
  void RemoveCategory(const QUuid& id) override { Log << QStringLiteral("remove category ") + id.toString(); }
  void RemoveVariant(const QUuid& id) override { Log << QStringLiteral("remove variant ") + id.toString(); }
  void MoveVariant(const QUuid& source, const QUuid& destination) override {
    Log << QStringLiteral("move %1 into %2").arg(source.toString(), destination.toString());
  }
  void MoveVariant(const QUuid& source, const QString& destination) override {
    Log << QStringLiteral("move %1 into \"%2\"").arg(source.toString(), destination);
  }
  void ArrangeCategory(const QUuid& id, TBrushLibraryArrangePosition position) override {
    Log << QStringLiteral("arrange category %1 %2").arg(id.toString()).arg(int(position));
  }
  void ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) override {
    Log << QStringLiteral("arrange variant %1 %2").arg(id.toString()).arg(int(position));
  }

  std::vector<std::shared_ptr<TCategory>> List;
  QStringList Log;
  QUuid NewVariant{0x3333, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
};

class BrushesHelperTest : public THelperTest {
protected:
  void SetUp() override {
    THelperTest::SetUp();
    // The set covers the permission rules: Pencils has two writable variants and a read-only one,
    // Inks has a single variant, and Installed is itself read-only while its variants are not.
    Pencils = Brushes->AddCategory(QStringLiteral("Pencils"));
    Pencil = Pencils->Add(QStringLiteral("Pencil"));
    Pencils->Add(QStringLiteral("Soft"));
    Builtin = Pencils->Add(QStringLiteral("Hard"), true);
    Inks = Brushes->AddCategory(QStringLiteral("Inks"));
    Pen = Inks->Add(QStringLiteral("Pen"));
    Installed = Brushes->AddCategory(QStringLiteral("Installed"), true);
    Installed->Add(QStringLiteral("Flat"));
    Installed->Add(QStringLiteral("Pencil 2"));
  }
  // Scripts the move dialog: an id stands for an existing category, a null id with a name for a
  // new one. Both are captured by copy because the lambda runs after Move has returned.
  void Move(QUuid target, QString name) {
    MoveAnswer = [=](const QUuid&, QUuid& t, QString& n) {
      t = target;
      n = name;
      return true;
    };
  }
  static QString Id(const QUuid& id) { return id.toString(); }

  std::shared_ptr<TKitBrushLibrary> Brushes = std::make_shared<TKitBrushLibrary>();
  TMoveBrushVariantWindow MoveAnswer;
  // Must stay declared after Brushes, which its initialiser reads. The callback looks at
  // MoveAnswer on each call, so a test can replace it later, and an empty one returns false like a
  // cancelled dialog.
  TPresetManagerBrushesHelper Helper{Brushes, Dialogs, PresetDialogs, Localization,
                                     [this](const QUuid& v, QUuid& t, QString& n) {
                                       return MoveAnswer && MoveAnswer(v, t, n);
                                     }};
  std::shared_ptr<TKitBrushLibrary::TCategory> Pencils, Inks, Installed;
  std::shared_ptr<TKitBrushLibrary::TVariant> Pencil, Builtin, Pen;
};

TEST_F(BrushesHelperTest, PermissionsKeepOnlyVariantsOnlyCategoriesAndReadOnlyItems) {
  EXPECT_TRUE(Helper.CanRename(Pencils->Id()));
  EXPECT_TRUE(Helper.CanDelete(Pencils->Id()));
  EXPECT_FALSE(Helper.CanRename(Installed->Id()));
  EXPECT_FALSE(Helper.CanDelete(Installed->Id()));
  EXPECT_TRUE(Helper.CanDelete(Pencil->Id()));
  EXPECT_FALSE(Helper.CanDelete(Builtin->Id()));
  EXPECT_FALSE(Helper.CanSave(Builtin->Id()));
  EXPECT_TRUE(Helper.CanSave(Pen->Id()));
  EXPECT_FALSE(Helper.CanDelete(Pen->Id())) << "a category's only variant";
  EXPECT_FALSE(Helper.CanRename(QUuid::createUuid()));
  EXPECT_FALSE(Helper.CanDelete(QUuid()));
  // Leaves only Pencils, which could be deleted a moment ago and is now refused.
  Brushes->List.resize(1);
  EXPECT_FALSE(Helper.CanDelete(Pencils->Id())) << "the only category";
}

TEST_F(BrushesHelperTest, RenamingACategoryComparesItsFolderNameAndStoresTheNameAsTyped) {
  Type(QStringLiteral("A.B"));
  Helper.RenameCategory(Pencils->Id());
  EXPECT_EQ(Pencils->Name, QStringLiteral("A.B"));
  // Now "A_B" is its folder name: typing "A.B" again is no change, and "a/b" is in use.
  Pencils->Name = QStringLiteral("A_B");
  Type(QStringLiteral("A.B"));
  Helper.RenameCategory(Pencils->Id());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  // The folder name is a_b, which equals A_B once case is ignored, so the rename is refused
  // although the typed text looks different.
  Type(QStringLiteral("a/b"));
  Helper.RenameCategory(Inks->Id());
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_TRUE(IsWarning(Dialogs->Boxes()[0], QStringLiteral("That category already exists. Please choose a "
                                                            "different name for this category.")));
  EXPECT_EQ(Inks->Name, QStringLiteral("Inks"));
  EXPECT_EQ(Dialogs->Queries()[0].Caption, QStringLiteral("Rename category"));
}

TEST_F(BrushesHelperTest, RenamingAVariantChecksEveryCategorysVariants) {
  // Flat belongs to Installed, not to Pencils, and is written differently: the check has to cover
  // other categories and ignore case.
  Type(QStringLiteral("FLAT"));
  Helper.RenameVariant(Pencil->Id());
  EXPECT_EQ(Pencil->Name, QStringLiteral("Pencil"));
  EXPECT_EQ(Dialogs->Boxes().size(), 1u);
  Type(QStringLiteral("Graphite"));
  Helper.RenameVariant(Pencil->Id());
  EXPECT_EQ(Pencil->Name, QStringLiteral("Graphite"));
  Helper.RenameVariant(Builtin->Id());
  EXPECT_EQ(Builtin->Name, QStringLiteral("Hard"));
  EXPECT_EQ(Dialogs->Queries()[0].Caption, QStringLiteral("Rename variant"));
}

TEST_F(BrushesHelperTest, QuestionsGoAheadOnlyOnYes) {
  Dialogs->OwnAnswer = ModalResult::Cancel;
  Helper.DeleteCategory(Pencils->Id());
  Helper.DeleteVariant(Pencil->Id());
  Helper.SetDefaultVariant(Pencil->Id());
  Helper.RestoreAllDefaultVariants();
  EXPECT_TRUE(Brushes->Log.isEmpty());
  const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].Message, QStringLiteral("Delete the category \"Pencils\"?"));
  // The question shows the translated name, while the variant's own Name is still Pencil.
  EXPECT_EQ(boxes[1].Message, QStringLiteral("Delete the variant \"Bleistift\"?"));
  EXPECT_EQ(boxes[2].Message, QStringLiteral("Do you want to create your own default for this variant?"));
  EXPECT_EQ(boxes[3].Message, QStringLiteral("Really delete all current variants and restore to original state?"));
  AnswerYes();
  // The double only logs the removal, so Pencil can still be found by the next two calls although
  // its category has just been deleted.
  Helper.DeleteCategory(Pencils->Id());
  Helper.DeleteVariant(Pencil->Id());
  Helper.SetDefaultVariant(Pencil->Id());
  Helper.RestoreAllDefaultVariants();
  // Restoring works on a read-only variant, unlike deleting it or setting its default, which the
  // next test expects to be ignored.
  Helper.RestoreDefaultVariant(Builtin->Id());
  EXPECT_EQ(Brushes->Log, (QStringList{QStringLiteral("remove category ") + Id(Pencils->Id()),
                                       QStringLiteral("remove variant ") + Id(Pencil->Id()),
                                       QStringLiteral("default ") + Id(Pencil->Id()), QStringLiteral("restore all"),
                                       QStringLiteral("restore ") + Id(Builtin->Id())}));
}

TEST_F(BrushesHelperTest, ReadOnlyAndUnknownItemsAskNothing) {
  AnswerYes();
  Helper.DeleteCategory(Installed->Id());
  Helper.DeleteVariant(Builtin->Id());
  Helper.SetDefaultVariant(Builtin->Id());
  Helper.DeleteVariant(QUuid::createUuid());
  Helper.MoveVariant(Builtin->Id());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  EXPECT_TRUE(Brushes->Log.isEmpty());
}

TEST_F(BrushesHelperTest, MovingChecksTheTargetsNames) {
  // The clash is with a name in the target category and differs from Pencil only in case.
  Installed->List[1]->Name = QStringLiteral("PENCIL");
  Move(Installed->Id(), QString());
  Helper.MoveVariant(Pencil->Id());
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_TRUE(IsWarning(Dialogs->Boxes()[0], QStringLiteral("That variant already exists. Please choose a different "
                                                            "name for this variant.")));
  Move(QUuid(), QStringLiteral("inks"));
  Helper.MoveVariant(Pencil->Id());
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  EXPECT_TRUE(IsWarning(Dialogs->Boxes()[1], QStringLiteral("That category already exists. Please choose a "
                                                            "different name for this category.")));
  EXPECT_TRUE(Brushes->Log.isEmpty());
  // With the clash gone the same move goes through. Installed is read-only, which stops it being
  // renamed or deleted but not taking in a variant.
  Installed->List[1]->Name = QStringLiteral("Pencil 2");
  Move(Installed->Id(), QString());
  Helper.MoveVariant(Pencil->Id());
  Move(QUuid(), QStringLiteral("Sketch"));
  Helper.MoveVariant(Pencil->Id());
  // An empty answer cancels the move, so the three calls from here back to the renaming leave only
  // two lines in Log.
  MoveAnswer = nullptr;
  Helper.MoveVariant(Pencil->Id());
  EXPECT_EQ(Brushes->Log, (QStringList{QStringLiteral("move %1 into %2").arg(Id(Pencil->Id()), Id(Installed->Id())),
                                       QStringLiteral("move %1 into \"Sketch\"").arg(Id(Pencil->Id()))}));
}

TEST_F(BrushesHelperTest, SaveVariantAsCopiesIntoTheChosenCategoryAndMakesTheCopyActive) {
  PresetDialogs->SaveBrushAnswer = [this](QString& name, QUuid& category, QString& categoryName) {
    // The dialog is offered the category of the source. This answer leaves it alone, so the copy
    // goes into Pencils. The source, Hard, is read-only, which does not stop it from being copied.
    EXPECT_EQ(name, QStringLiteral("New variant"));
    EXPECT_EQ(category, Pencils->Id());
    EXPECT_TRUE(categoryName.isEmpty());
    name = QStringLiteral("Copy");
    return true;
  };
  Helper.SaveVariantAs(Builtin->Id());
  PresetDialogs->SaveBrushAnswer = [](QString& name, QUuid& category, QString& categoryName) {
    name = QStringLiteral("Copy 2");
    // A null id together with a category name leads to the AddVariant overload that takes the
    // name.
    category = QUuid();
    categoryName = QStringLiteral("Mine");
    return true;
  };
  Helper.SaveVariantAs(Pen->Id());
  EXPECT_EQ(PresetDialogs->Captions.value(0), QStringLiteral("Save variant"));
  const QString active = QStringLiteral("active ") + Id(Brushes->NewVariant);
  // Each add line must come before its active line, because the copy's id is known only when
  // AddVariant returns. Both active lines are equal since the double returns the fixed NewVariant
  // each time.
  EXPECT_EQ(Brushes->Log, (QStringList{QStringLiteral("add %1 Copy into %2").arg(Id(Builtin->Id()), Id(Pencils->Id())),
                                       active, QStringLiteral("add %1 Copy 2 into \"Mine\"").arg(Id(Pen->Id())),
                                       active}));
}

TEST_F(BrushesHelperTest, SaveVariantAsRefusesEmptyNamesMissingCategoriesAndNamesInUse) {
  PresetDialogs->SaveBrushAnswer = [](QString& name, QUuid& category, QString&) {
    name = QStringLiteral("Copy");
    // The category id is cleared and no category name is given, so the copy has nowhere to go.
    // This is dropped without a box, as is the empty name below.
    category = QUuid();
    return true;
  };
  Helper.SaveVariantAs(Pen->Id());
  PresetDialogs->SaveBrushAnswer = [](QString& name, QUuid&, QString&) {
    name.clear();
    return true;
  };
  Helper.SaveVariantAs(Pen->Id());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  PresetDialogs->SaveBrushAnswer = [](QString& name, QUuid&, QString&) {
    // Clashes with Soft in Pencils although Pen comes from Inks, so the check reaches beyond the
    // source's own category. Of the three answers, this is the one that shows a box.
    name = QStringLiteral("soft");
    return true;
  };
  Helper.SaveVariantAs(Pen->Id());
  EXPECT_EQ(Dialogs->Boxes().size(), 1u);
  Helper.SaveVariantAs(QUuid::createUuid());
  EXPECT_TRUE(Brushes->Log.isEmpty());
}

TEST_F(BrushesHelperTest, ArrangingPassesThrough) {
  // The double logs positions as enum numbers, OneUp as 0 and OneDown as 1, so reordering that
  // enum would change the expected lines.
  Helper.ArrangeCategory(Inks->Id(), TBrushLibraryArrangePosition::OneUp);
  Helper.ArrangeVariant(Pen->Id(), TBrushLibraryArrangePosition::OneDown);
  EXPECT_EQ(Brushes->Log, (QStringList{QStringLiteral("arrange category %1 0").arg(Id(Inks->Id())),
                                       QStringLiteral("arrange variant %1 1").arg(Id(Pen->Id()))}));
}

} // namespace PresetManagerHelperTests
