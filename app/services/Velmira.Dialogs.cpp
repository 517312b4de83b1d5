#include "app/services/Velmira.Dialogs.h"

#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

#include <utility>

namespace {

// The answers after which a ticked "Do not show again" switches the message off.
bool AnswerAgrees(int answer) {
  switch (answer) {
  case ModalResult::OK:
  case ModalResult::Ignore:
  case ModalResult::Yes:
  case ModalResult::All:
  case ModalResult::YesToAll:
  case 11: // Continue
    return true;
  default:
    return false;
  }
}

} // namespace

TOVTMsgDlgType DialogTypeFrom(TMsgDlgType type) { return static_cast<TOVTMsgDlgType>(type); }

TOVTMsgDlgButtons DialogButtonsFrom(TMsgDlgButtons buttons) {
  static constexpr std::pair<TMsgDlgBtn, TOVTMsgDlgBtn> Map[] = {
      {TMsgDlgBtn::Yes, TOVTMsgDlgBtn::Yes},         {TMsgDlgBtn::No, TOVTMsgDlgBtn::No},
      {TMsgDlgBtn::OK, TOVTMsgDlgBtn::OK},           {TMsgDlgBtn::Cancel, TOVTMsgDlgBtn::Cancel},
      {TMsgDlgBtn::Abort, TOVTMsgDlgBtn::Abort},     {TMsgDlgBtn::Retry, TOVTMsgDlgBtn::Retry},
      {TMsgDlgBtn::Ignore, TOVTMsgDlgBtn::Ignore},   {TMsgDlgBtn::All, TOVTMsgDlgBtn::All},
      {TMsgDlgBtn::NoToAll, TOVTMsgDlgBtn::NoToAll}, {TMsgDlgBtn::YesToAll, TOVTMsgDlgBtn::YesToAll},
      {TMsgDlgBtn::Help, TOVTMsgDlgBtn::Help},       {TMsgDlgBtn::Close, TOVTMsgDlgBtn::Close}};
  TOVTMsgDlgButtons result;
  for (const auto& [platform, own] : Map) {
    if (buttons.Contains(platform))
      result.Include(own);
  }
  return result;
}

TDialogs::TDialogs(std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                   std::shared_ptr<IMessageDialogPresenter> presenter, std::shared_ptr<IFileDialogs> fileDialogs)
    : FPreferences(std::move(preferences)), FLocalization(std::move(localization)), FPresenter(std::move(presenter)),
      FFileDialogs(std::move(fileDialogs)) {}

QString TDialogs::Translate(const QString& text) const {
  return FLocalization ? FLocalization->TranslateText(text) : text;
}

int TDialogs::Show(const QString& message, const QString& details, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
                   bool* doNotShowAgain) {
  int answer = ModalResult::None;
  TMainThread::Synchronize([&] {
    answer = FPresenter->ShowMessage(message, details, type, buttons,
                                     [this](const QString& text) { return Translate(text); }, doNotShowAgain);
  });
  return answer;
}

int TDialogs::ShowSwitchable(const QString& message, const QString& details, TOVTMsgDlgType type,
                             TOVTMsgDlgButtons buttons, TPreferencesEntry preference) {
  if (!FPreferences)
    return Show(message, details, type, buttons, nullptr);
  const TVariantValue shown = FPreferences->GetValue(preference);
  if (shown.IsBoolean() && !shown.AsBoolean())
    return ModalResult::None;
  buttons.Include(TOVTMsgDlgBtn::DoNotShowAgain);
  int answer = ModalResult::None;
  TMainThread::Synchronize([&] {
    bool doNotShowAgain = false;
    answer = FPresenter->ShowMessage(message, details, type, buttons,
                                     [this](const QString& text) { return Translate(text); }, &doNotShowAgain);
    if (AnswerAgrees(answer))
      FPreferences->SetValue(preference, TVariantValue(!doNotShowAgain));
  });
  return answer;
}

int TDialogs::MessageBox(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons) {
  return Show(message, {}, DialogTypeFrom(type), DialogButtonsFrom(buttons), nullptr);
}

int TDialogs::MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons) {
  return Show(message, {}, type, buttons, nullptr);
}

int TDialogs::MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons,
                         TPreferencesEntry preference) {
  return ShowSwitchable(message, {}, type, buttons, preference);
}

int TDialogs::NotificationBox(const QString& message, const QString& details, TMsgDlgType type,
                              TMsgDlgButtons buttons) {
  return Show(message, details, DialogTypeFrom(type), DialogButtonsFrom(buttons), nullptr);
}

int TDialogs::NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                              const TOVTMsgDlgButtons& buttons) {
  return Show(message, details, type, buttons, nullptr);
}

int TDialogs::NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                              const TOVTMsgDlgButtons& buttons, TPreferencesEntry preference) {
  return ShowSwitchable(message, details, type, buttons, preference);
}

int TDialogs::NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                              const TOVTMsgDlgButtons& buttons, bool& doNotShowAgain) {
  TOVTMsgDlgButtons withCheckBox = buttons;
  withCheckBox.Include(TOVTMsgDlgBtn::DoNotShowAgain);
  return Show(message, details, type, withCheckBox, &doNotShowAgain);
}

int TDialogs::NotificationBox(const QString& message, const QString& details, TMsgDlgType type,
                              TMsgDlgButtons buttons, bool& doNotShowAgain) {
  return NotificationBox(message, details, DialogTypeFrom(type), DialogButtonsFrom(buttons), doNotShowAgain);
}

bool TDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value) {
  bool confirmed = false;
  TMainThread::Synchronize([&] {
    QString edited = value;
    confirmed = FPresenter->InputQuery(caption, prompt, [this](const QString& text) { return Translate(text); }, edited);
    if (confirmed)
      value = edited;
  });
  return confirmed;
}

bool TDialogs::SelectDirectory(const QString& caption, QString& value) {
  bool chosen = false;
  TMainThread::Synchronize([&] {
    QString folder = value;
    chosen = FFileDialogs->SelectDirectory(caption, folder);
    if (chosen)
      value = folder;
  });
  return chosen;
}

void RegisterDialogsTypes() { TTypesRegistry::Add<IDialogs, TDialogs>().AsSingleton(); }
