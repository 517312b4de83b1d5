/*
 * Checks the rules shared by the preset kinds: name comparison, folder-safe names, and the rename,
 * delete, arrange, capture and map conditions. The name functions are called directly, while the
 * operations run through the custom shape helper as a representative kind. Its library holds two
 * editable items and one read-only item, and records names set, items removed and moves requested.
 * The tests script an answer to the name query or the confirmation, call the helper, and compare
 * those records with the dialogs shown.
 */
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"
#include "ui/presetmanager/PresetManagerFormUnit.CustomShapeHelper.h"

#include <gtest/gtest.h>

namespace PresetManagerHelperTests {

TEST(PresetManagerNames, OnlyTheLettersAToZFoldTheirCase) {
  struct TCase {
    const char16_t* A;
    const char16_t* B;
    bool Same;
  } cases[] = {
      {u"Pencil", u"pencil", true}, {u"PENCIL", u"pencil", true}, {u"Pencil", u"Pencils", false},
      {u"\u00DCber", u"\u00FCber", false}, {u"I", u"\u0131", false}, {u"", u"", true},
      {u"Stra\u00DFe", u"STRASSE", false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PresetNameSame(QString::fromUtf16(c.A), QString::fromUtf16(c.B)), c.Same)
        << QString::fromUtf16(c.A).toStdString() << " / " << QString::fromUtf16(c.B).toStdString();
}

TEST(PresetManagerNames, FolderSafeNamesTurnPointsAndInvalidCharactersIntoUnderscores) {
  EXPECT_EQ(PresetFolderSafeName(QStringLiteral("A.B")), QStringLiteral("A_B"));
  EXPECT_EQ(PresetFolderSafeName(QStringLiteral("a/b")), QStringLiteral("a_b"));
  EXPECT_EQ(PresetFolderSafeName(QStringLiteral("Soft Round")), QStringLiteral("Soft Round"));
}

class PresetKindOperationsTest : public THelperTest {
protected:
  void SetUp() override {
    THelperTest::SetUp();
    Pencil = Library->Append(QStringLiteral("Pencil"));
    Library->Append(QStringLiteral("Marker"));
    // The second argument makes the item read-only, which the tests below rely on for every
    // refused rename or delete of Stamp.
    Stamp = Library->Append(QStringLiteral("Star"), true);
  }
  const QString InUse =
      QStringLiteral("That custom shape already exists. Please choose a different name for this custom shape.");
  std::shared_ptr<TKitCustomShapeLibrary> Library = std::make_shared<TKitCustomShapeLibrary>();
  TPresetManagerCustomShapeHelper Helper{Library, Dialogs, Localization};
  std::shared_ptr<TKitItem<ICustomShapeItem>> Pencil, Stamp;
};

// The item's own names count as in use when only their case differs: "pencil" clashes with the
// stored name and "BLEISTIFT" with the translated one. "Bleistift" is exactly the pre-filled text,
// so it counts as unchanged, and neither warns nor stores anything. "marker" clashes with the
// other item, and "Pen" is free and stored.
TEST_F(PresetKindOperationsTest, RenameChecksTheStoredAndTheTranslatedName) {
  struct TCase {
    QString Typed;
    bool Warned;
    QStringList Names;
  } cases[] = {
      {QStringLiteral("pencil"), true, {}},
      {QStringLiteral("BLEISTIFT"), true, {}},
      {QStringLiteral("Bleistift"), false, {}},
      {QStringLiteral("marker"), true, {}},
      {QStringLiteral("Pen"), false, {QStringLiteral("Pen")}},
  };
  for (const TCase& c : cases) {
    Dialogs = std::make_shared<TFakeDialogs>();
    TPresetManagerCustomShapeHelper helper(Library, Dialogs, Localization);
    // Undoes any earlier rename, so each case starts from "Pencil" with an empty record and sees
    // the same pre-filled text.
    Pencil->Name = QStringLiteral("Pencil");
    Pencil->Names.clear();
    Type(c.Typed);
    helper.Rename(Pencil->Id());
    ASSERT_EQ(Dialogs->Queries().size(), 1u);
    EXPECT_EQ(Dialogs->Queries()[0].Caption, QStringLiteral("Rename custom shape"));
    EXPECT_EQ(Dialogs->Queries()[0].Prompt, QStringLiteral("Name:"));
    EXPECT_EQ(Dialogs->Queries()[0].Message, QStringLiteral("Bleistift")) << "pre-filled with the translated name";
    EXPECT_EQ(Pencil->Names, c.Names) << c.Typed.toStdString();
    const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
    EXPECT_EQ(boxes.size(), c.Warned ? 1u : 0u) << c.Typed.toStdString();
    // The size check above does not stop the test when it fails, so the emptiness test protects
    // the index.
    if (c.Warned && !boxes.empty())
      EXPECT_TRUE(IsWarning(boxes[0], InUse));
  }
}

TEST_F(PresetKindOperationsTest, ReadOnlyUnknownAndCancelledRenamesChangeNothing) {
  Type(QStringLiteral("New name"));
  Helper.Rename(Stamp->Id());
  Helper.Rename(QUuid::createUuid());
  Helper.Rename(QUuid());
  EXPECT_TRUE(Dialogs->Queries().empty());
  // Without an answer the query counts as cancelled. Pencil can be renamed, so this call gets as
  // far as the query, unlike the three above.
  Dialogs->InputAnswer = nullptr;
  Helper.Rename(Pencil->Id());
  EXPECT_TRUE(Pencil->Names.isEmpty());
}

// Each listed answer other than Yes must leave the item alone, including the bare integer at the
// end. Yes is given last, so the single removal recorded can only come from it.
TEST_F(PresetKindOperationsTest, DeleteGoesAheadOnlyOnYes) {
  for (int answer : {ModalResult::No, ModalResult::Cancel, ModalResult::OK, ModalResult::None, 0x7fffffff}) {
    Dialogs->OwnAnswer = answer;
    Helper.Delete(Pencil->Id());
  }
  EXPECT_TRUE(Library->Removed.empty()) << "Esc or a box closed without a choice keeps the preset";
  const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].Message, QStringLiteral("Delete the custom shape \"Bleistift\"?"));
  EXPECT_EQ(boxes[0].OwnType, TOVTMsgDlgType::Confirmation);
  AnswerYes();
  Helper.Delete(Pencil->Id());
  EXPECT_EQ(Library->Removed, std::vector<QUuid>{Pencil->Id()});
}

