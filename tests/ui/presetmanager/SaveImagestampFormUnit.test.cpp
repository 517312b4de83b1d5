// The capture-image-stamp window over real documents: the split of the selection with its
// warning and results, the preview of the selected part of the layer in every format with the
// element overlay, and the access, which answers only on OK and not at all without a document.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/controls/OVT.FMX.Glyph.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/presetmanager/SaveImagestampFormUnit.Export.h"
#include "view/Velmira.TransparencyGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace SaveImagestampFormTests {

// Blue 10, green 20, red 30, alpha 200.
constexpr TColorRGBA8 LayerColor{10, 20, 30, 200};

// Supplies documents and preferences in memory on top of the engine's own fixture, so the window
// reads real layers and masks.
class SaveImagestampForm : public TEngineTest {
protected:
  // The documents hold engine bitmaps, so they are released before the base class tears down. Left
  // to the member's destructor, they would go only after that.
  void TearDown() override {
    Documents.reset();
    TEngineTest::TearDown();
  }

  // A white document with an RGBA layer of the colour over area and selected; active.
  TDocumentData& Open(int32_t width, int32_t height, const TRect& layerArea, const TRect& selected,
                      TZTKColorMode mode = TZTKColorMode::RGB8) {
    // The background ends up at layer index 0 and the pixel layer on top is the active one; tests
    // that need a layer without alpha switch to index 0.
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, mode, QStringLiteral("New"), 40, false,
                                                QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    data->Layer().NewPixel(QStringLiteral("Layer 1"), int32_t(layerArea.Width()), int32_t(layerArea.Height()),
                           data->ToColorFormat(TZTKColorFormat::RGBA8), LayerColor, 100, TLayerColor::Default(),
                           TZTKBlendMode::Blend, false, 1);
    // The layer is created with a size only, and this places it. The location has the same width
    // and height, so the pixels map one to one.
    data->Layer().Active()->SetLocation(
        {float(layerArea.Left), float(layerArea.Top), float(layerArea.Right), float(layerArea.Bottom)});
    // An empty rectangle leaves the document without a selection mask.
    if (!selected.IsEmpty())
      data->Selection().CreateMask(selected, ZTKChannel16Full);
    // Taken before the move: ownership passes to the recording document, but the object stays
    // where it is, so the reference holds until Documents is reset.
    TDocumentData& result = *data;
    Documents->Add(std::make_shared<TRecordingDocument>(1, std::move(data)));
    return result;
  }

  // The window takes its pixels from the active document when it is made, so layers must be
  // prepared first and a later change calls for a new window.
  std::unique_ptr<TSaveImagestampForm> NewForm() {
    return std::make_unique<TSaveImagestampForm>(nullptr, Documents, Preferences);
  }

  // Reads the picture with outline, grid and dimming drawn in, whereas FetchedAt reads the layer's
  // pixels before any overlay.
  static QRgb ShownAt(TSaveImagestampForm& form, int x, int y) { return form.Preview->Preview().pixel(x, y); }
  static QRgb FetchedAt(TSaveImagestampForm& form, int x, int y) { return form.Preview->Buffer().pixel(x, y); }

  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
};

TEST_F(SaveImagestampForm, OpensOnTheSelectionAsOneElement) {
  Preferences->SetValue(TPreferencesEntry::TransparencyGridColor, TVariantValue("Dark"));
  Preferences->SetValue(TPreferencesEntry::TransparencyGridSize, TVariantValue("Large"));
  // Right and bottom are exclusive: 110 - 10 by 70 - 20 gives the 100 x 50 area expected below.
  Open(200, 100, {0, 0, 200, 100}, {10, 20, 110, 70});
  const auto form = NewForm();
  ASSERT_TRUE(form->HasSource());
  EXPECT_EQ(form->size(), QSize(736, 418));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Capture Imagestamp"));
  EXPECT_EQ(form->PreviewBackground->geometry(), QRect(8, 8, 402, 402));
  EXPECT_EQ(form->Preview->geometry(), QRect(1, 1, 400, 400));
  EXPECT_EQ(form->OKBtn->geometry(), QRect(640, 6, 88, 22));
  EXPECT_EQ(form->CancelBtn->geometry(), QRect(640, 32, 88, 22));
  EXPECT_EQ(form->WarningGlyph->geometry(), QRect(422, 346, 24, 24));

  EXPECT_FALSE(form->MultipleElementsBox->isChecked());
  // The fields are disabled but already hold the split of two by two, total 4, that applies once
  // the box is checked.
  for (TOVTTrackBarEdit* edit : {form->VerticalEdit, form->HorizontalEdit, form->TotalEdit})
    EXPECT_FALSE(edit->isEnabled());
  EXPECT_EQ(form->VerticalEdit->Value(), 2);
  EXPECT_EQ(form->TotalEdit->Value(), 4);
  EXPECT_TRUE(form->WarningGlyph->isHidden());
  EXPECT_TRUE(form->Label5->isHidden());
  EXPECT_EQ(form->SplitArea(), QSize(100, 50));
  EXPECT_EQ(form->SegmentCount(), 1);
  // A size of 0 x 0 stands for no split: the single element is the whole selection.
  EXPECT_EQ(form->SegmentSize(), QSize(0, 0));

  // The dark checkerboard, opaque, in squares one step larger than the preference's.
  const TTransparencyGridColors dark = TransparencyGridColors(TTransparencyGridColor::Dark);
  // The order is crossed: the grid's first colour goes to SquaresColor2 and its second to
  // SquaresColor1.
  EXPECT_EQ(form->Preview->SquaresColor2(), qRgb(dark.First.R, dark.First.G, dark.First.B));
  EXPECT_EQ(form->Preview->SquaresColor1(), qRgb(dark.Second.R, dark.Second.G, dark.Second.B));
  EXPECT_EQ(form->Preview->SquaresSize(), int(TTransparencyGridSize::Large) + 1);

  // The selected part at full size, with only the outline over it.
  ASSERT_EQ(form->Preview->Preview().size(), QSize(100, 50));
  // LayerColor lists blue first while qRgba takes red first, so {10, 20, 30, 200} is expected as
  // (30, 20, 10, 200).
  EXPECT_EQ(FetchedAt(*form, 50, 25), qRgba(30, 20, 10, 200));
  EXPECT_EQ(ShownAt(*form, 50, 25), qRgba(30, 20, 10, 200));
  EXPECT_EQ(ShownAt(*form, 50, 0), ImagestampOverlayColor);
  // Column 99 is the last of 100, so the outline lies inside the picture and not one pixel beyond
  // it.
  EXPECT_EQ(ShownAt(*form, 99, 25), ImagestampOverlayColor);
}

