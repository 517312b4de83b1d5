/*
 * Checks the selection list a document hands out: what each form of Add stores, which item is
 * active afterwards, and how the counters and the active index follow later changes. Each test
 * calls NewDocument first, because List() reads through Doc.
 */
#include "document/Core.Selections.h"

#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

class Selections : public TDocumentTest {
protected:
  TSelections& List() { return Doc->Selections(); }
};

}  // namespace

TEST_F(Selections, AddingWithANewIDCountsAndActivates) {
  NewDocument(100, 100, TZTKColorMode::RGB16);
  // Left and right are both 5, so the width is 0: name and place are dropped too, yet the item
  // still takes an ID and counts.
  TSelectionItem* empty = List().Add(QStringLiteral("ignored"), TRect{5, 5, 5, 20});
  EXPECT_TRUE(empty->Name().isEmpty());
  EXPECT_TRUE(empty->Mask().Empty());
  EXPECT_EQ(empty->Location(), (TRect{0, 0, 0, 0}));

  TSelectionItem* sized = List().Add(QStringLiteral("Sized"), TRect{10, 20, 40, 30});
  EXPECT_EQ(sized->Name(), QStringLiteral("Sized"));
  EXPECT_EQ(sized->Mask().ColorFormat(), TZTKColorFormat::Gray16);
  EXPECT_EQ(sized->Mask().Width(), 30);
  EXPECT_EQ(sized->Mask().FillColor(), (TColorRGBA16{0, 0, 0, 0}));
  EXPECT_EQ(sized->Location(), (TRect{10, 20, 40, 30}));

  TSelectionItem* copy = List().Add(QStringLiteral("Copy"), sized->Mask(), TRect{1, 2, 31, 12});
  EXPECT_EQ(copy->Mask().Width(), 30);
  EXPECT_EQ(copy->Mask().ColorFormat(), TZTKColorFormat::Gray16);
  EXPECT_NE(&copy->Mask(), &sized->Mask());

  EXPECT_EQ(List().Count(), 3);
  EXPECT_EQ(List().NewCount(), 3);
  EXPECT_EQ(Doc->Statistics().SelectionCount(), 3);
  EXPECT_EQ(List().Active(), copy);
  EXPECT_EQ(empty->ID() + 1, sized->ID());
  EXPECT_EQ(List().GetByID(sized->ID()), sized);
  EXPECT_EQ(List().IndexOf(copy), 2);
  EXPECT_EQ(List().IndexOf(-7), -1);
  EXPECT_EQ(List().Get(3), nullptr);
}

TEST_F(Selections, PuttingAnItemBackCountsNothing) {
  NewDocument();
  // Adding with an explicit ID leaves the active index and both counters alone. Index 5 is past
  // the end of the empty list, and the item is still added.
  TSelectionItem* back = List().Add(77, 5);
  EXPECT_EQ(back->ID(), 77);
  EXPECT_EQ(List().ActiveIndex(), -1);
  EXPECT_EQ(List().NewCount(), 0);
  EXPECT_EQ(Doc->Statistics().SelectionCount(), 0);
  List().Add();
  // Index -3 lands at the front, before 77. Only the plain Add() above raised NewCount.
  List().Add(78, -3);
  EXPECT_EQ(List().Get(0)->ID(), 78);
  EXPECT_EQ(List().NewCount(), 1);
}

TEST_F(Selections, DeleteMovesTheActiveItemDown) {
  NewDocument();
  for (int i = 0; i < 3; ++i) List().Add();
  EXPECT_EQ(List().ActiveIndex(), 2);
  EXPECT_FALSE(List().Delete(3));
  // Removing index 0 shifts the active index from 2 to 1.
  EXPECT_TRUE(List().Delete(0));
  EXPECT_EQ(List().ActiveIndex(), 1);
  List().SetActive(List().Get(0));
  EXPECT_EQ(List().ActiveIndex(), 0);
  TSelectionItem stranger(5);
  // An item the list does not hold leaves the active one unchanged.
  List().SetActive(&stranger);
  EXPECT_EQ(List().ActiveIndex(), 0);
  List().Clear();
  EXPECT_EQ(List().ActiveIndex(), -1);
  List().Add();
  EXPECT_TRUE(List().Delete(0));
  EXPECT_EQ(List().ActiveIndex(), -1);
  EXPECT_EQ(List().Active(), nullptr);
}
