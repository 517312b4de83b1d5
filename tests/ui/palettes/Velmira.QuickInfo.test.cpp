/*
 * Checks the quick info box at three levels: the functions that turn a preference into a position
 * and a position into a rectangle, TQuickInfo's showing and hiding against a frame that records,
 * and the real frame in its popup. The order of the recorded calls is the main evidence in the
 * middle level, where positions appear as numbers. No test waits for a timer; they read its
 * interval or emit its signal. The widget tests need a QApplication to exist before they run.
 */
#include "ui/palettes/Velmira.QuickInfo.h"

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/palettes/QuickInfoFrameUnit.Access.h"
#include "ui/palettes/QuickInfoFrameUnit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace QuickInfoTests {

using P = TQuickInfoPosition;
using S = TQuickInfoStyle;

// Records the box's calls as text.
class TRecordingFrame : public IQuickInfoFrame {
public:
  void Show(TQuickInfoPosition position, const QString& value) override {
    // The value is filled in last, so a percent sign in it, as in "200%", cannot be taken for a
    // place marker.
    Calls.push_back(QStringLiteral("Show %1 %2").arg(int(position)).arg(value));
  }
  void Update(const QString& value) override { Calls.push_back(QStringLiteral("Update ") + value); }
  void Hide() override {
    // Recorded before the throw, so a failed attempt to hide is visible in Calls too.
    Calls.push_back(QStringLiteral("Hide"));
    if (FailHide)
      throw EVelmiraError(QStringLiteral("The box could not be closed."));
  }
  std::vector<QString> Calls;
  bool FailHide = false;
};

class QuickInfo : public testing::Test {
protected:
  // Every fixture test starts with the top right corner, which is why shown boxes are recorded at
  // 1 (view) or 5 (pointer).
  QuickInfo() { Location(QStringLiteral("TopRight")); }
  void Location(const QString& text) { Preferences->SetValue(TPreferencesEntry::QuickInfo, text); }

  std::shared_ptr<TRecordingFrame> Frame = std::make_shared<TRecordingFrame>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  // Declared after Frame and Preferences because it is constructed from them.
  TQuickInfo Info{Frame, Preferences};
};

