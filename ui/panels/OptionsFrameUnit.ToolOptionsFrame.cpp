#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

TToolOptionsFrame::TToolOptionsFrame(const QString& className, QWidget* parent) : QWidget(parent) {
  setObjectName(className);
}
