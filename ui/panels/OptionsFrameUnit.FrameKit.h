#pragma once
// What the small option frames of the property bar build their row from: labels, buttons and
// separators appended left to right into one QHBoxLayout, the right-end group placed after
// them in row order, menu items, the services a frame can do without, and the tool actions
// that run through the command factory with the frame's update counter raised.

#include "core/Core.Container.h"

#include <QRgb>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>

class ICommandFactory;
class ILocalization;
class QAction;
class QHBoxLayout;
class QMenu;
class QButtonGroup;
class TOVTButton;
class TOVTCheckBox;
class TOVTComboTrackBar;
class TOVTImageList;
class TOVTLabel;
class TOVTTransparentSpeedButton;
class TOVTToolbarSeparator;

// A service the program may lack; null then.
template <class T>
std::shared_ptr<T> OptionalFrameService(TContainer& container) {
  return container.HasService<T>() ? container.Resolve<T>() : nullptr;
}

class TOptionsRow {
public:
  static constexpr int ButtonWidth = 128;
  static constexpr int LabelMargin = 4;
  static constexpr int SeparatorMargin = 6;
  static constexpr int EditWidth = 48;

  // The row of owner (which it gives its layout), controls centred vertically.
  explicit TOptionsRow(QWidget* owner);
  // A row inside a group of the frame, such as the right-end layout.
  TOptionsRow(QWidget* owner, QHBoxLayout* layout);

  QHBoxLayout* Layout() const { return FLayout; }
  TOVTLabel* AddLabel(const QString& name, const QString& text);
  TOVTButton* AddButton(const QString& name, const QString& text, int width = ButtonWidth);
  TOVTToolbarSeparator* AddSeparator(const QString& name);
  TOVTCheckBox* AddCheckBox(const QString& name, const QString& text);
  // A whole-number edit with a drop-down slider over minimum to maximum.
  TOVTComboTrackBar* AddEdit(const QString& name, int minimum, int maximum, int width = EditWidth);
  // A checkable speed button with an image of images, 24 square.
  TOVTTransparentSpeedButton* AddSpeedButton(const QString& name, const TOVTImageList& images, int image);
  void AddWidget(QWidget* widget);
  // Closes the row: what follows stays empty room at the right.
  void Finish();

private:
  QWidget* FOwner;
  QHBoxLayout* FLayout;
};

// Speed buttons of which exactly one stays pressed, each standing for its position in the row;
// a click reports the position.
class TSpeedButtonGroup {
public:
  TSpeedButtonGroup(QWidget* frame, TOptionsRow& row, const TOVTImageList& images,
                    std::initializer_list<std::pair<const char*, int>> namesAndImages,
                    std::function<void(int index)> clicked);
  // Presses the button at index; none for an index outside the group.
  void Show(int index);
  TOVTTransparentSpeedButton* Button(int index) const;
  int Count() const;

private:
  QButtonGroup* FGroup;
};

// The framed rectangle behind a pair of buttons: outline theme colour 1, fill theme colour 0,
// read again by InitStyle when the style changes.
class TThemedBackground : public QWidget {
public:
  explicit TThemedBackground(QWidget* parent);
  void InitStyle();
  QRgb OutlineColor() const { return FOutline; }
  QRgb FillColor() const { return FFill; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QRgb FOutline = 0;
  QRgb FFill = 0;
};

// text translated for the frame of class frameClass; as it stands without a localisation.
QString FrameText(const ILocalization* localization, const QString& frameClass, const QString& text);

// A named item of menu with text; a text of "-" makes a separator.
QAction* AddFrameMenuItem(QMenu* menu, const QString& name, const QString& text);
// Opens menu at the mouse.
void PopupFrameMenu(QMenu* menu);

// Runs call as a tool action: only when count is 0, through the command factory (which refuses
// it while user interaction is blocked), with count raised around it. False when not run.
bool RunFrameAction(ICommandFactory* factory, int32_t& count, const std::function<void()>& call);
// Runs write into a tool with count raised, only when count is 0. False when not run.
bool WriteFrameSetting(int32_t& count, const std::function<void()>& write);