TEST(QuickInfoLocation, ThePreferenceNamesTheCornerAndTheStyleTheDocumentOrThePointer) {
  // An empty optional means that no box is to be shown. The lower-case row shows that case does
  // not matter, and "Middle" that an unknown word counts as switched off.
  const struct {
    const char* Text;
    std::optional<P> AutoHide, StayOnTop;
  } cases[] = {
      {"TopLeft", P::DocumentTopLeft, P::MouseTopLeft},
      {"TopRight", P::DocumentTopRight, P::MouseTopRight},
      {"BottomLeft", P::DocumentBottomLeft, P::MouseBottomLeft},
      {"BottomRight", P::DocumentBottomRight, P::MouseBottomRight},
      {"bottomright", P::DocumentBottomRight, P::MouseBottomRight},
      {"None", std::nullopt, std::nullopt},
      {"Middle", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TQuickInfoLocation location = QuickInfoLocationOf(QString::fromLatin1(c.Text));
    EXPECT_EQ(QuickInfoPositionOf(location, S::AutoHide), c.AutoHide);
    EXPECT_EQ(QuickInfoPositionOf(location, S::StayOnTop), c.StayOnTop);
  }
}

TEST_F(QuickInfo, SwitchedOffItShowsNothing) {
  for (const char* text : {"None", "Somewhere"}) {
    // Info already exists here, so the test also shows that the preference is read at each Show
    // and not once at construction.
    Location(QString::fromLatin1(text));
    EXPECT_FALSE(Info.Show(S::AutoHide, QuickInfoStaticContent(QStringLiteral("200%"))));
    EXPECT_FALSE(Info.IsShown());
  }
  EXPECT_TRUE(Frame->Calls.empty());
  // Hide reports whether there was a box to take away.
  EXPECT_FALSE(Info.Hide());
}

TEST_F(QuickInfo, ANoticeStandsInTheViewsCornerAndGoesAfter750Ms) {
  ASSERT_TRUE(Info.Show(S::AutoHide, QuickInfoStaticContent(QStringLiteral("200%"))));
  EXPECT_TRUE(Info.IsShown());
  EXPECT_TRUE(Info.AutoHideTimer().isActive());
  EXPECT_EQ(Info.AutoHideTimer().interval(), 750);
  // A notice keeps its text.
  EXPECT_FALSE(Info.Update());
  // The signal is private to QTimer and takes a tag argument, which the braces supply. Emitting it
  // stands in for the 750 ms.
  emit Info.AutoHideTimer().timeout({});
  EXPECT_FALSE(Info.IsShown());
  EXPECT_FALSE(Info.AutoHideTimer().isActive());
  EXPECT_EQ(Frame->Calls, (std::vector<QString>{QStringLiteral("Show 1 200%"), QStringLiteral("Hide")}));
}

TEST_F(QuickInfo, ARunningValueFollowsItsContentUntilHidden) {
  int size = 40;
  // The content captures size by reference and is called again by Update, which is how 40 becomes
  // 60. Info outlives this local, so the content must be replaced or hidden before the test ends.
  ASSERT_TRUE(Info.Show(S::StayOnTop, [&size] { return QString::number(size); }));
  EXPECT_FALSE(Info.AutoHideTimer().isActive());
  size = 60;
  EXPECT_TRUE(Info.Update());
  // Another Show replaces the box: the first goes first.
  ASSERT_TRUE(Info.Show(S::AutoHide, QuickInfoStaticContent(QStringLiteral("Pen"))));
  EXPECT_TRUE(Info.Hide());
  EXPECT_FALSE(Info.Hide());
  // The first Hide comes from the second Show, the last from the explicit call; the Hide that
  // returned false leaves no entry.
  EXPECT_EQ(Frame->Calls, (std::vector<QString>{QStringLiteral("Show 5 40"), QStringLiteral("Update 60"),
                                                QStringLiteral("Hide"), QStringLiteral("Show 1 Pen"),
                                                QStringLiteral("Hide")}));
}

TEST_F(QuickInfo, AFailingBoxStillLeavesNothingShown) {
  ASSERT_TRUE(Info.Show(S::StayOnTop, QuickInfoStaticContent(QStringLiteral("1"))));
  Frame->FailHide = true;
  // The error reaches the caller, yet the box counts as gone, so a later Update does not touch a
  // frame that failed.
  EXPECT_THROW(Info.Hide(), EVelmiraError);
  EXPECT_FALSE(Info.IsShown());
  EXPECT_FALSE(Info.Update());
}

// A view at (100, 50) on the screen, 400 x 300: the far corner is clamped to its viewport.
class TViewDocument : public IDocument {
public:
  int32_t ID() const override { return 1; }
  TDocumentData* Data() const override { return nullptr; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption) override {
    // Clamping gives 100 to 499 across and 50 to 349 down, so asking for a point far beyond the
    // view, such as (10000, 10000), yields its last pixel (499, 349).
    return {100 + std::clamp(point.X, 0, 399), 50 + std::clamp(point.Y, 0, 299)};
  }
};

// No document, or the one above, active.
class TOneViewDocuments : public IDocuments {
public:
  // The identifier is ignored; whatever is asked for, the answer is Active, null at first.
  std::shared_ptr<IDocument> Get(int32_t) override { return Active; }
  std::shared_ptr<IDocument> GetActive() override { return Active; }
  std::vector<std::shared_ptr<IDocument>> GetAll() override { return {}; }
  void Update(int32_t) override {}
  std::shared_ptr<IDocument> Active;
};

TEST(QuickInfoBoxRect, SixUnitsInsideTheViewsCornerOrFifteenFromThePointer) {
  TOneViewDocuments documents;
  const QSize box(40, 20);
  const QPoint mouse(500, 400);
  // With no active document a view corner has no place, and the result is an empty rectangle at
  // the origin.
  EXPECT_EQ(QuickInfoBoxRect(P::DocumentTopRight, box, &documents, mouse), QRect(0, 0, 0, 0));
  documents.Active = std::make_shared<TViewDocument>();
  // At the right edge the box's 40 and the 6 units of margin come off 499, giving 453. Left of the
  // pointer it is 500 - 40 - 15 = 445, right of it 515.
  const struct {
    P Position;
    QPoint TopLeft;
  } cases[] = {
      {P::DocumentTopLeft, {106, 56}},          {P::DocumentTopRight, {499 - 46, 56}},
      {P::DocumentBottomLeft, {106, 349 - 26}}, {P::DocumentBottomRight, {499 - 46, 349 - 26}},
      {P::MouseTopLeft, {500 - 55, 400 - 35}},  {P::MouseTopRight, {515, 400 - 35}},
      {P::MouseBottomLeft, {500 - 55, 415}},    {P::MouseBottomRight, {515, 415}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Position));
    EXPECT_EQ(QuickInfoBoxRect(c.Position, box, &documents, mouse), QRect(c.TopLeft, box));
  }
}