TEST_F(PresetKindOperationsTest, DeleteAsksNothingForReadOnlyOrUnknownItems) {
  // Yes is set beforehand so that a question asked by mistake would lead to a removal. The empty
  // lists then show that the refusal comes before the confirmation.
  AnswerYes();
  Helper.Delete(Stamp->Id());
  Helper.Delete(QUuid::createUuid());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  EXPECT_TRUE(Library->Removed.empty());
}

TEST_F(PresetKindOperationsTest, TheLastPresetAndReadOnlyPresetsStay) {
  EXPECT_TRUE(Helper.CanRename(Pencil->Id()));
  EXPECT_TRUE(Helper.CanDelete(Pencil->Id()));
  EXPECT_FALSE(Helper.CanRename(Stamp->Id()));
  EXPECT_FALSE(Helper.CanDelete(Stamp->Id()));
  EXPECT_FALSE(Helper.CanRename(QUuid::createUuid()));
  // Pencil was appended first, so shrinking the list to one leaves only Pencil. It can still be
  // renamed, but an editable item can no longer be deleted once it is the last one.
  Library->List.resize(1);
  EXPECT_TRUE(Helper.CanRename(Pencil->Id()));
  EXPECT_FALSE(Helper.CanDelete(Pencil->Id()));
}

TEST_F(PresetKindOperationsTest, ArrangePassesBothArguments) {
  Helper.Arrange(Pencil->Id(), TPresetLibraryArrangePosition::OneDown);
  ASSERT_EQ(Library->Arranged.size(), 1u);
  EXPECT_EQ(Library->Arranged[0].first, Pencil->Id());
  EXPECT_EQ(Library->Arranged[0].second, TPresetLibraryArrangePosition::OneDown);
}

// None of the names clashes with an item, so each rename goes through. Length, script and control
// characters must neither be trimmed nor replaced; the underscore replacement applies to folder
// names only.
TEST_F(PresetKindOperationsTest, LongRightToLeftAndControlCharacterNamesAreStoredAsTyped) {
  const QString names[] = {QString(1000, u'x'), QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"),
                           QStringLiteral("a\tb\nc\x01")};
  for (const QString& name : names) {
    Type(name);
    Helper.Rename(Pencil->Id());
    EXPECT_EQ(Pencil->Name, name);
  }
}

// Capturing and mapping differ in one condition: an open document without a selection can be
// mapped but not captured from. A text layer rules out both, even with a selection.
TEST_F(PresetKindOperationsTest, CaptureNeedsADocumentASelectionAndAPixelLayer) {
  EXPECT_FALSE(CanCaptureFromActiveDocument(*Documents, false)) << "no document";
  EXPECT_FALSE(CanMapActiveDocument(*Documents));
  OpenDocument(false);
  EXPECT_FALSE(CanCaptureFromActiveDocument(*Documents, false)) << "no selection";
  EXPECT_TRUE(CanMapActiveDocument(*Documents));
  OpenDocument(true, TActiveLayer::Text);
  EXPECT_FALSE(CanCaptureFromActiveDocument(*Documents, false)) << "text layer";
  EXPECT_FALSE(CanMapActiveDocument(*Documents));
  OpenDocument(true);
  EXPECT_TRUE(CanCaptureFromActiveDocument(*Documents, false));
}

} // namespace PresetManagerHelperTests
