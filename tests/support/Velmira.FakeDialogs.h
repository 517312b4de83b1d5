#pragma once
// A dialogs service for tests: shows nothing, keeps every box asked for and answers each kind
// of box as the test says. Safe to call from any thread.

#include "core/contracts/Velmira.Interfaces.Dialogs.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class TFakeDialogs : public IDialogs {
public:
  // The platform's boxes keep their type and buttons; the control framework's own keep their
  // type and, for those the user can switch off, the preference.
  struct TBox {
    QString Message;
    QString Details;
    std::optional<TMsgDlgType> Type;
    TMsgDlgButtons Buttons;
    std::optional<TOVTMsgDlgType> OwnType;
    std::optional<TPreferencesEntry> Preference;
  };

  // The answers: 1 is OK.
  int PlatformAnswer = 1;
  int OwnAnswer = 1;
  int SwitchableAnswer = 1;
  // Sees the buttons of every own box (their type is the control framework's).
  std::function<void(const TOVTMsgDlgButtons&)> OwnButtons;

  int MessageBox(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons) override {
    return Keep({message, {}, type, buttons, {}, {}}, PlatformAnswer);
  }
  int MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons) override {
    SeeButtons(buttons);
    return Keep({message, {}, {}, {}, type, {}}, OwnAnswer);
  }
  int MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons,
                 TPreferencesEntry preference) override {
    SeeButtons(buttons);
    return Keep({message, {}, {}, {}, type, preference}, SwitchableAnswer);
  }
  int NotificationBox(const QString& message, const QString& details, TMsgDlgType type,
                      TMsgDlgButtons buttons) override {
    return Keep({message, details, type, buttons, {}, {}}, PlatformAnswer);
  }
  int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                      const TOVTMsgDlgButtons& buttons) override {
    SeeButtons(buttons);
    return Keep({message, details, {}, {}, type, {}}, OwnAnswer);
  }
  int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                      const TOVTMsgDlgButtons& buttons, TPreferencesEntry preference) override {
    SeeButtons(buttons);
    return Keep({message, details, {}, {}, type, preference}, SwitchableAnswer);
  }
  int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                      const TOVTMsgDlgButtons& buttons, bool&) override {
    SeeButtons(buttons);
    return Keep({message, details, {}, {}, type, {}}, OwnAnswer);
  }
  bool InputQuery(const QString&, const QString&, QString&) override { return false; }
  bool SelectDirectory(const QString&, QString&) override { return false; }

  std::vector<TBox> Boxes() const {
    std::lock_guard lock(FLock);
    return FBoxes;
  }

private:
  int Keep(TBox box, int answer) {
    std::lock_guard lock(FLock);
    FBoxes.push_back(std::move(box));
    return answer;
  }
  void SeeButtons(const TOVTMsgDlgButtons& buttons) {
    if (OwnButtons)
      OwnButtons(buttons);
  }

  mutable std::mutex FLock;
  std::vector<TBox> FBoxes;
};