TEST_F(SaveImagestampForm, SplitsTheSelectionAndMarksTheCellsPastTheTotal) {
  Open(200, 100, {0, 0, 200, 100}, {10, 20, 110, 70});
  const auto form = NewForm();
  form->MultipleElementsBox->setChecked(true);
  EXPECT_TRUE(form->TotalEdit->isEnabled());
  // Two columns and two rows: 100 / 2 = 50 and 50 / 2 = 25, with nothing left over and so no
  // warning.
  EXPECT_EQ(form->SegmentSize(), QSize(50, 25));
  EXPECT_TRUE(form->WarningGlyph->isHidden());

  // Columns divide the width: three give 34 and the warning, four 25 and none.
  form->VerticalEdit->SetValue(3);
  EXPECT_EQ(form->TotalEdit->Value(), 6);
  // The size is rounded up: 100 / 3 becomes 34, and three such columns would need 102. Changing
  // the columns also sets the total again, here to 3 x 2 = 6.
  EXPECT_EQ(form->SegmentSize(), QSize(34, 25));
  EXPECT_FALSE(form->WarningGlyph->isHidden());
  EXPECT_FALSE(form->Label5->isHidden());
  form->VerticalEdit->SetValue(4);
  EXPECT_EQ(form->TotalEdit->Value(), 8);
  EXPECT_EQ(form->SegmentSize(), QSize(25, 25));
  EXPECT_TRUE(form->WarningGlyph->isHidden());
  // With cells of 25 x 25 the first inner lines fall on column 25 and row 25.
  EXPECT_EQ(ShownAt(*form, 25, 10), ImagestampOverlayColor);
  EXPECT_EQ(ShownAt(*form, 10, 25), ImagestampOverlayColor);

  // Three of the eight cells: the fourth of the first row and the whole second row dimmed.
  form->TotalEdit->SetValue(3);
  // A new total changes only how many cells count; the columns stay as they were.
  EXPECT_EQ(form->VerticalEdit->Value(), 4);
  EXPECT_EQ(form->SegmentCount(), 3);
  // Cells fill row by row. Column 60 lies in the third cell, 50 to 74, and keeps its colour;
  // column 85 lies in the fourth, 75 to 99, and turns black with its alpha of 200 kept.
  EXPECT_EQ(ShownAt(*form, 60, 10), qRgba(30, 20, 10, 200));
  EXPECT_EQ(ShownAt(*form, 85, 10), qRgba(0, 0, 0, 200));
  EXPECT_EQ(ShownAt(*form, 10, 35), qRgba(0, 0, 0, 200));
  // Above columns x rows nothing is dimmed, and the count is the total as set.
  form->TotalEdit->SetValue(400);
  EXPECT_EQ(form->SegmentCount(), 400);
  EXPECT_EQ(ShownAt(*form, 85, 10), qRgba(30, 20, 10, 200));

  form->VerticalEdit->SetValue(1);
  form->HorizontalEdit->SetValue(1);
  // The total of 400 does not survive: changing columns and rows recomputes it to 1. One cell then
  // counts as no split, even with the box checked.
  EXPECT_EQ(form->SegmentCount(), 1);
  EXPECT_EQ(form->SegmentSize(), QSize(0, 0));
  form->MultipleElementsBox->setChecked(false);
  EXPECT_FALSE(form->VerticalEdit->isEnabled());
  EXPECT_EQ(form->SegmentCount(), 1);
}

