/*
 * Tests the custom shape library against real files in a standard and a user folder. The fixture
 * writes two shapes to each, then loads the standard folder before the user one, which fixes the
 * list order and makes the first standard shape active. Changes are checked in the live library,
 * in the messages it sends and, for what must last, in a second library loaded from the same
 * folders. Standard shapes are read-only, and new shapes come in by importing a file.
 */
#include "presets/Velmira.CustomShapeLibrary.h"

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.CustomShapeLibrary.VSHWriter.h"
#include "tests/presets/VSHTestFiles.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The number fills the first group and 5 the last byte: ShapeId(3) is
// {00000003-0000-0000-0000-000000000005}, the text the session test expects.
QUuid ShapeId(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 5); }

// A group of n figures, each one line whose end is the figure's number.
TVectorFigureGroup Lines(int n) {
  // Groups of different n differ in their figure count, so a comparison with Lines(n) shows which
  // shape the data came from. Lines(2) holds lines ending at (0, 1) and (1, 1).
  TVectorFigureGroup group;
  for (int i = 0; i < n; ++i)
    group.AddFigure(TVectorFigure{uint8_t(i), 255, {{TVectorFigurePathKind::Line, {-1, -1}, {float(i), 1}, {}, {}, {}}}});
  return group;
}

class CustomShapeLibrary : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  QString FStandard = FDir.filePath(QStringLiteral("Standard/Custom Shapes"));
  QString FUser = FDir.filePath(QStringLiteral("User/Custom Shapes"));
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  // Hands text back unchanged, so names can be compared literally.
  std::shared_ptr<TStandInLocalization> FLocalization =
      std::make_shared<TStandInLocalization>([](const QString& text) { return text; });
  std::shared_ptr<IStandardResources> FResources = std::make_shared<TStandardResources>();
  // Made in SetUp and not here, because the files must be on disk before the library loads them.
  std::shared_ptr<TCustomShapeLibrary> FLibrary;

  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(FStandard));
    ASSERT_TRUE(QDir().mkpath(FUser));
    TCustomShapeVSHWriter::SaveToFile(QDir(FStandard).filePath(QStringLiteral("Standard.vsh")),
                                      {{ShapeId(1), QStringLiteral("one"), Lines(1)},
                                       {ShapeId(2), QStringLiteral("two"), Lines(2)}});
    TCustomShapeVSHWriter::SaveToFile(QDir(FUser).filePath(QStringLiteral("Mine.vsh")),
                                      {{ShapeId(3), QStringLiteral("three"), Lines(3)},
                                       {ShapeId(4), QStringLiteral("none"), {}}});
    FLibrary = NewLibrary();
  }

  // Builds a library from what is on disk at the moment of the call, so calling it after an edit
  // shows what reached the files. The libraries share one messenger, and Sent counts the messages
  // of all of them.
  std::shared_ptr<TCustomShapeLibrary> NewLibrary() {
    auto library =
        std::make_shared<TCustomShapeLibrary>(FResources, FMessenger, FLocalization, TPresetFileFolders{FStandard, FUser});
    library->LoadPresets(FStandard);
    library->LoadPresets(FUser);
    return library;
  }

  QStringList Names(ICustomShapeLibrary& library) {
    QStringList names;
    for (const auto& item : library.Items())
      names << item->GetName();
    return names;
  }

  int Sent(TMessageClass messageClass) {
    return int(std::count(FMessenger->Sent().begin(), FMessenger->Sent().end(), messageClass));
  }
};

TEST_F(CustomShapeLibrary, LoadsTheStandardShapesFirstWithTheirFiguresAndTheFirstIsActive) {
  EXPECT_EQ(Names(*FLibrary), (QStringList{"one", "two", "three", "none"}));
  EXPECT_EQ(FLibrary->GetActiveItem(), ShapeId(1));
  EXPECT_EQ(*FLibrary->GetActiveItemData(), Lines(1));
  EXPECT_TRUE(FLibrary->GetItem(ShapeId(2))->IsReadOnly());
  EXPECT_FALSE(FLibrary->GetItem(ShapeId(3))->IsReadOnly());
  EXPECT_EQ(*FLibrary->GetItem(ShapeId(3))->GetData(), Lines(3));
  // An entry without figures is listed and draws nothing.
  EXPECT_TRUE(FLibrary->GetItem(ShapeId(4))->GetData()->IsEmpty());
  EXPECT_FALSE(FLibrary->LoadPresets(FDir.filePath(QStringLiteral("nowhere"))));
}

// Shape 3 is active when it is removed. The pointer fetched earlier keeps its figures, while the
// library makes the item before it, shape 2, active.
TEST_F(CustomShapeLibrary, TheActiveShapesFiguresAreACopyThatOutlivesItsItem) {
  FLibrary->SetActiveItem(ShapeId(3));
  // Exactly one, so loading the files in SetUp sent no message of this class.
  EXPECT_EQ(Sent(MessageClassOf<TCustomShapeLibraryActiveChangedMessage>()), 1);
  const std::shared_ptr<const TVectorFigureGroup> held = FLibrary->GetActiveItemData();
  TVectorFigureGroup copy = *held;
  // Clearing the copy must not reach the figures the library holds.
  copy.Clear();
  EXPECT_EQ(*FLibrary->GetActiveItemData(), Lines(3));
  FLibrary->RemoveItem(ShapeId(3));
  EXPECT_EQ(*held, Lines(3));
  EXPECT_EQ(FLibrary->GetActiveItem(), ShapeId(2));
  EXPECT_EQ(*FLibrary->GetActiveItemData(), Lines(2));
}

