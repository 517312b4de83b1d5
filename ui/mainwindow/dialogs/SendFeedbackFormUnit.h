#pragma once
// The Send Feedback dialog: the user's text and whether it is feedback or a problem report,
// answered as the parameter of the SendFeedback command. The privacy link opens the maker's
// privacy page while the dialog stays open.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TSendFeedbackForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  static constexpr QSize ClientSize{449, 365};
  // The most characters the text takes.
  static constexpr int MaxLength = 32768;

  // localization may be none: the texts then stay as they are.
  TSendFeedbackForm(std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ILocalization> localization,
                    QWidget* parent = nullptr);

  int ShowModal() override;
  // Feedback when "Give feedback" is checked, else Problem; the text trimmed.
  TCommandParameterPtr GetParameter() override;

  QPushButton* SendBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QRadioButton* FeedbackBtn = nullptr;
  QRadioButton* ReportProblemBtn = nullptr;
  QPlainTextEdit* Edit = nullptr;
  QLabel* Placeholder = nullptr;
  QLabel* PrivacyLabel = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QString Translated(const char* text) const;
  void UpdateSendButton();
  void EditChanged();
  void PrivacyLinkClicked();

  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ILocalization> FLocalization;
};
