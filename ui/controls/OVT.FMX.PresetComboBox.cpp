#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.PopupMenuButton.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ColumnWidth = 19;
constexpr int ColumnItemHeight = 22;
constexpr int ColumnSpacing = 4;
constexpr int PopupPadding = 5;
constexpr int ViewMargin = 10;
constexpr int ArrowSize = 8;

} // namespace

TOVTPresetButtonColumn::TOVTPresetButtonColumn(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(ColumnSpacing);
  FButtons = {new TOVTPopupMenuButton(this), new TOVTTransparentSpeedButton(this),
              new TOVTTransparentSpeedButton(this)};
  for (size_t i = 0; i < FButtons.size(); ++i) {
    QToolButton* button = FButtons[i];
    button->setFixedSize(ColumnWidth, ColumnItemHeight);
    button->hide();
    layout->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this, i] {
      if (OnClick) {
        OnClick(TOVTPresetComboBoxButton(i));
      }
    });
  }
  layout->addStretch();
  setFixedWidth(ColumnWidth);
}

void TOVTPresetButtonColumn::Update(const TOVTPresetComboBoxButtonInfo& info, bool hideMenu) {
  bool any = false;
  for (size_t i = 0; i < FButtons.size(); ++i) {
    const auto which = TOVTPresetComboBoxButton(i);
    const bool visible = info.Visible.Contains(which) && !(hideMenu && which == TOVTPresetComboBoxButton::Menu);
    FButtons[i]->setIcon(info.Images != nullptr ? info.Images->Icon(info.GetIndex(which)) : QIcon());
    FButtons[i]->setVisible(visible);
    any = any || visible;
  }
  setVisible(any);
}

TOVTCustomPresetComboBox::TOVTCustomPresetComboBox(QWidget* parent)
    : TOVTStyled(parent), FPopup(new TOVTPopup(this)), FArrow(new TOVTDefaultPath(this)) {
  setFocusPolicy(Qt::StrongFocus);
  resize(60, 22);
  // A press on the control while the drop-down is open only closes it.
  FPopup->setAttribute(Qt::WA_NoMouseReplay);
  FPopup->resize(240, 160);
  FPopup->setContentsMargins(PopupPadding, PopupPadding, PopupPadding, PopupPadding);
  FPopup->installEventFilter(this);
  FArrow->SetSource(TOVTPathSource::DropDown);
  FArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TOVTCustomPresetComboBox::~TOVTCustomPresetComboBox() { FPopup->removeEventFilter(this); }

bool TOVTCustomPresetComboBox::DropDownOpen() const { return FPopup->isVisible(); }

QSizeF TOVTCustomPresetComboBox::DropDownSize() const { return FPopup->size(); }

void TOVTCustomPresetComboBox::SetDropDownSize(const QSizeF& value) {
  const QSize minimum = DropDownMinSize();
  FPopup->resize(std::max(minimum.width(), RoundToInt32(value.width())),
                 std::max(minimum.height(), RoundToInt32(value.height())));
}

QSize TOVTCustomPresetComboBox::DropDownMinSize() const { return FPopup->MinSize(); }

void TOVTCustomPresetComboBox::SetDropDownMinSize(const QSize& value) { FPopup->SetMinSize(value); }

void TOVTCustomPresetComboBox::SetButtonWidth(double value) {
  if (value == FButtonWidth) {
    return;
  }
  FButtonWidth = value;
  resizeEvent(nullptr);
  update();
}

QRect TOVTCustomPresetComboBox::PreviewRect() const {
  return rect().adjusted(2, 2, -(RoundToInt32(FButtonWidth) + 1), -2);
}

void TOVTCustomPresetComboBox::DropDown(TOVTPlacement placement) {
  if (DropDownOpen()) {
    FPopup->close();
    return;
  }
  InitDropDownSize();
  FPopup->Popup(placement == TOVTPlacement::Absolute ? QCursor::pos() : mapToGlobal(QPoint(0, height())));
  DoPopup();
}

void TOVTCustomPresetComboBox::SetPreviewImage(const QImage& image) {
  FPreviewImage = image;
  update();
}

void TOVTCustomPresetComboBox::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(1)));
    painter.setBrush(QColor::fromRgba(ThemeColor(0)));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (!FPreviewImage.isNull()) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(PreviewRect(), FPreviewImage);
    }
  });
}

