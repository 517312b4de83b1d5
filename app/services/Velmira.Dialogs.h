#pragma once
// The dialogs service: message and notification boxes, messages the user can switch off for
// good through a Boolean preference, the one-line input and the folder chooser. Any thread may
// call it: the dialog runs on the main thread and the caller waits for its answer. The
// dialog's own words (titles, captions, "Do not show again") are translated; the texts the
// caller passes are shown as given.

#include "app/services/Velmira.Dialogs.Presenter.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

// The framework's counterparts of the platform's type (by position) and buttons (by name).
TOVTMsgDlgType DialogTypeFrom(TMsgDlgType type);
TOVTMsgDlgButtons DialogButtonsFrom(TMsgDlgButtons buttons);

class TDialogs : public IDialogs {
public:
  using Inject = TInject<IPreferences, ILocalization, IMessageDialogPresenter, IFileDialogs>;

  // Without preferences a switchable message is always shown; without localisation the
  // dialog's own words are not translated.
  TDialogs(std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
           std::shared_ptr<IMessageDialogPresenter> presenter, std::shared_ptr<IFileDialogs> fileDialogs);

  int MessageBox(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons) override;
  int MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons) override;
  int MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons,
                 TPreferencesEntry preference) override;
  int NotificationBox(const QString& message, const QString& details, TMsgDlgType type,
                      TMsgDlgButtons buttons) override;
  int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                      const TOVTMsgDlgButtons& buttons) override;
  int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                      const TOVTMsgDlgButtons& buttons, TPreferencesEntry preference) override;
  int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                      const TOVTMsgDlgButtons& buttons, bool& doNotShowAgain) override;
  int NotificationBox(const QString& message, const QString& details, TMsgDlgType type, TMsgDlgButtons buttons,
                      bool& doNotShowAgain) override;
  bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
  bool SelectDirectory(const QString& caption, QString& value) override;

private:
  int Show(const QString& message, const QString& details, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
           bool* doNotShowAgain);
  int ShowSwitchable(const QString& message, const QString& details, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
                     TPreferencesEntry preference);
  QString Translate(const QString& text) const;

  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessageDialogPresenter> FPresenter;
  std::shared_ptr<IFileDialogs> FFileDialogs;
};

void RegisterDialogsTypes();
