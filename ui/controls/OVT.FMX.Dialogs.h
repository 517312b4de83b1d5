#pragma once
// The program's own modal message and input dialogs, built in code on QDialog and sized from
// the average character size of the dialog's font. Window and button captions pass through a
// translation function; messages, details and prompts are shown as given.

#include "ui/controls/OVT.FMX.DialogTypes.h"

#include "core/Core.InvalidOperation.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QFontMetricsF;
class QLabel;
class QLineEdit;
class QPushButton;
class TOVTCustomGlyph;

using TOVTTranslate = std::function<QString(const QString& text)>;

// Dialog units: the average width of the letters A to Z and a to z, and their height.
QSize GetAveCharSize(const QFontMetricsF& metrics);

// Where every part of a message dialog lies, in client coordinates.
struct TMessageDialogLayout {
  QSize Client;
  QRect Image, Message, Frame, Details, ButtonRow, CheckBox;
  std::vector<QRect> Buttons; // left to right
};

struct TMessageDialogInput {
  QSize Units;             // dialog units X, Y
  QSize MessageText;       // the measured message, empty when there is none
  QSize DetailsText;       // the measured details, empty when there are none
  bool HasMessage = false;
  bool HasDetails = false;
  int ButtonCount = 0;
  int CheckBoxWidth = 0;   // 0 without the check box
  int MaxClientHeight = 0; // the work area's room; 0 for no limit
};

// The layout of the sizes table: margins, the icon, the text beside it, the details box and
// the row of buttons. A dialog taller than MaxClientHeight is cut down to it, taking the room
// from the message and then the details, which scroll.
TMessageDialogLayout LayoutMessageDialog(const TMessageDialogInput& input);

class TMessageForm : public QDialog {
  Q_OBJECT

public:
  explicit TMessageForm(QWidget* parent = nullptr);

  QLabel* Message = nullptr;
  QWidget* Frame = nullptr;
  QLabel* Details = nullptr;
  QCheckBox* DoNotShowAgain = nullptr;
  TOVTCustomGlyph* Image = nullptr;
  std::vector<QPushButton*> Buttons; // left to right
  QPushButton* DefaultButton = nullptr;
  QPushButton* CancelButton = nullptr;

  // Escape and the window's close button both answer Cancel (2).
  void reject() override;
};

// Builds a message dialog without showing it; parent is the main window it centres over.
std::unique_ptr<TMessageForm> CreateMessageDialog(const QString& message, const QString& details,
                                                  TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
                                                  const TOVTTranslate& translate, bool checked,
                                                  QWidget* parent = nullptr);
// Shows a dialog modally at (x, y), or centred when both are negative, and frees it. The
// check box's state goes to checked when there is one. Without a form the answer is Cancel.
int ShowMessageDialog(std::unique_ptr<TMessageForm> form, int x, int y, bool* checked);

// Shows a message dialog centred and answers its modal result. With doNotShowAgain the check
// box (present when buttons hold DoNotShowAgain) starts from it and writes its state back.
int MessageDlg(const QString& message, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
               const TOVTTranslate& translate, bool* doNotShowAgain = nullptr, QWidget* parent = nullptr);
int MessageDlg(const QString& message, const QString& details, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
               const TOVTTranslate& translate, bool* doNotShowAgain = nullptr, QWidget* parent = nullptr);
int MessageDlg(const QString& message, const QString& details, TOVTMsgDlgType type,
               QMessageBox::StandardButtons buttons, const TOVTTranslate& translate, QWidget* parent = nullptr);

class TInputQueryForm : public QDialog {
  Q_OBJECT

public:
  explicit TInputQueryForm(QWidget* parent = nullptr);

  std::vector<QLineEdit*> Edits;
  std::vector<QLabel*> Prompts;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  QStringList Values() const;
  void reject() override;
};

// A prompt of two characters or more whose first is a control character masks its edit and
// is shown without that character.
bool IsPasswordPrompt(const QString& prompt);
QString PromptText(const QString& prompt);

// Builds the many-field input dialog without showing it. Throws EInvalidOperation when values
// has fewer entries than prompts or prompts is empty.
std::unique_ptr<TInputQueryForm> CreateInputQueryForm(const QString& caption, const QStringList& prompts,
                                                      const TOVTTranslate& translate, const QStringList& values,
                                                      QWidget* parent = nullptr);
// Shows the input dialog modally; on OK the values receive the edits' texts and the answer is
// true, otherwise they are unchanged.
bool InputQueryEx(const QString& caption, const QStringList& prompts, const TOVTTranslate& translate,
                  QStringList& values, QWidget* parent = nullptr);
bool InputQuery(const QString& caption, const QString& prompt, const TOVTTranslate& translate, QString& value,
                QWidget* parent = nullptr);

// Centres form over mainWindow within the work area of its screen; without one, on the screen
// of the active window or the whole desktop.
void CenterForm(QWidget* form, QWidget* mainWindow);