TEST_F(CustomShapeLibrary, ShapesEnterOnlyAsFiles) {
  // AddItem refuses with a null id whether its arguments are filled or empty, and creates no user
  // file.
  EXPECT_TRUE(FLibrary->AddItem(ShapeId(9), QStringLiteral("new"), Lines(2)).isNull());
  EXPECT_TRUE(FLibrary->AddItem(QUuid(), QString(), {}).isNull());
  EXPECT_EQ(FLibrary->Items().size(), 4u);
  EXPECT_FALSE(QDir(FUser).exists(QStringLiteral("Custom Shapes.vsh")));

  const QString imported = FDir.filePath(QStringLiteral("imported.vsh"));
  // Shape 1 clashes with a standard shape and shape 7 does not. The first therefore gets a new id
  // and the name "one (1)" but keeps its five figures; the second comes in unchanged.
  TCustomShapeVSHWriter::SaveToFile(imported, {{ShapeId(1), QStringLiteral("one"), Lines(5)},
                                               {ShapeId(7), QStringLiteral("seven"), Lines(7)}});
  const std::vector<QUuid> ids = FLibrary->AddItems(imported);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ShapeId(1));
  EXPECT_EQ(ids[1], ShapeId(7));
  EXPECT_EQ(Names(*FLibrary), (QStringList{"one", "two", "three", "none", "one (1)", "seven"}));
  EXPECT_EQ(*FLibrary->GetItem(ids[0])->GetData(), Lines(5));
  // One message for the whole import, not one for each of the two shapes.
  EXPECT_EQ(Sent(MessageClassOf<TCustomShapeItemChangedMessage>()), 1);
}

TEST_F(CustomShapeLibrary, RenamesAndRemovalsReachTheUsersFileOnly) {
  // Shapes 1 and 2 are standard ones, so this rename and the removal of shape 2 are ignored
  // without an error. The same calls on shapes 3 and 4 take effect.
  FLibrary->GetItem(ShapeId(1))->SetName(QStringLiteral("changed"));
  FLibrary->GetItem(ShapeId(3))->SetName(QStringLiteral("renamed"));
  FLibrary->RemoveItem(ShapeId(2));
  FLibrary->RemoveItem(ShapeId(4));
  EXPECT_EQ(Names(*FLibrary), (QStringList{"one", "two", "renamed"}));
  // Read afresh from disk: the user's file kept both changes, and the shape next to the removed
  // one still has its figures.
  EXPECT_EQ(Names(*NewLibrary()), (QStringList{"one", "two", "renamed"}));
  EXPECT_EQ(*NewLibrary()->GetItem(ShapeId(3))->GetData(), Lines(3));
}

TEST_F(CustomShapeLibrary, TheSessionKeepsTheActiveShapeAndTheOrder) {
  FLibrary->SetActiveItem(ShapeId(3));
  // Moves shape 3 from third to second place, ahead of "two".
  FLibrary->ArrangeItem(ShapeId(3), TPresetLibraryArrangePosition::OneUp);
  TSessionValues values;
  ASSERT_TRUE(FLibrary->SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("CustomShape")], QStringLiteral("{00000003-0000-0000-0000-000000000005}"));
  // The order is saved under numbered keys counted from one: ".2" is the second item.
  EXPECT_EQ(values[QStringLiteral("CustomShape.2")], QStringLiteral("{00000003-0000-0000-0000-000000000005}"));

  const auto restored = NewLibrary();
  ASSERT_TRUE(restored->LoadSession(values));
  EXPECT_EQ(restored->GetActiveItem(), ShapeId(3));
  EXPECT_EQ(*restored->GetActiveItemData(), Lines(3));
  EXPECT_EQ(Names(*restored), (QStringList{"one", "three", "two", "none"}));

  // Without a saved one the default id is wished; the first item stays active when none has it.
  const auto fresh = NewLibrary();
  // An empty session still counts as loaded.
  EXPECT_TRUE(fresh->LoadSession({}));
  EXPECT_EQ(fresh->GetActiveItem(), ShapeId(1));
  EXPECT_EQ(TCustomShapeVSHTraits::DefaultActiveId(), QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E1A4242D6}")));
}

TEST_F(CustomShapeLibrary, ADamagedFileGivesTheShapesBeforeTheDamage) {
  for (const TTestVSHDamage& damaged : TestVSHDamagedFiles()) {
    // Replaces the user's file alone, so the two standard shapes are always listed and
    // damaged.Listed adds the user shapes that could still be read.
    ASSERT_TRUE(WriteTestFile(QDir(FUser).filePath(QStringLiteral("Mine.vsh")), damaged.Bytes));
    const auto library = NewLibrary();
    EXPECT_EQ(int(library->Items().size()), 2 + damaged.Listed) << damaged.Name;
  }
}

}  // namespace
