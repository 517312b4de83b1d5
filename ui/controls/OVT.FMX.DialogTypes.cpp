#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <array>
#include <bit>
#include <utility>

namespace {

struct TButtonEntry {
  const char* Name;
  const char* Caption;
  int Result;
};

constexpr std::array<TButtonEntry, 16> Buttons = {{
    {"Yes", "Yes", ModalResult::Yes},
    {"No", "No", ModalResult::No},
    {"OK", "OK", ModalResult::OK},
    {"Abort", "Abort", ModalResult::Abort},
    {"Retry", "Retry", ModalResult::Retry},
    {"Ignore", "Ignore", ModalResult::Ignore},
    {"All", "All", ModalResult::All},
    {"NoToAll", "No to All", ModalResult::NoToAll},
    {"YesToAll", "Yes to &All", ModalResult::YesToAll},
    {"Help", "Help", ModalResult::None},
    {"Close", "Close", ModalResult::Close},
    {"Append", "Append", ModalResult::Append},
    {"Group", "Group only", ModalResult::Group},
    {"GroupAndContents", "Group and contents", ModalResult::GroupAndContents},
    {"Cancel", "Cancel", ModalResult::Cancel},
    {"DoNotShowAgain", "Do not show again", ModalResult::None},
}};

const TButtonEntry& Entry(TOVTMsgDlgBtn button) { return Buttons.at(static_cast<size_t>(button)); }

} // namespace

int TOVTMsgDlgButtons::ButtonCount() const {
  TOVTMsgDlgButtons real = *this;
  real.FBits &= static_cast<uint16_t>(~Bit(TOVTMsgDlgBtn::DoNotShowAgain));
  return std::popcount(real.FBits);
}

QString MsgDlgTypeCaption(TOVTMsgDlgType type) {
  switch (type) {
  case TOVTMsgDlgType::Warning: return QStringLiteral("Warning");
  case TOVTMsgDlgType::Error: return QStringLiteral("Error");
  case TOVTMsgDlgType::Information: return QStringLiteral("Information");
  case TOVTMsgDlgType::Confirmation: break;
  }
  return QStringLiteral("Confirm");
}

QString MsgDlgButtonName(TOVTMsgDlgBtn button) { return QString::fromLatin1(Entry(button).Name); }

QString MsgDlgButtonCaption(TOVTMsgDlgBtn button) { return QString::fromLatin1(Entry(button).Caption); }

int MsgDlgModalResult(TOVTMsgDlgBtn button) { return Entry(button).Result; }

TOVTMsgDlgButtons MsgDlgButtonsFrom(QMessageBox::StandardButtons buttons) {
  static constexpr std::pair<QMessageBox::StandardButton, TOVTMsgDlgBtn> Map[] = {
      {QMessageBox::Yes, TOVTMsgDlgBtn::Yes},         {QMessageBox::No, TOVTMsgDlgBtn::No},
      {QMessageBox::Ok, TOVTMsgDlgBtn::OK},           {QMessageBox::Cancel, TOVTMsgDlgBtn::Cancel},
      {QMessageBox::Abort, TOVTMsgDlgBtn::Abort},     {QMessageBox::Retry, TOVTMsgDlgBtn::Retry},
      {QMessageBox::Ignore, TOVTMsgDlgBtn::Ignore},   {QMessageBox::NoToAll, TOVTMsgDlgBtn::NoToAll},
      {QMessageBox::YesToAll, TOVTMsgDlgBtn::YesToAll}, {QMessageBox::Help, TOVTMsgDlgBtn::Help},
      {QMessageBox::Close, TOVTMsgDlgBtn::Close},
  };
  TOVTMsgDlgButtons result;
  for (const auto& [standard, own] : Map) {
    if (buttons.testFlag(standard)) {
      result.Include(own);
    }
  }
  return result;
}

TOVTMsgDlgBtn DefaultMsgDlgButton(TOVTMsgDlgButtons buttons) {
  return buttons.Contains(TOVTMsgDlgBtn::OK) ? TOVTMsgDlgBtn::OK
         : buttons.Contains(TOVTMsgDlgBtn::Yes) ? TOVTMsgDlgBtn::Yes
                                                : TOVTMsgDlgBtn::Retry;
}

TOVTMsgDlgBtn CancelMsgDlgButton(TOVTMsgDlgButtons buttons) {
  return buttons.Contains(TOVTMsgDlgBtn::Cancel) ? TOVTMsgDlgBtn::Cancel
         : buttons.Contains(TOVTMsgDlgBtn::No)   ? TOVTMsgDlgBtn::No
                                                 : TOVTMsgDlgBtn::OK;
}
