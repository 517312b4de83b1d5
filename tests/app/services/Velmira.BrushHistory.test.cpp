/*
 * Checks a newest-first list of brush variant identifiers: its limit of six, removal, saving to
 * numbered session keys and loading them back. The fixture hands the history a fake library that
 * it keeps a pointer to, so a test can change which variants are known right up to the load. The
 * parameterised load tests start from a list that already holds an item, which shows that loading
 * replaces the old content. The session entry is tested through the history it shares with the
 * test.
 */
#include "app/services/Velmira.BrushHistory.h"

#include "app/services/Velmira.BrushHistory.Session.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class TKnownVariants : public IBrushLibrary {
public:
  std::set<QUuid> Known;
  bool HasVariant(const QUuid& id) override { return Known.count(id) != 0; }
};

// Only the first field carries n, so Id(1) prints as {00000001-0000-0000-0000-000000000000} and
// different numbers give different identifiers.
QUuid Id(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
// QUuid::toString gives lower-case hex, so the text is raised to upper case to match the saved
// form.
QString Text(int n) { return Id(n).toString(QUuid::WithBraces).toUpper(); }
QString Key(int n) { return QStringLiteral("BrushVariant.History.%1").arg(n); }

class BrushHistory : public testing::Test {
protected:
  void SetUp() override {
    for (int i = 1; i <= 10; ++i)
      Library->Known.insert(Id(i));
    // A load that finds no known variant falls back to the default only if the library knows it,
    // so the fallback cases depend on this entry.
    Library->Known.insert(TBrushHistory::DefaultVariant);
  }
  std::vector<QUuid> Items() {
    std::vector<QUuid> result;
    for (int32_t i = 0; i < History.ItemCount(); ++i)
      result.push_back(History.GetItem(i));
    return result;
  }
  std::shared_ptr<TKnownVariants> Library = std::make_shared<TKnownVariants>();
  // Built from Library, so it must stay declared after it.
  TBrushHistory History{Library};
};

TEST_F(BrushHistory, KeepsTheSixNewest) {
  for (int i = 1; i <= 8; ++i)
    History.AddItem(Id(i));
  // Eight were added, so 1 and 2 have dropped off the end.
  EXPECT_EQ(Items(), (std::vector<QUuid>{Id(8), Id(7), Id(6), Id(5), Id(4), Id(3)}));
}

TEST_F(BrushHistory, RemovingAnAbsentVariantChangesNothing) {
  History.AddItem(Id(1));
  History.RemoveItem(Id(2));
  EXPECT_EQ(Items(), std::vector<QUuid>{Id(1)});
  History.RemoveItem(Id(1));
  EXPECT_EQ(History.ItemCount(), 0);
  EXPECT_THROW(History.GetItem(0), EArgumentOutOfRange);
}

TEST_F(BrushHistory, SavesBracedIdentifiers) {
  History.AddItem(Id(2));
  History.AddItem(Id(1));
  TSessionValues values;
  EXPECT_TRUE(History.SaveSession(values));
  // The newest item gets number 1: Id(1) was added last and is saved first.
  EXPECT_EQ(values, (TSessionValues{{Key(1), Text(1)}, {Key(2), Text(2)}}));
}

struct TLoadCase {
  const char* Name;
  TSessionValues Values;
  bool Answer;
  std::vector<QUuid> Expected;
};

class BrushHistoryLoad : public BrushHistory, public testing::WithParamInterface<TLoadCase> {};

TEST_P(BrushHistoryLoad, KeepsKnownVariants) {
  // Id(9) is known but is in no expected list, so it would show up if a load kept old items, even
  // a load that fails.
  History.AddItem(Id(9));
  EXPECT_EQ(History.LoadSession(GetParam().Values), GetParam().Answer);
  EXPECT_EQ(Items(), GetParam().Expected);
}

// An unknown identifier such as 50 is passed over and the answer stays true, while text that is no
// identifier stops the load with false. With 1, {zz}, 3 the list keeps 1, never reaches 3, and
// gets no default.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrushHistoryLoad,
    testing::Values(
        TLoadCase{"InOrderWithGaps", {{Key(1), Text(2)}, {Key(3), Text(1)}}, true, {Id(2), Id(1)}},
        TLoadCase{"UnknownGiveTheDefault", {{Key(1), Text(50)}}, true, {TBrushHistory::DefaultVariant}},
        TLoadCase{"EmptyGivesTheDefault", {}, true, {TBrushHistory::DefaultVariant}},
        TLoadCase{"LowerCaseIdentifier", {{Key(1), Text(3).toLower()}}, true, {Id(3)}},
        TLoadCase{"NotAnIdentifierEndsTheLoading",
                  {{Key(1), Text(1)}, {Key(2), QStringLiteral("{zz}")}, {Key(3), Text(3)}},
                  false,
                  {Id(1)}},
        TLoadCase{"NotAnIdentifierFirstLeavesItEmpty", {{Key(1), QStringLiteral("maybe")}}, false, {}},
        TLoadCase{"KeyBeyondTheNumbering", {{QStringLiteral("BrushVariant.History.100000"), Text(1)}}, true,
                  {TBrushHistory::DefaultVariant}}),
    [](const testing::TestParamInfo<TLoadCase>& info) { return std::string(info.param.Name); });

TEST_F(BrushHistory, TheDefaultOnlyWhenTheLibraryKnowsIt) {
  // The history was built with this same library object, so the removal takes effect in the next
  // load.
  Library->Known.erase(TBrushHistory::DefaultVariant);
  EXPECT_TRUE(History.LoadSession({{Key(1), Text(77)}}));
  EXPECT_EQ(History.ItemCount(), 0);
}

TEST(BrushHistoryDefault, IsTheStandardVariant) {
  EXPECT_EQ(TBrushHistory::DefaultVariant.toString(QUuid::WithBraces).toUpper(),
            QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}"));
}

TEST(BrushHistorySession, PassesSectionPresetsToTheHistory) {
  auto library = std::make_shared<TKnownVariants>();
  library->Known.insert(Id(4));
  auto history = std::make_shared<TBrushHistory>(library);
  TBrushHistorySession entry(history);
  EXPECT_EQ(entry.GetSection(), TSessionSection::Presets);
  EXPECT_TRUE(entry.LoadValues({{Key(1), Text(4)}}));
  EXPECT_EQ(history->GetItem(0), Id(4));
}

} // namespace
