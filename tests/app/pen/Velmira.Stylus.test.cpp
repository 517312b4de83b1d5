/*
 * Checks how TStylus swaps the library's active brush variant when the pen is turned to its other
 * end, and how those variants survive a session. On a switch the stylus notes the variant of the
 * end being left, then selects the one remembered for the new end, or that end's default. The
 * fakes share their state through plain public members, so a test sets the tool or the variant
 * directly and reads the result from the library.
 */
#include "app/pen/Velmira.Stylus.h"

#include "app/pen/Velmira.Stylus.Session.h"
#include "tests/support/Velmira.QuietServices.h"

#include <gtest/gtest.h>

namespace {

class TFakeTool : public ITool {
public:
  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TToolOptions GetOptions() const override { return {}; }
  bool InUse = false;
};

// One active tool.
class TFakeTools : public TNoTools {
public:
  std::shared_ptr<ITool> GetActive() const override { return Active; }
  std::shared_ptr<ITool> Active;
};

class TFakeBrushLibrary : public IBrushLibrary {
public:
  // Every id counts as known, so a remembered variant is never turned down for being missing.
  bool HasVariant(const QUuid&) override { return true; }
  QUuid GetActiveVariant() override { return Active; }
  void SetActiveVariant(const QUuid& id) override { Active = id; }
  QUuid Active{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};
};

struct TStylusFixture : testing::Test {
  std::shared_ptr<TFakeTool> Tool = std::make_shared<TFakeTool>();
  std::shared_ptr<TFakeTools> Tools = std::make_shared<TFakeTools>();
  std::shared_ptr<TFakeBrushLibrary> Library = std::make_shared<TFakeBrushLibrary>();
  // Declared after Library and Tools because members are initialised in that order and the stylus
  // takes both. The active tool is set later, in the constructor body, and is still seen through
  // the shared Tools object.
  TStylus Stylus{Library, Tools};
  TStylusFixture() { Tools->Active = Tool; }
};

// The same id the fake library starts with, so it stands for the user's own brush; the next two
// are the defaults for the eraser and the pen.
const QUuid PaintVariant{QStringLiteral("{11111111-2222-3333-4444-555555555555}")};
const QUuid EraserVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")};
const QUuid PenVariant{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")};

} // namespace

TEST_F(TStylusFixture, TheFirstEraserSelectsTheDefaultAndThePenComesBack) {
  EXPECT_EQ(Stylus.GetActive(), TPenTabletCursor::Pen);
  EXPECT_FALSE(Stylus.SetActive(TPenTabletCursor::Pen)) << "the same end";
  EXPECT_TRUE(Stylus.SetActive(TPenTabletCursor::Eraser));
  EXPECT_EQ(Library->Active, EraserVariant);
  EXPECT_EQ(Stylus.GetActive(), TPenTabletCursor::Eraser);
  EXPECT_TRUE(Stylus.SetActive(TPenTabletCursor::Pen));
  EXPECT_EQ(Library->Active, PaintVariant) << "the variant active before the eraser";
}

TEST_F(TStylusFixture, RememberedVariantsWinAndAPenWithoutOneGetsItsDefault) {
  const QUuid other{QStringLiteral("{AAAAAAAA-2222-3333-4444-555555555555}")};
  // The eraser has not been used yet, so this id can only come from the session; it takes
  // precedence over the default.
  ASSERT_TRUE(Stylus.LoadSession({{"Eraser", other.toString()}}));
  ASSERT_TRUE(Stylus.SetActive(TPenTabletCursor::Eraser));
  EXPECT_EQ(Library->Active, other);
  // A library with no active variant leaves the pen nothing to remember.
  Library->Active = QUuid();
  // A new stylus, since the fixture's one already remembers a pen variant from the switch above.
  TStylus fresh(Library, Tools);
  ASSERT_TRUE(fresh.SetActive(TPenTabletCursor::Eraser));
  ASSERT_TRUE(fresh.SetActive(TPenTabletCursor::Pen));
  EXPECT_EQ(Library->Active, PenVariant);
}

TEST_F(TStylusFixture, NoSwitchWhileTheToolIsInUseOrWithoutATool) {
  Tool->InUse = true;
  EXPECT_FALSE(Stylus.SetActive(TPenTabletCursor::Eraser));
  Tool->InUse = false;
  // A refused switch isn't queued: once the tool is free again the stylus is still at the pen end.
  EXPECT_EQ(Stylus.GetActive(), TPenTabletCursor::Pen) << "the switch is not made up afterwards";
  EXPECT_EQ(Library->Active, PaintVariant);
  Tools->Active = nullptr;
  EXPECT_FALSE(Stylus.SetActive(TPenTabletCursor::Eraser));
}

TEST_F(TStylusFixture, SessionValuesRoundTripInBracedUpperCase) {
  ASSERT_TRUE(Stylus.SetActive(TPenTabletCursor::Eraser));
  TSessionValues saved;
  ASSERT_TRUE(Stylus.SaveSession(saved));
  // Only the end that was left has an entry. The eraser is still in use, so its variant appears
  // after the switch back to the pen.
  EXPECT_EQ(saved, (TSessionValues{{"Pen", "{11111111-2222-3333-4444-555555555555}"}}));
  ASSERT_TRUE(Stylus.SetActive(TPenTabletCursor::Pen));
  saved.clear();
  ASSERT_TRUE(Stylus.SaveSession(saved));
  EXPECT_EQ(saved, (TSessionValues{{"Eraser", "{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}"},
                                   {"Pen", "{11111111-2222-3333-4444-555555555555}"}}));
  TStylus restored(Library, Tools);
  ASSERT_TRUE(restored.LoadSession(saved));
  TSessionValues again;
  ASSERT_TRUE(restored.SaveSession(again));
  EXPECT_EQ(again, saved);
}

TEST_F(TStylusFixture, AValueThatIsNotAGuidStopsTheLoad) {
  const QString lower = QStringLiteral("{8a27fbba-82d8-4ddd-8de5-144e81e2a8e5}");
  struct TCase {
    TSessionValues values;
    bool ok;
    QUuid pen, eraser;
  };
  // The pen is read before the eraser and the load stops at the first bad value, keeping what it
  // has read: a bad pen leaves both unset, while a good pen followed by "{zz}" keeps the pen and
  // still answers false. Braces are required, lower-case digits are accepted, and an empty text is
  // an error. Keys are case-sensitive, so "pen" is passed over without failing the load.
  const TCase cases[] = {
      {{{"Pen", "not a guid"}, {"Eraser", PaintVariant.toString()}}, false, {}, {}},
      {{{"Pen", "8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5"}}, false, {}, {}},
      {{{"Pen", "{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E}"}}, false, {}, {}},
      {{{"Pen", ""}}, false, {}, {}},
      {{{"Pen", lower}, {"Eraser", "{zz}"}}, false, PenVariant, {}},
      {{{"Pen", lower}, {"Eraser", PaintVariant.toString()}}, true, PenVariant, PaintVariant},
      {{{"pen", lower}}, true, {}, {}},
      {{}, true, {}, {}},
  };
  for (const TCase& c : cases) {
    TStylus stylus(Library, Tools);
    EXPECT_EQ(stylus.LoadSession(c.values), c.ok);
    TSessionValues saved;
    stylus.SaveSession(saved);
    // A missing entry is turned into a null id, which is what {} means in the table.
    EXPECT_EQ(saved.count("Pen") ? QUuid::fromString(saved["Pen"]) : QUuid(), c.pen);
    EXPECT_EQ(saved.count("Eraser") ? QUuid::fromString(saved["Eraser"]) : QUuid(), c.eraser);
  }
}

TEST(StylusSession, KeepsTheStylusSection) {
  auto tools = std::make_shared<TFakeTools>();
  auto library = std::make_shared<TFakeBrushLibrary>();
  TStylusSession session(std::make_shared<TStylus>(library, tools));
  EXPECT_EQ(session.GetSection(), TSessionSection::Stylus);
  EXPECT_TRUE(session.LoadValues({{"Pen", PenVariant.toString()}}));
  TSessionValues saved;
  EXPECT_TRUE(session.SaveValues(saved));
  EXPECT_EQ(saved, (TSessionValues{{"Pen", "{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}"}}));
}
