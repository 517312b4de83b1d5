#pragma once
// The compact preset selector: closed, a preview of the selected preset and a drop-down button;
// open, a resizable pop-up with a preset view and a column of up to three buttons (Menu, Up,
// Down) through which the owner offers its preset commands. The control keeps only the
// selected identifier; the owner answers everything else through events.

#include "ui/controls/OVT.FMX.ImageList.h"
#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.PresetView.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QWidget>

#include <array>
#include <memory>

class QBoxLayout;
class QToolButton;
class TOVTDefaultPath;
class TOVTPopup;

enum class TOVTPresetComboBoxButton : uint8_t { Menu = 0, Up = 1, Down = 2 };
using TOVTPresetComboBoxButtons = TZTKEnumSet<TOVTPresetComboBoxButton>;
// Where the drop-down opens: below the control, or at the mouse pointer.
enum class TOVTPlacement : uint8_t { Bottom, Absolute };

// The settings of a button column; a plain value, copied when assigned.
struct TOVTPresetComboBoxButtonInfo {
  TOVTPresetComboBoxButtons Visible;
  std::shared_ptr<const TOVTImageList> Images;
  std::array<int, 3> Index{-1, -1, -1};

  int GetIndex(TOVTPresetComboBoxButton button) const { return Index[size_t(button) % 3]; }
  void SetIndex(TOVTPresetComboBoxButton button, int value) { Index[size_t(button) % 3] = value; }
};

// The Menu, Up and Down buttons of a drop-down, one above the other, 19 wide.
class TOVTPresetButtonColumn : public QWidget {
  Q_OBJECT

public:
  explicit TOVTPresetButtonColumn(QWidget* parent = nullptr);

  QToolButton* Button(TOVTPresetComboBoxButton button) const { return FButtons[size_t(button) % 3]; }
  // Shows the buttons of info with their glyphs; hideMenu keeps the Menu button hidden. The
  // column itself shows when any of its buttons does.
  void Update(const TOVTPresetComboBoxButtonInfo& info, bool hideMenu = false);

  std::function<void(TOVTPresetComboBoxButton button)> OnClick;

private:
  std::array<QToolButton*, 3> FButtons;
};

class TOVTCustomPresetComboBox : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTCustomPresetComboBox(QWidget* parent = nullptr);
  ~TOVTCustomPresetComboBox() override;

  TOVTPopup* Popup() const { return FPopup; }
  bool DropDownOpen() const;
  QSizeF DropDownSize() const;
  // At least DropDownMinSize in each direction.
  virtual void SetDropDownSize(const QSizeF& value);
  QSize DropDownMinSize() const;
  void SetDropDownMinSize(const QSize& value);
  double ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(double value);
  TOVTPlacement Placement() const { return FPlacement; }
  void SetPlacement(TOVTPlacement value) { FPlacement = value; }

  // Opens the drop-down, or closes it when it is open.
  void DropDown(TOVTPlacement placement);
  // Where the preview of the closed control lies.
  QRect PreviewRect() const;
  const QImage& PreviewImage() const { return FPreviewImage; }

  // A click on the preview itself, when either is set, fires these instead of opening.
  TOVTNotifyEvent OnPreviewClick;
  TOVTNotifyEvent OnPreviewDblClick;

  QSize sizeHint() const override { return {60, 22}; }

protected:
  // Sets the pop-up's size before every opening.
  virtual void InitDropDownSize() = 0;
  // The pop-up has opened, or has closed.
  virtual void DoPopup() {}
  virtual void DoClosePopup() {}
  void SetPreviewImage(const QImage& image);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TOVTPlacement FPlacement = TOVTPlacement::Bottom;
  double FButtonWidth = 18;
  TOVTPopup* FPopup;
  TOVTDefaultPath* FArrow;
  QImage FPreviewImage;
  bool FPreviewPressed = false;

  bool PreviewTakesClicks(const QPointF& at) const;
};

class TOVTPresetComboBox : public TOVTCustomPresetComboBox {
  Q_OBJECT

public:
  // Answers the closed control's preview at size; a null image keeps the previous picture.
  using TGetPreviewEvent = std::function<QImage(QWidget* sender, QSizeF size)>;
  using TButtonClickEvent = std::function<void(QWidget* sender, TOVTPresetComboBoxButton button)>;

  explicit TOVTPresetComboBox(QWidget* parent = nullptr);

  TOVTPresetView* PresetView() const { return FPresetView; }
  TOVTPresetButtonColumn* ButtonColumn() const { return FButtonColumn; }
  const TOVTPresetComboBoxButtonInfo& Buttons() const { return FButtonInfo; }
  // Shows the next time the drop-down opens.
  void SetButtons(const TOVTPresetComboBoxButtonInfo& value) { FButtonInfo = value; }
  TOVTPresetViewStyle Style() const;
  void SetStyle(TOVTPresetViewStyle value);
  const TGUID& Selected() const { return FSelected; }
  // A new identifier is selected in the open view, shown and reported through OnChanged.
  void SetSelected(const TGUID& value);
  void UpdatePreview();

  TButtonClickEvent OnButtonClick;
  TOVTNotifyEvent OnChanged;
  TOVTNotifyEvent OnShowDropDown;
  TOVTNotifyEvent OnCloseDropDown;
  // Handed to the view each time the drop-down opens.
  TOVTPresetView::TGetItemsCountEvent OnGetItemsCount;
  TOVTPresetView::TCreateItemEvent OnCreateItem;
  TOVTPresetView::TUpdateItemEvent OnUpdateItem;
  TOVTPresetView::TGetItemPreviewEvent OnGetItemPreview;
  TGetPreviewEvent OnGetPreview;

protected:
  void InitDropDownSize() override;
  void DoPopup() override;
  void DoClosePopup() override;
  // The view's selection changed.
  virtual void PresetViewChanged();
  void applyStyle() override;
  // The pop-up's vertical layout: the view and the button column in its last row.
  QBoxLayout* ContentLayout() const { return FContentLayout; }

private:
  TOVTPresetView* FPresetView;
  TOVTPresetButtonColumn* FButtonColumn;
  QBoxLayout* FContentLayout;
  TGUID FSelected;
  TOVTPresetComboBoxButtonInfo FButtonInfo;
};