void TOVTCustomPresetComboBox::resizeEvent(QResizeEvent*) {
  const int button = RoundToInt32(FButtonWidth);
  FArrow->setGeometry(width() - button + (button - ArrowSize) / 2, (height() - ArrowSize) / 2, ArrowSize, ArrowSize);
}

bool TOVTCustomPresetComboBox::PreviewTakesClicks(const QPointF& at) const {
  return (OnPreviewClick || OnPreviewDblClick) && PreviewRect().contains(at.toPoint());
}

void TOVTCustomPresetComboBox::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) {
    return;
  }
  FPreviewPressed = PreviewTakesClicks(event->position());
  if (!FPreviewPressed) {
    // An owner's exception must not leave the event handler.
    GuardFrameworkCall(metaObject()->className(), [this] { DropDown(FPlacement); });
  }
}

void TOVTCustomPresetComboBox::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (FPreviewPressed && event->button() == Qt::LeftButton && PreviewTakesClicks(event->position())) {
    FireNotify(OnPreviewClick, this);
  }
  FPreviewPressed = false;
}

void TOVTCustomPresetComboBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && PreviewTakesClicks(event->position())) {
    FireNotify(OnPreviewDblClick, this);
    return;
  }
  mousePressEvent(event);
}

bool TOVTCustomPresetComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FPopup && event->type() == QEvent::Hide) {
    GuardFrameworkCall(metaObject()->className(), [this] { DoClosePopup(); });
  }
  return TOVTStyled::eventFilter(watched, event);
}

TOVTPresetComboBox::TOVTPresetComboBox(QWidget* parent)
    : TOVTCustomPresetComboBox(parent), FPresetView(new TOVTPresetView(Popup())),
      FButtonColumn(new TOVTPresetButtonColumn(Popup())), FContentLayout(new QVBoxLayout(Popup())) {
  FContentLayout->setContentsMargins(ViewMargin, ViewMargin, ViewMargin, ViewMargin);
  auto* row = new QHBoxLayout;
  row->setSpacing(ViewMargin - 2);
  row->addWidget(FPresetView, 1);
  row->addWidget(FButtonColumn);
  FContentLayout->addLayout(row, 1);
  FButtonColumn->hide();
  FPresetView->OnChange = [this](QWidget*) { PresetViewChanged(); };
  FButtonColumn->OnClick = [this](TOVTPresetComboBoxButton button) {
    if (OnButtonClick) {
      OnButtonClick(this, button);
    }
  };
  SetDropDownMinSize(QSize(180, 120));
  Popup()->SetSizeGrip(true);
}

TOVTPresetViewStyle TOVTPresetComboBox::Style() const { return FPresetView->Style(); }

void TOVTPresetComboBox::SetStyle(TOVTPresetViewStyle value) { FPresetView->SetStyle(value); }

void TOVTPresetComboBox::InitDropDownSize() { Popup()->resize(220, 200); }

void TOVTPresetComboBox::DoPopup() {
  FPresetView->OnGetItemsCount = OnGetItemsCount;
  FPresetView->OnCreateItem = OnCreateItem;
  FPresetView->OnUpdateItem = OnUpdateItem;
  FPresetView->OnGetItemPreview = OnGetItemPreview;
  FPresetView->BuildItems();
  FPresetView->SelectItem(FSelected);
  FPresetView->ScrollToSelectedItem();
  FButtonColumn->Update(FButtonInfo);
  FireNotify(OnShowDropDown, this);
}

void TOVTPresetComboBox::DoClosePopup() {
  FireNotify(OnCloseDropDown, this);
  FPresetView->ClearItems();
}

void TOVTPresetComboBox::PresetViewChanged() {
  const TGUID id = FPresetView->GetSelectedID();
  if (SamePresetID(id, FSelected)) {
    return;
  }
  FSelected = id;
  UpdatePreview();
  FireNotify(OnChanged, this);
}

void TOVTPresetComboBox::SetSelected(const TGUID& value) {
  if (SamePresetID(value, FSelected)) {
    return;
  }
  FSelected = value;
  FPresetView->SelectItem(value);
  UpdatePreview();
  FireNotify(OnChanged, this);
}

void TOVTPresetComboBox::UpdatePreview() {
  if (!OnGetPreview) {
    return;
  }
  GuardFrameworkCall(metaObject()->className(), [this] {
    const QImage image = OnGetPreview(this, PreviewRect().size());
    if (!image.isNull()) {
      SetPreviewImage(image);
    }
  });
}

void TOVTPresetComboBox::applyStyle() { UpdatePreview(); }
