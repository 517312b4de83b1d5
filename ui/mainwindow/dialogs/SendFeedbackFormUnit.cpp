/*
 * Collects a text and its kind and hands them over as a command parameter. Each change of the text
 * runs through EditChanged, which enforces the length limit and then lets UpdateSendButton decide
 * whether Send is enabled. The event filter on the editor shows or hides the hint, using the state
 * of Send as its test for an empty text. The caller runs ShowModal first and takes GetParameter
 * after an OK result.
 */
#include "ui/mainwindow/dialogs/SendFeedbackFormUnit.h"

#include "commands/Velmira.Command.SendFeedback.h"
#include "commands/Velmira.Command.ShowWebsite.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>

TSendFeedbackForm::TSendFeedbackForm(std::shared_ptr<ICommandFactory> commandFactory,
                                     std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FCommandFactory(std::move(commandFactory)), FLocalization(std::move(localization)) {
  setObjectName(QStringLiteral("SendFeedbackForm"));
  setWindowTitle(Translated("Send Feedback"));
  setFixedSize(ClientSize);

  SendBtn = new QPushButton(Translated("Send"), this);
  SendBtn->setObjectName(QStringLiteral("SendBtn"));
  SendBtn->setGeometry(353, 6, 88, 22);
  SendBtn->setDefault(true);
  connect(SendBtn, &QPushButton::clicked, this, &QDialog::accept);
  CancelBtn = new QPushButton(Translated("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setGeometry(353, 33, 88, 22);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* prompt = new QLabel(Translated("Let us know what we can do to improve."), this);
  prompt->setObjectName(QStringLiteral("Label1"));
  prompt->move(8, 10);
  FeedbackBtn = new QRadioButton(Translated("Give feedback"), this);
  FeedbackBtn->setObjectName(QStringLiteral("FeedbackBtn"));
  FeedbackBtn->move(8, 36);
  // Both radio buttons have the form as parent, so they exclude each other, and with one checked
  // from the start GetParameter needs to ask only this one.
  FeedbackBtn->setChecked(true);
  ReportProblemBtn = new QRadioButton(Translated("Report a problem"), this);
  ReportProblemBtn->setObjectName(QStringLiteral("ReportProblemBtn"));
  ReportProblemBtn->move(8, 60);

  Edit = new QPlainTextEdit(this);
  Edit->setObjectName(QStringLiteral("Edit"));
  Edit->setGeometry(8, 90, 330, 200);
  Edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Edit->installEventFilter(this);
  connect(Edit, &QPlainTextEdit::textChanged, this, &TSendFeedbackForm::EditChanged);
  // A child of the viewport, so that the hint lies over the text area itself, inside the editor's
  // frame.
  Placeholder = new QLabel(Translated("Describe your problem or feedback"), Edit->viewport());
  Placeholder->setObjectName(QStringLiteral("Label3"));
  Placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Placeholder->setGeometry(4, 4, 310, 40);
  Placeholder->setWordWrap(true);
  // Clicks fall through to the editor, which takes the focus and thereby hides the hint; otherwise
  // the label would cover part of the area to click.
  Placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* half = new QGraphicsOpacityEffect(Placeholder);
  half->setOpacity(0.5);
  Placeholder->setGraphicsEffect(half);

  auto* glyph = new QLabel(this);
  glyph->setObjectName(QStringLiteral("InfoGlyph"));
  glyph->setGeometry(8, 298, 24, 24);
  glyph->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
  PrivacyLabel = new QLabel(this);
  PrivacyLabel->setObjectName(QStringLiteral("Label2"));
  PrivacyLabel->setGeometry(36, 293, 302, 68);
  PrivacyLabel->setWordWrap(true);
  PrivacyLabel->setTextFormat(Qt::RichText);
  PrivacyLabel->setText(Translated("Your feedback should not contain any personal information (name, address, etc.). You "
                                   "acknowledge that any personal data collected here will be processed in accordance "
                                   "with our <a href=\"\">Privacy Statement</a>."));
  connect(PrivacyLabel, &QLabel::linkActivated, this, [this] { PrivacyLinkClicked(); });

  SendBtn->setFocus();
  // The editor starts empty and has sent no textChanged yet, so Send must be disabled explicitly
  // here.
  UpdateSendButton();
}

QString TSendFeedbackForm::Translated(const char* text) const {
  const QString source = QString::fromUtf8(text);
  return FLocalization ? FLocalization->TranslateText(source) : source;
}

// Translates Qt's result into the command dialogs' own values: callers compare with ModalResultOk,
// not with QDialog::Accepted. Cancel and Escape both end in the other value.
int TSendFeedbackForm::ShowModal() { return exec() == QDialog::Accepted ? ModalResultOk : 2; }

TCommandParameterPtr TSendFeedbackForm::GetParameter() {
  const TSendFeedbackReason reason =
      FeedbackBtn->isChecked() ? TSendFeedbackReason::Feedback : TSendFeedbackReason::Problem;
  return std::make_shared<TSendFeedbackCommandParameter>(reason, Edit->toPlainText().trimmed());
}

// Blanks and line breaks alone do not count as text, in line with GetParameter, which would trim
// them to nothing.
void TSendFeedbackForm::UpdateSendButton() { SendBtn->setEnabled(!Edit->toPlainText().trimmed().isEmpty()); }

void TSendFeedbackForm::EditChanged() {
  const QString text = Edit->toPlainText();
  // The length counts UTF-16 units before trimming, so surrounding blanks use up the limit too.
  // With 32770 units the last two are dropped.
  if (text.size() > MaxLength) {
    // A paste past the limit keeps its first part, as a memo with a maximum length does.
    const QSignalBlocker block(Edit);
    // The blocker keeps this call from entering EditChanged again through textChanged.
    // setPlainText puts the cursor at the start, hence the move to the end, where typing can go
    // on.
    Edit->setPlainText(text.left(MaxLength));
    Edit->moveCursor(QTextCursor::End);
  }
  UpdateSendButton();
}

bool TSendFeedbackForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit) {
    if (event->type() == QEvent::FocusIn) {
      Placeholder->hide();
    } else if (event->type() == QEvent::FocusOut) {
      // Must come before the next line, which reads the button's state: a text of blanks disables
      // Send and so brings the hint back, while real text keeps it hidden.
      UpdateSendButton();
      Placeholder->setVisible(!SendBtn->isEnabled());
    } else if (event->type() == QEvent::KeyRelease) {
      UpdateSendButton();
    }
  }
  // The event is only observed; the editor still handles it.
  return QDialog::eventFilter(watched, event);
}

// The page is named by TShowWebsiteSite::Privacy, not by the link's address. Without a command
// factory nothing happens.
void TSendFeedbackForm::PrivacyLinkClicked() {
  if (FCommandFactory)
    FCommandFactory->Execute(CommandNameToString(TCommandName::ShowWebsite),
                             std::make_shared<TShowWebsiteCommandParameter>(TShowWebsiteSite::Privacy),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
}
