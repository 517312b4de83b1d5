#pragma once
// A page of the tab control whose title can be drawn bold: the tab control makes the selected
// item's title bold. Its own font is never touched, so the page's children keep theirs.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QWidget>

class TOVTTabItem : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;

  bool TitleBold() const { return FTitleBold; }
  void SetTitleBold(bool value);

private:
  friend class TOVTTabControl;

  bool FTitleBold = false;
};
