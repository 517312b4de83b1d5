/*
 * Calls the handlers the frame installs on its brush combo box directly, without opening a
 * drop-down, and looks at what they ask for. Picture requests end in a recording preview service
 * registered in the container, so kind, IDs, size and flags can be read back from the last
 * request. Drop-down, menu and double-click handlers end in the preset manager fake, which keeps
 * its calls as strings. Cases the frame cannot serve are recognised by their log lines.
 */
#include "ui/panels/BrushToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.PresetHistory.h"

#include <gtest/gtest.h>

namespace BrushSelectorTests {

// Every request kept; pictures of the size asked in one shade per kind.
class TSelectorPresetPreview : public IPresetPreview {
public:
  // First holds the category for a Brush request and the item's own ID for the other kinds; Second
  // is filled for Brush alone and stays null otherwise.
  struct TRequest {
    QString Kind;
    QUuid First, Second;
    TPreviewSettings Settings;
  };
  TPresetPreviewBitmap GetBrushPreview(const QUuid& category, const QUuid& variant,
                                       const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Brush"), category, variant, settings);
  }
  TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Category"), id, {}, settings);
  }
  TPresetPreviewBitmap GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& settings) override {
    return Answer(QStringLiteral("Variant"), id, {}, settings);
  }
  TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Answer(QStringLiteral("Captured"), id, {}, s);
  }
  TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Answer(QStringLiteral("Paper"), id, {}, s);
  }
  TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Answer(QStringLiteral("Imagestamp"), id, {}, s);
  }
  TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Answer(QStringLiteral("Gradient"), id, {}, s);
  }
  TPresetPreviewBitmap GetCustomShapePreview(const QUuid& id, const TPreviewSettings& s) override {
    return Answer(QStringLiteral("CustomShape"), id, {}, s);
  }

  std::vector<TRequest> Requests;

private:
  // All the overrides end here, so Requests holds the calls of every kind in the order they came.
  TPresetPreviewBitmap Answer(const QString& kind, const QUuid& first, const QUuid& second,
                              const TPreviewSettings& settings) {
    Requests.push_back({kind, first, second, settings});
    // A zero or negative side is raised to 1, so the answer has at least one pixel and its buffer
    // matches its stated size.
    const int32_t width = std::max(1, settings.Size.width()), height = std::max(1, settings.Size.height());
    return {width, height, std::vector<uint32_t>(size_t(width) * size_t(height), 0xFF336699u)};
  }
};

class BrushSelectorPictures : public testing::Test {
protected:
  BrushSelectorPictures() {
    Variant = Services.BrushKit.AddActive(QUuid::createUuid())->GetID();
    Category = Services.Brushes->GetCategoryOfVariant(Variant)->Id();
    Frame = std::make_unique<TBrushToolOptionsFrame>(Services.Container);
    // The frame is told that the session has started before its combo box is used, in the same
    // order as in the other frame fixture.
    Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    Box = Frame->BrushSelector()->ComboBox();
    // Pictures asked for while the frame was being set up are dropped, so the tests see their own
    // requests only.
    Previews->Requests.clear();
  }
  // Needs at least one request since the constructor cleared the list, because back() of an empty
  // vector is undefined.
  const TSelectorPresetPreview::TRequest& Last() const { return Previews->Requests.back(); }

  // Declared before Services, whose callback reads this pointer. Members are built in declaration
  // order and destroyed in reverse, so the frame also goes before the services it was built on.
  std::shared_ptr<TSelectorPresetPreview> Previews = std::make_shared<TSelectorPresetPreview>();
  TPaletteServices Services{[this](TContainer& container) { container.RegisterInstance<IPresetPreview>(Previews); }};
  QUuid Variant, Category;
  std::unique_ptr<TBrushToolOptionsFrame> Frame;
  TOVTBrushComboBox* Box = nullptr;
};


