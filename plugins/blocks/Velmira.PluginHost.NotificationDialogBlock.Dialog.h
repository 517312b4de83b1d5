#pragma once
// One notice that a plug-in builds: paragraphs of text, an icon and perhaps the "Do not show
// again" check box, whose state the plug-in reads back after showing it.

#include "core/contracts/Velmira.Interfaces.Dialogs.h"

#include <QString>

#include <cstdint>

class TPluginNotificationDialogObject {
public:
  // The caption is not shown: the notice has the program's own title.
  TPluginNotificationDialogObject(const QString& caption, int32_t icon);

  // Line breaks inside a paragraph become spaces (a line feed on its own stays), spaces and
  // control characters at both ends go, and paragraphs are separated by one empty line.
  void AddText(const QString& text);
  void AddCheckbox(const QString& caption, bool checked);

  const QString& GetText() const { return FText; }
  // Information for 0, 1 and any unknown icon, Warning for 2, Error for 3.
  TMsgDlgType GetDialogType() const;
  bool HasCheckBox() const { return FDoNotShowAgain; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool checked) { FChecked = checked; }

private:
  QString FText;
  int32_t FIcon;
  bool FDoNotShowAgain = false;
  bool FChecked = true;
};
