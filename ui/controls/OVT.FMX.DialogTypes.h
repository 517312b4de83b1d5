#pragma once
// Message-dialog types and buttons with their names, captions and modal results; the plug-in
// notices use them too.

#include <QMessageBox>
#include <QString>

#include <cstdint>
#include <initializer_list>

enum class TOVTMsgDlgType : uint8_t { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

enum class TOVTMsgDlgBtn : uint8_t {
  Yes = 0, No = 1, OK = 2, Abort = 3, Retry = 4, Ignore = 5, All = 6, NoToAll = 7, YesToAll = 8,
  Help = 9, Close = 10, Append = 11, Group = 12, GroupAndContents = 13, Cancel = 14,
  // Not a button: asks for the "Do not show again" check box.
  DoNotShowAgain = 15,
};

// The modal results of the dialogs: Qt's dialog code 0 and 1 and the framework's own numbers.
namespace ModalResult {
constexpr int None = 0, OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7, Close = 8,
              All = 12, NoToAll = 13, YesToAll = 14, Append = 100, Group = 101, GroupAndContents = 102;
} // namespace ModalResult

// A set of buttons, bit n for value n.
class TOVTMsgDlgButtons {
public:
  constexpr TOVTMsgDlgButtons() = default;
  constexpr TOVTMsgDlgButtons(std::initializer_list<TOVTMsgDlgBtn> buttons) {
    for (TOVTMsgDlgBtn b : buttons) FBits |= Bit(b);
  }
  constexpr bool Contains(TOVTMsgDlgBtn b) const { return (FBits & Bit(b)) != 0; }
  constexpr uint16_t Bits() const { return FBits; }
  constexpr void Include(TOVTMsgDlgBtn b) { FBits |= Bit(b); }
  // The number of real buttons, without DoNotShowAgain.
  int ButtonCount() const;

private:
  static constexpr uint16_t Bit(TOVTMsgDlgBtn b) { return static_cast<uint16_t>(1u << static_cast<unsigned>(b)); }
  uint16_t FBits = 0;
};

// "Warning", "Error", "Information", "Confirm", before translation.
QString MsgDlgTypeCaption(TOVTMsgDlgType type);
// The button's component name ("NoToAll"), caption before translation ("No to All") and
// modal result (13).
QString MsgDlgButtonName(TOVTMsgDlgBtn button);
QString MsgDlgButtonCaption(TOVTMsgDlgBtn button);
int MsgDlgModalResult(TOVTMsgDlgBtn button);
// Qt's standard buttons in the framework's set; those without a counterpart are dropped.
TOVTMsgDlgButtons MsgDlgButtonsFrom(QMessageBox::StandardButtons buttons);
// OK if in the set, else Yes, else Retry (which may be absent: then there is none).
TOVTMsgDlgBtn DefaultMsgDlgButton(TOVTMsgDlgButtons buttons);
// Cancel if in the set, else No, else OK.
TOVTMsgDlgBtn CancelMsgDlgButton(TOVTMsgDlgButtons buttons);