TEST_F(BrushSelectorPictures, TheListsShowCategoryAndVariantPictures) {
  TLogRecorder log;
  TOVTPresetViewItem category(Category), variant(Variant);
  QSize size;
  EXPECT_FALSE(Box->CategoryViewEvents.OnGetItemPreview(category, TOVTPresetViewItemPreviewSource::SmallPreview, size)
                   .isNull());
  // The handler reports the picture's size through its last argument, which was an invalid QSize
  // before the call.
  EXPECT_EQ(size, QSize(22, 22));
  EXPECT_EQ(Last().Kind, QStringLiteral("Category"));
  EXPECT_EQ(Last().First, Category);
  EXPECT_EQ(Last().Settings.Flags, (TPreviewFlags{TPreviewFlag::Icon, TPreviewFlag::Defaults}));
  // A big category picture is not supported: the handler returns a null image and logs it, and the
  // unchanged count shows that the preview service was never asked.
  const size_t asked = Previews->Requests.size();
  EXPECT_TRUE(Box->CategoryViewEvents.OnGetItemPreview(category, TOVTPresetViewItemPreviewSource::BigPreview, size)
                  .isNull());
  EXPECT_EQ(Previews->Requests.size(), asked);
  EXPECT_TRUE(log.Contains(QStringLiteral("{TBrushToolOptionsFrame} Unsupported category preview source")));

  // Cleared so that the 100 by 30 checked below cannot be left over from the category call.
  size = {};
  Box->VariantViewEvents.OnGetItemPreview(variant, TOVTPresetViewItemPreviewSource::BigPreview, size);
  EXPECT_EQ(Last().Kind, QStringLiteral("Variant"));
  EXPECT_EQ(Last().Settings.Size, QSize(100, 30));
  EXPECT_EQ(Last().Settings.Flags, (TPreviewFlags{TPreviewFlag::Stroke, TPreviewFlag::Defaults}));
  EXPECT_EQ(size, QSize(100, 30));
  Box->VariantViewEvents.OnGetItemPreview(variant, TOVTPresetViewItemPreviewSource::SmallPreview, size);
  EXPECT_EQ(Last().Settings.Size, QSize(22, 22));
  // The small variant picture is asked for without the stroke that the wide one has.
  EXPECT_FALSE(Last().Settings.Flags.Contains(TPreviewFlag::Stroke));
}

TEST_F(BrushSelectorPictures, TheBoxAndTheRecentBrushesShowTheCombinedPicture) {
  TLogRecorder log;
  const QImage shown = Box->OnGetPreview(Box, QSizeF(40.5, 20.2));
  // The fractional box size is rounded to the nearest pixel on each side: 40.5 becomes 41 and 20.2
  // becomes 20.
  EXPECT_EQ(shown.size(), QSize(41, 20));
  EXPECT_EQ(Last().Kind, QStringLiteral("Brush"));
  EXPECT_EQ(Last().First, Category);
  EXPECT_EQ(Last().Second, Variant);

  TOVTPresetHistory strip;
  // A history item carries the variant's ID alone, so the frame has to find the category through
  // the library before it can ask for the combined picture.
  TOVTPresetHistoryItem recent(Variant, &strip);
  QSize size;
  Box->HistoryEvents.OnGetItemPreview(recent, size);
  EXPECT_EQ(Last().Kind, QStringLiteral("Brush"));
  EXPECT_EQ(Last().First, Category);
  EXPECT_EQ(size, QSize(22, 22));
  // A variant no category holds any more shows its own tip.
  const QUuid gone = QUuid::createUuid();
  TOVTPresetHistoryItem lost(gone, &strip);
  Box->HistoryEvents.OnGetItemPreview(lost, size);
  EXPECT_EQ(Last().Kind, QStringLiteral("Variant"));
  EXPECT_EQ(Last().First, gone);
  EXPECT_TRUE(log.Contains(QStringLiteral("{TBrushToolOptionsFrame} Cannot find category for variant %1 for its "
                                          "history preview")
                               .arg(gone.toString())));
}

TEST_F(BrushSelectorPictures, TheDropDownsLookSizeMenuAndDoubleClickGoThroughThePresetManager) {
  EXPECT_EQ(Box->DropDownMinSize(), QSize(120, 150));
  const auto menu = Box->VariantButtons;
  EXPECT_TRUE(menu.Visible.Contains(TOVTPresetComboBoxButton::Menu));
  EXPECT_EQ(menu.GetIndex(TOVTPresetComboBoxButton::Menu), 16);
  // The drop-down's view styles and size are set by this handler, so they are checked only after
  // it has run.
  Box->OnShowDropDown(Box);
  EXPECT_EQ(Box->CategoryStyle(), TOVTPresetViewStyle(1));
  EXPECT_EQ(Box->VariantStyle(), TOVTPresetViewStyle(1));
  EXPECT_EQ(Box->DropDownSize(), QSizeF(200, 300));
  Box->OnCloseDropDown(Box);
  // The Up button must leave no call behind. One would push SetSize out of the last three calls
  // compared below.
  Box->VariantViewEvents.OnButtonClick(Box, TOVTPresetComboBoxButton::Up);
  Box->VariantViewEvents.OnButtonClick(Box, TOVTPresetComboBoxButton::Menu);
  Box->OnPreviewDblClick(Box);
  const int category = int(TPresetManagerSelector::Category), variant = int(TPresetManagerSelector::Variant);
  // Only the tail of the list is compared, since setting up and opening the drop-down may have
  // added calls before it. Closing stores the size under the category selector, while the menu and
  // the double click use the variant selector.
  EXPECT_EQ(Services.Selector->Calls.mid(Services.Selector->Calls.size() - 3),
            (QStringList{QStringLiteral("SetSize:%1").arg(category), QStringLiteral("Menu:%1").arg(variant),
                         QStringLiteral("AsCommand:%1").arg(variant)}));
}

} // namespace BrushSelectorTests
