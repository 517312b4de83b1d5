#pragma once
// Which changes of a number edit open a new undo step: the first change after the edit gains
// or loses the keyboard focus does, and every further change while it keeps the focus (typing,
// dragging its slider, whose popup does not count as leaving) folds into that step.

#include <QObject>

class TOVTComboTrackBar;

class TEditUndoSteps : public QObject {
  Q_OBJECT

public:
  explicit TEditUndoSteps(TOVTComboTrackBar* edit);

  // Whether this change folds into the previous step; the next one does.
  bool TakeMergeUndo();
  // The next change opens a new step.
  void Restart() { FUndoNeeded = true; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool FUndoNeeded = true;
};