TEST(QuickInfoFrame, TheBoxIsItsUnwrappedTextPlusTwelveEachWay) {
  TQuickInfoFrame frame;
  const QLabel styled;
  // A font set in pixels reports a point size of -1, so the pixel size is used instead; below, the
  // font is scaled in the same unit. A size of 12 gives 9.96, rounded to 10.
  const double size = styled.font().pointSizeF() > 0 ? styled.font().pointSizeF() : styled.font().pixelSize();
  EXPECT_EQ(frame.FontSize(), qRound(size * 0.83));
  const QString text = QStringLiteral("Width: 1200 px\nHeight: 900 px");
  frame.SetSize(text);
  QFont font = styled.font();
  if (font.pointSizeF() > 0)
    font.setPointSize(frame.FontSize());
  else
    font.setPixelSize(frame.FontSize());
  // This overload breaks the text at the newline, where the one that takes only a string would
  // measure a single line.
  const QRect extent =
      QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
  EXPECT_EQ(frame.size(), extent.size() + QSize(12, 12));
  EXPECT_GE(frame.height(), 2 * QFontMetrics(font).lineSpacing());
}

TEST(QuickInfoFrameAccess, ABoxBesideThePointerFollowsItUntilHidden) {
  // The documents have no active one, which a box beside the pointer does not need.
  TQuickInfoFrameAccess access(std::make_shared<TOneViewDocuments>());
  access.Show(P::MouseTopRight, QStringLiteral("60"));
  ASSERT_NE(access.Frame(), nullptr);
  EXPECT_TRUE(access.Popup().isVisible());
  EXPECT_TRUE(access.PositionTimer().isActive());
  EXPECT_EQ(access.PositionTimer().interval(), 15);
  EXPECT_EQ(access.Popup().size(), access.Frame()->size());
  // The popup sits close to the pointer while the user works, so it must neither catch mouse
  // events nor take the focus.
  EXPECT_TRUE(access.Popup().testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(access.Popup().testAttribute(Qt::WA_ShowWithoutActivating));
  access.Hide();
  EXPECT_EQ(access.Frame(), nullptr);
  EXPECT_FALSE(access.Popup().isVisible());
  EXPECT_FALSE(access.PositionTimer().isActive());
  // A corner of the view does not follow the pointer; without a document it has no place.
  access.Show(P::DocumentTopRight, QStringLiteral("200%"));
  EXPECT_FALSE(access.PositionTimer().isActive());
  // The origin comes from the empty rectangle given when no document is active.
  EXPECT_EQ(access.Popup().pos(), QPoint(0, 0));
}

} // namespace QuickInfoTests
