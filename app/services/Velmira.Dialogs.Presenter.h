#pragma once
// What the dialogs service shows its windows with: the control framework's message and input
// dialogs and the platform's folder chooser, centred over the main window. Main thread only.
// Tests put their own in.

#include "core/Core.Container.h"
#include "ui/controls/OVT.FMX.Dialogs.h"

class IMessageDialogPresenter {
public:
  virtual ~IMessageDialogPresenter() = default;
  // The modal result; with doNotShowAgain the check box starts from it and writes it back.
  virtual int ShowMessage(const QString& message, const QString& details, TOVTMsgDlgType type,
                          TOVTMsgDlgButtons buttons, const TOVTTranslate& translate, bool* doNotShowAgain) = 0;
  virtual bool InputQuery(const QString& caption, const QString& prompt, const TOVTTranslate& translate,
                          QString& value) = 0;
};

class IFileDialogs {
public:
  virtual ~IFileDialogs() = default;
  // Starts at value; True with the chosen folder in value.
  virtual bool SelectDirectory(const QString& caption, QString& value) = 0;
};

class TMessageDialogPresenter : public IMessageDialogPresenter {
public:
  int ShowMessage(const QString& message, const QString& details, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
                  const TOVTTranslate& translate, bool* doNotShowAgain) override;
  bool InputQuery(const QString& caption, const QString& prompt, const TOVTTranslate& translate,
                  QString& value) override;
};

class TFileDialogs : public IFileDialogs {
public:
  bool SelectDirectory(const QString& caption, QString& value) override;
};

void RegisterDialogsPresenterTypes();
