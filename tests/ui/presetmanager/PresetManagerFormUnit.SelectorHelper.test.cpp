/*
 * Checks the helper that remembers, for each of seven preset drop-downs, a view style and a size.
 * Values go in through setters or a session map of strings, and come back through getters that may
 * correct them, so several tests compare the answered value with the one saved afterwards to tell
 * the two apart. The later tests follow the two outward paths, a palette command and a popup menu,
 * and both are blocked while a tool is busy.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.h"

#include "tests/ui/presetmanager/PresetManagerFormUnit.SelectorHelper.TestKit.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.Session.h"

#include <gtest/gtest.h>

namespace SelectorHelperTests {

constexpr int32_t IconsStyle = int32_t(TOVTPresetViewStyle::Icons);
constexpr int32_t ListStyle = int32_t(TOVTPresetViewStyle::List);
constexpr int32_t DetailedStyle = int32_t(TOVTPresetViewStyle::Detailed);

// An empty subclass, so these tests run under a suite name of their own while helper, services and
// fakes come from the base fixture.
class PresetSelectorHelper : public TSelectorHelperTest {};

TEST_F(PresetSelectorHelper, ANewInstallationOpensEachDropDownInItsDefaultStyleAndSize) {
  struct TCase {
    S Selector;
    int32_t Style;
    QSizeF Size;
    QSize MinSize;
  };
  // Only the variants start as Detailed, and only Paper and Category differ from the common 220 ×
  // 200 with a minimum of 185 × 120. Every default lies at or above its minimum, so GetSize
  // answers it unchanged.
  const TCase cases[] = {
      {S::Captured, ListStyle, {220, 200}, {185, 120}},   {S::Paper, ListStyle, {255, 226}, {240, 200}},
      {S::Imagestamp, ListStyle, {220, 200}, {185, 120}}, {S::Gradient, ListStyle, {220, 200}, {185, 120}},
      {S::CustomShape, ListStyle, {220, 200}, {185, 120}}, {S::Category, ListStyle, {450, 460}, {340, 156}},
      {S::Variant, DetailedStyle, {220, 200}, {185, 120}},
  };
  for (const TCase& c : cases) {
    // Names the selector in a failure message, since the three expectations below are shared by
    // all rows.
    SCOPED_TRACE(TPresetManagerSelectorHelper::SelectorName(c.Selector).toStdString());
    EXPECT_EQ(Helper().GetStyle(c.Selector), c.Style);
    EXPECT_EQ(Helper().GetSize(c.Selector), c.Size);
    EXPECT_EQ(Helper().GetMinSize(c.Selector), c.MinSize);
  }
}

TEST_F(PresetSelectorHelper, SizesAreKeptAsGivenAndAnsweredNoSmallerThanTheMinimum) {
  Helper().SetSize(S::Paper, QSizeF(100, 300.5));
  // Each side is raised on its own: the width 100 becomes Paper's minimum 240, while the height
  // 300.5 is above 200 and keeps its fraction.
  EXPECT_EQ(Helper().GetSize(S::Paper), QSizeF(240, 300.5));
  TSessionValues saved;
  Helper().SaveSession(&saved);
  // Kept as given: the session holds the stored width, halves rounded to even.
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.PaperViewWidth")), QStringLiteral("100"));
  // The session holds whole numbers: 300.5 lies midway between 300 and 301 and goes to the even
  // one, 300.
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.PaperViewHeight")), QStringLiteral("300"));
  Helper().SetSize(S::Category, QSizeF(10, 10));
  EXPECT_EQ(Helper().GetSize(S::Category), QSizeF(340, 156));
}

TEST_F(PresetSelectorHelper, DetailedIsAnsweredAsListForEveryListButTheVariants) {
  for (size_t i = 0; i < TPresetManagerSelectorHelper::SelectorCount; ++i) {
    const auto selector = S(i);
    // The order matters for the end of this test: every selector is left at Icons, which is the
    // value the Gradient check relies on.
    Helper().SetStyle(selector, DetailedStyle);
    EXPECT_EQ(Helper().GetStyle(selector), selector == S::Variant ? DetailedStyle : ListStyle) << i;
    Helper().SetStyle(selector, IconsStyle);
    EXPECT_EQ(Helper().GetStyle(selector), IconsStyle) << i;
  }
  // A stored Detailed is written back as stored.
  Helper().SetStyle(S::Paper, DetailedStyle);
  TSessionValues saved;
  Helper().SaveSession(&saved);
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.PaperViewStyle")), QStringLiteral("Detailed"));
  // No style outside the preset view's is taken.
  Helper().SetStyle(S::Gradient, 7);
  Helper().SetStyle(S::Gradient, -1);
  // Neither 7 nor -1 replaced the style, so the Icons set by the loop is still there. A refused
  // value leaves the old style and does not fall back to the default List.
  EXPECT_EQ(Helper().GetStyle(S::Gradient), IconsStyle);
}

TEST_F(PresetSelectorHelper, TheSessionKeepsEveryStyleAndEverySizeButTheVariants) {
  // The map starts with a foreign key, which saving must leave alone, and with an outdated
  // Gradient style, which saving must overwrite.
  TSessionValues saved{{QStringLiteral("Other"), QStringLiteral("kept")},
                       {QStringLiteral("PresetSelector.GradientViewStyle"), QStringLiteral("Icons")}};
  Helper().SetStyle(S::Gradient, ListStyle);
  EXPECT_TRUE(Helper().SaveSession(&saved));
  // Twenty entries: the foreign key, one style for each of seven selectors, and a width and a
  // height for the six that are not Variant. The Gradient style already in the map is replaced and
  // so is not counted twice.
  EXPECT_EQ(saved.size(), 1u + 7u + 6u * 2u);
  EXPECT_EQ(saved.at(QStringLiteral("Other")), QStringLiteral("kept"));
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.GradientViewStyle")), QStringLiteral("List"));
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.VariantViewStyle")), QStringLiteral("Detailed"));
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.CategoryViewWidth")), QStringLiteral("450"));
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.CustomShapeViewHeight")), QStringLiteral("200"));
  EXPECT_FALSE(saved.contains(QStringLiteral("PresetSelector.VariantViewWidth")));
  EXPECT_FALSE(saved.contains(QStringLiteral("PresetSelector.VariantViewHeight")));
  // A null map counts as success in both directions, so a caller without a session needs no check
  // of its own.
  EXPECT_TRUE(Helper().SaveSession(nullptr));
  EXPECT_TRUE(Helper().LoadSession(nullptr));
}

TEST_F(PresetSelectorHelper, LoadingReadsStylesWithoutCaseAndWholeSidesWithinTheMinimumAndTheLargest) {
  // Fractions are stored first so that the unreadable Gradient entries below have something
  // recognisable to fall back on, other than the default 220 × 200.
  Helper().SetSize(S::Gradient, QSizeF(300.5, 301.5));
  const TSessionValues values{
      {QStringLiteral("PresetSelector.CapturedViewStyle"), QStringLiteral("iCoNs")},
      {QStringLiteral("PresetSelector.PaperViewStyle"), QStringLiteral("Thumbnails")},
      {QStringLiteral("PresetSelector.VariantViewStyle"), QStringLiteral("list")},
      {QStringLiteral("PresetSelector.CapturedViewWidth"), QStringLiteral(" 321 ")},
      {QStringLiteral("PresetSelector.CapturedViewHeight"), QStringLiteral("1000000000")},
      {QStringLiteral("PresetSelector.PaperViewWidth"), QStringLiteral("100")},
      {QStringLiteral("PresetSelector.PaperViewHeight"), QStringLiteral("-5")},
      // No integers: the stored sides, rounded halves to even.
      {QStringLiteral("PresetSelector.GradientViewWidth"), QStringLiteral("12.5")},
      {QStringLiteral("PresetSelector.GradientViewHeight"), QStringLiteral("")},
      {QStringLiteral("PresetSelector.ImagestampViewWidth"), QStringLiteral("99999999999999999999")},
      {QStringLiteral("PresetSelector.VariantViewWidth"), QStringLiteral("900")},
  };
  // Unreadable entries do not make the load fail: the result is true although several values below
  // are rejected or clamped.
  EXPECT_TRUE(Helper().LoadSession(&values));
  EXPECT_EQ(Helper().GetStyle(S::Captured), IconsStyle);
  // "Thumbnails" names no style, so Paper keeps its List. The Variant entry "list" is taken
  // despite its lower case.
  EXPECT_EQ(Helper().GetStyle(S::Paper), ListStyle);
  EXPECT_EQ(Helper().GetStyle(S::Variant), ListStyle);
  // Blanks around 321 are ignored, and the height of 1000000000 is cut to the largest side, 4096.
  EXPECT_EQ(Helper().GetSize(S::Captured), QSizeF(321, 4096));
  // Both sides are integers but too small: 100 rises to 240 and -5 to 200. The height is therefore
  // the minimum, not the default 226.
  EXPECT_EQ(Helper().GetSize(S::Paper), QSizeF(240, 200));
  // "12.5" and the empty text are no integers, so the stored 300.5 and 301.5 are used, rounded to
  // the even neighbours 300 and 302.
  EXPECT_EQ(Helper().GetSize(S::Gradient), QSizeF(300, 302));
  // The width has too many digits for an integer and is treated as unreadable, not as too large,
  // so it stays 220 instead of becoming 4096. The height has no entry and stays 200.
  EXPECT_EQ(Helper().GetSize(S::Imagestamp), QSizeF(220, 200));
  // Variant sizes are no session keys: the stored one stays.
  EXPECT_EQ(Helper().GetSize(S::Variant), QSizeF(220, 200));
  // What was loaded is stored: clamped sides are saved as they now stand.
  TSessionValues saved;
  Helper().SaveSession(&saved);
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.CapturedViewHeight")), QStringLiteral("4096"));
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.PaperViewWidth")), QStringLiteral("240"));
}

TEST_F(PresetSelectorHelper, TheSessionEntryHandsSectionWindowsToTheHelper) {
  // The session entry takes shared ownership, so this test makes a helper of its own. Its services
  // are fetched through a callback that captures the fixture, which must outlive the helper.
  auto helper = std::make_shared<TPresetManagerSelectorHelper>([this] { return Services(); });
  TPresetManagerSelectorHelperSession session(helper);
  EXPECT_EQ(session.GetSection(), TSessionSection::Windows);
  EXPECT_TRUE(session.LoadValues({{QStringLiteral("PresetSelector.PaperViewStyle"), QStringLiteral("Icons")},
                                  {QStringLiteral("PresetSelector.PaperViewWidth"), QStringLiteral("640")}}));
  EXPECT_EQ(helper->GetStyle(S::Paper), IconsStyle);
  // Only the width was in the values; the missing height keeps Paper's default of 226.
  EXPECT_EQ(helper->GetSize(S::Paper), QSizeF(640, 226));
  TSessionValues saved;
  EXPECT_TRUE(session.SaveValues(saved));
  EXPECT_EQ(saved.at(QStringLiteral("PresetSelector.PaperViewWidth")), QStringLiteral("640"));
}

TEST_F(PresetSelectorHelper, AsCommandOffersTheKindsActionToTheCustomPalettes) {
  // Each selector is asked once in index order, so the recorded list can be compared as a whole. A
  // kind without an action still adds an entry, None, and the last two kinds share SelectBrush.
  for (size_t i = 0; i < TPresetManagerSelectorHelper::SelectorCount; ++i)
    Helper().AsCommand(S(i));
  EXPECT_EQ(CustomPalettes->Added,
            (std::vector<TCustomPaletteAction>{TCustomPaletteAction::SelectCaptured, TCustomPaletteAction::SelectPaper,
                                               TCustomPaletteAction::SelectImagestamp,
                                               TCustomPaletteAction::SelectGradient, TCustomPaletteAction::None,
                                               TCustomPaletteAction::SelectBrush, TCustomPaletteAction::SelectBrush}));
  Tools->Busy = true;
  Helper().AsCommand(S::Paper);
  // The count is still the seven from the loop: with a tool busy the call adds nothing, not even
  // None.
  EXPECT_EQ(CustomPalettes->Added.size(), 7u);
}

TEST_F(PresetSelectorHelper, AsCommandDoesNothingWithoutCustomPalettes) {
  WithCustomPalettes = false;
  Helper().AsCommand(S::Paper);
  // The fixture still holds the recording object although the helper is not given it, so an empty
  // list shows that nothing reached it.
  EXPECT_TRUE(CustomPalettes->Added.empty());
}

TEST_F(PresetSelectorHelper, EachKindShowsItsOwnMenuOnceMadeAndNoneWhileAToolIsInUse) {
  EXPECT_EQ(Helper().PopupMenu(S::Category), nullptr);
  TPresetManagerBasePopupMenu* paper = Helper().PopupMenu(S::Paper);
  ASSERT_NE(paper, nullptr);
  // The menu is made once and kept: a second request returns the same pointer, which the checks
  // below use again.
  EXPECT_EQ(Helper().PopupMenu(S::Paper), paper);
  EXPECT_NE(Helper().PopupMenu(S::Variant)->Item(QStringLiteral("MenuBrushExport")), nullptr);
  QWidget control;
  // Busy is tested before the menu is ever shown, so an unset popup component proves that the
  // refused call changed nothing on the menu.
  Tools->Busy = true;
  Helper().ShowPopupMenu(&control, S::Paper);
  EXPECT_FALSE(paper->isVisible());
  EXPECT_EQ(paper->PopupComponent(), nullptr);
  Tools->Busy = false;
  Helper().ShowPopupMenu(&control, S::Paper);
  EXPECT_TRUE(paper->isVisible());
  EXPECT_EQ(paper->PopupComponent(), &control);
  paper->close();
  // Category has no menu, so showing it must simply return. No expectation follows; the test
  // passes by getting through this call.
  Helper().ShowPopupMenu(&control, S::Category);
}

} // namespace SelectorHelperTests
