#pragma once
// Controls whose width can follow their caption (labels, check boxes, radio buttons): while
// AutoWidth is on, the width is fixed to what the text needs, refitted when the text, font,
// style or parent changes.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QEvent>
#include <QWidget>

template <class TBase>
class TOVTAutoWidth : public TOVTStyled<TBase> {
public:
  using TOVTStyled<TBase>::TOVTStyled;

  bool AutoWidth() const { return FAutoWidth; }
  void SetAutoWidth(bool value) {
    if (value == FAutoWidth) {
      return;
    }
    FAutoWidth = value;
    if (value) {
      FitWidth();
    } else {
      this->setMinimumWidth(0);
      this->setMaximumWidth(QWIDGETSIZE_MAX);
    }
  }
  // Hides the base's setter so that the width follows the new text.
  void setText(const QString& text) {
    TBase::setText(text);
    if (FAutoWidth) {
      FitWidth();
    }
  }

protected:
  // The width the caption needs, rounded up.
  virtual int CaptionWidth() const = 0;

  void FitWidth() {
    if (FInFitWidth || this->parentWidget() == nullptr) {
      return;
    }
    FInFitWidth = true;
    int width = this->width();
    // A failure keeps the previous width.
    if (GuardFrameworkCall(this->metaObject()->className(), [&] { width = CaptionWidth(); })) {
      this->setFixedWidth(width);
    }
    FInFitWidth = false;
  }

  void changeEvent(QEvent* event) override {
    TBase::changeEvent(event);
    const auto type = event->type();
    if (FAutoWidth && (type == QEvent::ParentChange || type == QEvent::FontChange || type == QEvent::StyleChange)) {
      FitWidth();
    }
  }

private:
  bool FAutoWidth = false;
  bool FInFitWidth = false;
};
