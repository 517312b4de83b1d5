/*
 * Draws each drop-down row as a font name with an optional sample in that font, and widens the
 * opened popup to make room for the samples. The delegate reads the preview settings from its
 * combo box at each paint, while the popup's width is worked out once per opening.
 */
#include "ui/controls/OVT.FMX.FontComboBox.h"

#include "ui/controls/OVT.FMX.ItemPaint.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int TextMargin = 3;
constexpr int PreviewInset = 8;

// The name at the left and, when previews show, the sample in that font at the far right.
class TOVTFontItemDelegate : public QStyledItemDelegate {
public:
  // The combo box is also the parent, so the delegate does not outlive the object it points to.
  explicit TOVTFontItemDelegate(TOVTFontComboBox* combo) : QStyledItemDelegate(combo), FCombo(combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    GuardFrameworkCall("TOVTFontComboBox", [&] {
      QStyleOptionViewItem plain = option;
      const QString name = index.data(Qt::DisplayRole).toString();
      plain.text.clear();
      QStyledItemDelegate::paint(painter, plain, index);
      const QRect box = option.rect.adjusted(TextMargin, 1, -TextMargin, -1);
      // The pen and font set below must not carry over into the next row, so the painter's state
      // is saved and restored.
      painter->save();
      painter->setPen(ItemTextColor());
      painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
      if (FCombo->ShowPreview()) {
        QFont font = option.font;
        font.setFamily(name);
        painter->setFont(font);
        // A preview width of 100 leaves 92 pixels for the sample; widths below the inset give an
        // empty rectangle, not a negative one.
        const int width = std::max(FCombo->PreviewWidth() - PreviewInset, 0);
        painter->drawText(QRect(box.right() - width, box.top(), width, box.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCombo->PreviewText());
      }
      painter->restore();
    });
  }

private:
  TOVTFontComboBox* FCombo;
};

} // namespace

int FontComboDropDownWidth(int inherited, bool showPreview, int dropDownWidth, int previewWidth, int scrollBarWidth) {
  if (!showPreview) {
    return inherited;
  }
  // An inherited width of 150 with no drop-down width set, a preview of 100 and a 16-pixel scroll
  // bar give 266.
  return (dropDownWidth > 0 ? dropDownWidth : inherited) + previewWidth + scrollBarWidth;
}

TOVTFontComboBox::TOVTFontComboBox(QWidget* parent) : TOVTStyled(parent) {
  setItemDelegate(new TOVTFontItemDelegate(this));
}

void TOVTFontComboBox::showPopup() {
  // Must come first: the popup's width and the scroll bar's visibility are read from the list once
  // it is open.
  QComboBox::showPopup();
  QWidget* popup = view()->window();
  // When the list has no window of its own, resizing here would resize the window that holds the
  // combo box.
  if (popup == this->window() || !FShowPreview) {
    return;
  }
  const QScrollBar* scrollBar = view()->verticalScrollBar();
  const int scrollBarWidth = scrollBar != nullptr && scrollBar->isVisible() ? scrollBar->width() : 0;
  popup->resize(FontComboDropDownWidth(popup->width(), FShowPreview, FDropDownWidth, FPreviewWidth, scrollBarWidth),
                popup->height());
}
