#pragma once
// A splitter whose handles paint theme colour 23 with a centred grip dot in theme colour 25;
// a transparent splitter keeps the grip but fills nothing.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QSplitter>

class TOVTSplitter : public TOVTStyled<QSplitter> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;

  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

protected:
  QSplitterHandle* createHandle() override;

private:
  bool FTransparent = false;
};
