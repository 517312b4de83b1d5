#pragma once
// A numeric edit with a button that drops down a small slider: a line edit, a tool button and
// a Qt::Popup holding a QSlider. The drop-down has a fixed size whatever the control's width;
// floating-point text loses its trailing zeros when focus leaves the edit.

#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QWidget>

class QLineEdit;
class QSlider;
class QToolButton;

// The size of every combo track bar's drop-down.
constexpr int ComboTrackBarDropDownWidth = 130;
constexpr int ComboTrackBarDropDownHeight = 30;

// text without trailing zeros after decimalPoint, and without decimalPoint itself when nothing
// follows it: "12.50" gives "12.5", "3.00" gives "3"; text without decimalPoint is kept.
QString TrimValueText(const QString& text, QChar decimalPoint);

class TOVTComboTrackBar : public TOVTStyled<QWidget>, public IOVTScrubTarget {
  Q_OBJECT

public:
  enum class TValueType { Float, Integer };

  explicit TOVTComboTrackBar(QWidget* parent = nullptr);

  double Value() const { return FValue; }
  // Limited to the range; an integer control rounds.
  void SetValue(double value);
  void SetRange(double minimum, double maximum);
  double Minimum() const { return FMinimum; }
  double Maximum() const { return FMaximum; }
  // The slider's step; 1 by default.
  void SetFrequency(double frequency);
  void SetValueType(TValueType type);
  TValueType ValueType() const { return FValueType; }
  void SetReadOnly(bool readOnly);

  QString Text() const;
  QLineEdit* Edit() const { return FEdit; }
  QToolButton* DropDownButton() const { return FButton; }
  // The pop-up, or null before the first drop-down.
  QWidget* DropDownPopup() const { return FPopup; }
  QSlider* DropDownSlider() const { return FSlider; }
  bool IsDroppedDown() const;
  // Opens the drop-down, or closes it when it is open.
  void DropDown();
  // Applies TrimValueText to a floating-point control's text.
  void TrimValueText();

  double ScrubValue() const override { return Value(); }
  void SetScrubValue(double value) override { SetValue(value); }

signals:
  void valueChanged(double value);
  // The pop-up opened or closed; it is passed as the sender.
  void dropDownShown(QWidget* popup);
  void dropDownHidden(QWidget* popup);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit* FEdit;
  QToolButton* FButton;
  QWidget* FPopup = nullptr;
  QSlider* FSlider = nullptr;
  double FValue = 0, FMinimum = 0, FMaximum = 100, FFrequency = 1;
  TValueType FValueType = TValueType::Float;
  bool FReadOnly = false;

  void CreatePopup();
  void ShowValue();
  void SyncSlider();
  void ReadEditText();
};
