#include "ui/panels/ToolOptionsFrameUnit.UndoSteps.h"

#include "ui/controls/OVT.FMX.ComboTrackBar.h"

#include <QFocusEvent>
#include <QLineEdit>

TEditUndoSteps::TEditUndoSteps(TOVTComboTrackBar* edit) : QObject(edit) {
  edit->installEventFilter(this);
  edit->Edit()->installEventFilter(this);
}

bool TEditUndoSteps::TakeMergeUndo() {
  const bool merge = !FUndoNeeded;
  FUndoNeeded = false;
  return merge;
}

bool TEditUndoSteps::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    // The slider's popup takes the focus for a moment; that is still the same edit.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      FUndoNeeded = true;
  }
  return QObject::eventFilter(watched, event);
}
