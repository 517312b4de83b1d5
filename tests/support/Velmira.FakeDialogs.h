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
    // The check box's state when the box opened, for the boxes that carry one.
    std::optional<bool> DoNotShowAgain = {};
    // The caption and prompt of an input query or folder chooser, whose Message is the value
    // it opened with.
    QString Caption = {}, Prompt = {};
  };

  // The answers: 1 is OK.
  int PlatformAnswer = 1;
  int OwnAnswer = 1;
  int SwitchableAnswer = 1;
  // Sees the buttons of every own box (their type is the control framework's).
  std::function<void(const TOVTMsgDlgButtons&)> OwnButtons;
  // What the user does with a box's check box; it stays as it was without one.
  std::function<void(bool& doNotShowAgain)> TickCheckBox;
  // The input query and the folder chooser: edit the value and answer whether it was
  // confirmed; without one they are cancelled.
  std::function<bool(QString& value)> InputAnswer;
  std::function<bool(QString& value)> FolderAnswer;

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
                      const TOVTMsgDlgButtons& buttons, bool& doNotShowAgain) override {
    SeeButtons(buttons);
    TBox box{message, details, {}, {}, type, {}, doNotShowAgain, {}, {}};
    Tick(doNotShowAgain);
    return Keep(std::move(box), OwnAnswer);
  }
  int NotificationBox(const QString& message, const QString& details, TMsgDlgType type, TMsgDlgButtons buttons,
                      bool& doNotShowAgain) override {
    TBox box{message, details, type, buttons, {}, {}, doNotShowAgain, {}, {}};
    Tick(doNotShowAgain);
    return Keep(std::move(box), PlatformAnswer);
  }
  bool InputQuery(const QString& caption, const QString& prompt, QString& value) override {
    KeepQuery({value, {}, {}, {}, {}, {}, {}, caption, prompt});
    return Answer(InputAnswer, value);
  }
  bool SelectDirectory(const QString& caption, QString& value) override {
    KeepQuery({value, {}, {}, {}, {}, {}, {}, caption, {}});
    return Answer(FolderAnswer, value);
  }

  std::vector<TBox> Boxes() const {
    std::lock_guard lock(FLock);
    return FBoxes;
  }

  // The input queries and folder choosers, apart from the boxes.
  std::vector<TBox> Queries() const {
    std::lock_guard lock(FLock);
    return FQueries;
  }

private:
  void KeepQuery(TBox query) {
    std::lock_guard lock(FLock);
    FQueries.push_back(std::move(query));
  }
  int Keep(TBox box, int answer) {
    std::lock_guard lock(FLock);
    FBoxes.push_back(std::move(box));
    return answer;
  }
  void Tick(bool& doNotShowAgain) {
    if (TickCheckBox)
      TickCheckBox(doNotShowAgain);
  }
  static bool Answer(const std::function<bool(QString&)>& answer, QString& value) {
    QString edited = value;
    if (!answer || !answer(edited))
      return false;
    value = edited;
    return true;
  }
  void SeeButtons(const TOVTMsgDlgButtons& buttons) {
    if (OwnButtons)
      OwnButtons(buttons);
  }

  mutable std::mutex FLock;
  std::vector<TBox> FBoxes;
  std::vector<TBox> FQueries;
};
