/*
 * Feeds a preset combo box from a string list and an image list through callbacks set in the
 * constructor. A line's index is converted to a preset ID and back, so selection, text and glyph
 * all meet at that index. Opening the drop-down sizes it to the current number of lines.
 */
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Popup.h"

#include <climits>

namespace {

constexpr int LineHeight = 31;
constexpr int ExtraHeight = 23;

} // namespace

int ExpressionDropDownHeight(int lines, double scale) {
  // Three lines at scale 1.0 give 93 + 23 + 0 = 116. The sum is 64-bit, so a huge line count is
  // capped at INT_MAX instead of overflowing; a negative count is taken as 0.
  const int64_t height = int64_t{std::max(lines, 0)} * LineHeight + ExtraHeight + RoundToInt32(scale - 0.75);
  return static_cast<int>(std::min<int64_t>(height, INT_MAX));
}

TOVTExpressionComboBox::TOVTExpressionComboBox(QWidget* parent) : TOVTPresetComboBox(parent) {
  OnGetItemsCount = [this] { return static_cast<int>(FItems.size()); };
  OnCreateItem = [](int index, TGUID& id) { id = PresetIDFromIndex(index); };
  // QStringList::value gives an empty string for an index outside the list, so an ID left from a
  // longer list does no harm here.
  OnUpdateItem = [this](TOVTPresetViewItem& item) { item.Text = FItems.value(PresetIDToIndex(item.ID())); };
  OnGetItemPreview = [this](TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source, QSize& size) {
    return ItemPreview(item, source, size);
  };
  OnGetPreview = [this](QWidget*, QSizeF size) { return ClosedPreview(size); };
  Popup()->SetSizeGrip(false);
}

int TOVTExpressionComboBox::ItemIndex() const { return PresetIDToIndex(Selected()); }

void TOVTExpressionComboBox::SetItemIndex(int value) {
  if (value >= 0 && value < FItems.size()) {
    SetSelected(PresetIDFromIndex(value));
  }
}

void TOVTExpressionComboBox::SetPreviewSize(int value) {
  if (value == FPreviewSize) {
    return;
  }
  FPreviewSize = value;
  UpdatePreview();
}

QImage TOVTExpressionComboBox::ItemPreview(const TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source,
                                           QSize& size) const {
  if (source == TOVTPresetViewItemPreviewSource::BigPreview || Images == nullptr) {
    return {};
  }
  // The glyph is requested in device pixels while the reported size stays in logical ones: at a
  // ratio of 1.5, an 18-unit preview asks for a 27-pixel image.
  const int edge = RoundToInt32(FPreviewSize * devicePixelRatioF());
  size = QSize(FPreviewSize, FPreviewSize);
  return Images->Bitmap(PresetIDToIndex(item.ID()), QSize(edge, edge));
}

QImage TOVTExpressionComboBox::ClosedPreview(QSizeF size) const {
  if (Images == nullptr) {
    return {};
  }
  const double scale = devicePixelRatioF();
  const QSize pixels(RoundToInt32(size.width() * scale), RoundToInt32(size.height() * scale));
  const int index = ItemIndex();
  // Only the upper bound needs a test against the lines, because they can be replaced by a shorter
  // list without the selection changing.
  QImage image = index < FItems.size() ? Images->Bitmap(index, pixels) : QImage();
  if (image.isNull() && !pixels.isEmpty()) {
    // A selection beyond the lines or the glyphs (the lines were replaced) shows nothing,
    // rather than keeping the glyph of a line that is gone.
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  }
  return image;
}

void TOVTExpressionComboBox::DoPopup() {
  TOVTPresetComboBox::DoPopup();
  // Computed at each opening, after the inherited work, so replaced lines or a new screen scale
  // take effect. The same size serves as minimum and as actual size.
  const QSize size(ItemWidth, ExpressionDropDownHeight(static_cast<int>(FItems.size()), devicePixelRatioF()));
  SetDropDownMinSize(size);
  SetDropDownSize(size);
}

void TOVTExpressionComboBox::applyStyle() {
  TOVTPresetComboBox::applyStyle();
  // Switched off again after the inherited styling, so that the grip stays off whatever that step
  // sets.
  Popup()->SetSizeGrip(false);
}