TEST_F(SaveImagestampForm, ShowsThePartOfTheLayerUnderTheSelection) {
  // A layer of 50 x 40 at (20, 10): the selection covers its columns 0 to 49 and rows 10 to 39.
  TDocumentData& data = Open(200, 100, {20, 10, 70, 50}, {10, 20, 110, 70});
  // Coordinates here are the layer's own: its pixel (0, 10) is (20, 20) in the document, the first
  // one under the selection.
  TZTKBitmapHelper(data.Layer().Active()->Pixel()).FillRect(0, 10, 1, 11, TColorRGBA8{1, 2, 3, 255});
  const auto form = NewForm();
  // The overlap runs from 20 to 70 across and 20 to 50 down, hence 50 x 30.
  ASSERT_EQ(form->Preview->Buffer().size(), QSize(50, 30));
  EXPECT_EQ(FetchedAt(*form, 0, 0), qRgba(3, 2, 1, 255));
  // The neighbour still has the layer colour, so an offset wrong by a single pixel would show up.
  EXPECT_EQ(FetchedAt(*form, 1, 0), qRgba(30, 20, 10, 200));
  // The split still divides what the capture takes: the whole selection.
  EXPECT_EQ(form->SplitArea(), QSize(100, 50));
}

TEST_F(SaveImagestampForm, ReadsRowsOfEveryFormatAs32BitPixels) {
  {
    TDocumentData& data = Open(40, 30, {0, 0, 40, 30}, {0, 0, 40, 30}, TZTKColorMode::RGB16);
    // Full scale for 16-bit channels is 32768, and values are rounded: 16384 x 255 / 32768 = 127.5
    // gives 128, while 64 gives 0.498 and so 0. The order is again blue, green, red, alpha.
    TZTKBitmapHelper(data.Layer().Active()->Pixel()).Clear(TColorRGBA16{16384, 64, 32768, 16384});
    const auto form = NewForm();
    EXPECT_EQ(FetchedAt(*form, 5, 5), qRgba(255, 0, 128, 128)) << "RGBA16";
    data.Layer().SetActiveIndex(0);
    // The background has no alpha channel, so the fetched pixels must come out opaque.
    TZTKBitmapHelper(data.Layer().Active()->Pixel()).Clear(TColorRGB16{32768, 16384, 0});
    EXPECT_EQ(FetchedAt(*NewForm(), 5, 5), qRgba(0, 128, 255, 255)) << "RGB16";
  }
  TDocumentData& data = Open(40, 30, {0, 0, 40, 30}, {0, 0, 40, 30});
  data.Layer().SetActiveIndex(0);
  TZTKBitmapHelper(data.Layer().Active()->Pixel()).Clear(TColorRGB8{1, 2, 3});
  EXPECT_EQ(FetchedAt(*NewForm(), 5, 5), qRgba(3, 2, 1, 255)) << "RGB8";
}

TEST_F(SaveImagestampForm, TheAccessAnswersOnlyOnOkAndNotWithoutADocument) {
  int shown = 0;
  // The callback takes the place of the user: it makes the same edits each time, accepts on the
  // first run and rejects on the second.
  TSaveImagestampFormAccess access(nullptr, Documents, Preferences, [&](TSaveImagestampForm& form) {
    ++shown;
    // The incoming name is shown as given, spaces included; trimming happens only to the accepted
    // result.
    EXPECT_EQ(form.NameEdit->text(), QStringLiteral("  New imagestamp "));
    form.NameEdit->setText(QStringLiteral("  Leaves\t"));
    form.MultipleElementsBox->setChecked(true);
    form.VerticalEdit->SetValue(3);
    return shown == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
  });
  QString name = QStringLiteral("  New imagestamp ");
  // These values could not come from the split below, so a write that should not happen would be
  // noticed.
  QSize size(7, 7);
  int32_t count = 9;
  // No active document: nothing to show.
  EXPECT_FALSE(access.Show(name, size, count));
  EXPECT_EQ(shown, 0);

  Open(200, 100, {0, 0, 200, 100}, {10, 20, 110, 70});
  const QString incoming = name;
  ASSERT_TRUE(access.Show(name, size, count));
  EXPECT_EQ(name, QStringLiteral("Leaves"));
  // Three columns by the default two rows: 34 x 25 each, six in all.
  EXPECT_EQ(size, QSize(34, 25));
  EXPECT_EQ(count, 6);

  name = incoming;
  // The count is left at 6 from the accepted run, so all three values must come through the
  // rejected one unchanged, despite the edits made in the window.
  size = QSize(7, 7);
  EXPECT_FALSE(access.Show(name, size, count));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(name, incoming);
  EXPECT_EQ(size, QSize(7, 7));
  EXPECT_EQ(count, 6);
}

}  // namespace SaveImagestampFormTests
