#pragma once
// A pop-up menu that asks its owner whether it may open, and whose framework items report a
// left press before their submenu opens.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QMenu>

#include <functional>

class TOVTPopupMenu : public TOVTStyled<QMenu> {
  Q_OBJECT

public:
  using TCanPopupEvent = std::function<void(TOVTPopupMenu* sender, bool& canPopup)>;

  explicit TOVTPopupMenu(QWidget* parent = nullptr);

  void SetOnCanPopup(TCanPopupEvent handler) { FOnCanPopup = std::move(handler); }
  // True unless the handler says no.
  bool DoCanPopup();
  // Opens the menu at the screen point when DoCanPopup allows; otherwise nothing happens.
  void Popup(const QPoint& globalPos);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  TCanPopupEvent FOnCanPopup;
};
