#pragma once
// The framework's multi-line plain-text edit; its context menu goes through the framework's hook.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QPlainTextEdit>

class TOVTMemo : public TOVTStyled<QPlainTextEdit> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
