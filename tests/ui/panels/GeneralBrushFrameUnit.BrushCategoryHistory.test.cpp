/*
 * Checks the memory of one chosen category per brush method and its text form, pairs such as
 * "4:2;7:3". Values go in by SetActive or LoadFromString and come out by GetActive or
 * SaveToString. Saving leaves out what need not be kept, so a loaded text and the text saved from
 * it can differ.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHistory.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The entries the history answers for the methods asked.
std::map<TPaintCoreMethod, TPaintCoreCategory> Entries(const TBrushCategoryHistory& history,
                                                      std::initializer_list<TPaintCoreMethod> methods) {
  std::map<TPaintCoreMethod, TPaintCoreCategory> entries;
  for (TPaintCoreMethod method : methods)
    entries[method] = history.GetActive(method);
  return entries;
}

TEST(BrushCategoryHistory, KeepsOneCategoryPerMethodAndSavesTheChosenOnes) {
  TBrushCategoryHistory history;
  EXPECT_EQ(history.GetActive(4), 0);
  history.SetActive(7, 1);
  history.SetActive(4, 2);
  history.SetActive(7, 3);
  history.SetActive(1, 0);
  history.SetActive(-1, 5);
  EXPECT_EQ(history.GetActive(7), 3);
  // Sorted by method, not by the order of the calls, with 3 in place of the earlier 1 for method
  // 7. Method 1 is left out because its category is 0, and method -1 in spite of its category 5.
  EXPECT_EQ(history.SaveToString(), QStringLiteral("4:2;7:3"));

  TBrushCategoryHistory zeros;
  zeros.SetActive(2, 0);
  zeros.SetActive(3, 0);
  EXPECT_EQ(zeros.SaveToString(), QString());
}

TEST(BrushCategoryHistory, LoadsThePiecesThatHoldOnePair) {
  TBrushCategoryHistory history;
  ASSERT_TRUE(history.LoadFromString(QStringLiteral("3:2;x:1;5")));
  // "x" is not a number and becomes method -1 with category 1. "5" has no colon, is skipped, and
  // so answers 0.
  EXPECT_EQ(Entries(history, {3, -1, 5}), (std::map<TPaintCoreMethod, TPaintCoreCategory>{{3, 2}, {-1, 1}, {5, 0}}));
  EXPECT_EQ(history.SaveToString(), QStringLiteral("3:2"));
  ASSERT_TRUE(history.LoadFromString(history.SaveToString()));
  EXPECT_EQ(history.GetActive(3), 2);
}

TEST(BrushCategoryHistory, DamagedTextsLoadWhatTheyHoldAndNothingElse) {
  const struct {
    const char* Text;
    bool Loaded;
    const char* Saved;
  } cases[] = {
      {"", false, "6:1"},
      {";;;", true, ""},
      {"1:2:3", true, ""},
      {"99999999999:1", true, ""},          // the method is not a number: -1
      {"4:99999999999", true, ""},          // the category is not a number: 0
      {"4:-1", true, ""},                   // a negative category is none
      {"-2:3;2147483647:2147483647", true, "-2:3;2147483647:2147483647"},
      {"a:b;:;9:", true, ""},
      {"8:2;8:4", true, "8:4"},
  };
  for (const auto& c : cases) {
    TBrushCategoryHistory history;
    // This entry shows whether loading clears the old ones: it survives only the empty text, which
    // is refused, while even ";;;" wipes it.
    history.SetActive(6, 1);
    EXPECT_EQ(history.LoadFromString(QString::fromLatin1(c.Text)), c.Loaded) << c.Text;
    // Of the negative methods only -1 is dropped; -2 is saved like others. When a method comes
    // twice, as in "8:2;8:4", the later pair wins.
    EXPECT_EQ(history.SaveToString(), QString::fromLatin1(c.Saved)) << c.Text;
  }
  TBrushCategoryHistory history;
  history.LoadFromString(QStringLiteral("99999999999:1;4:-1"));
  // The pair for -1 is held in memory even though saving omits it.
  EXPECT_EQ(Entries(history, {-1, 4}), (std::map<TPaintCoreMethod, TPaintCoreCategory>{{-1, 1}, {4, 0}}));
}

} // namespace
