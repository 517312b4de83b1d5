/*
 * Exercises the feedback dialog through its public widgets: what it shows on opening, when Send
 * becomes available, what GetParameter() returns and how it closes. A fixture hands the form a
 * recording command factory, so the privacy link can be followed without opening anything, and a
 * localization that translates a single word. Most checks work on a form that is not shown; just
 * the last test runs it modally, closing it through a queued click.
 */
#include "ui/mainwindow/dialogs/SendFeedbackFormUnit.h"

#include "commands/Velmira.Command.SendFeedback.h"
#include "commands/Velmira.Command.ShowWebsite.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Records the commands the dialog runs.
class TFeedbackFormCommands : public ICommandFactory {
public:
  struct TCall {
    QString Name;
    TCommandParameterPtr Parameter;
    TCommandOptions Options;
  };
  std::vector<TCall> Calls;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  // Stores one entry per parameter, so a command run with two parameters would appear twice and
  // one with an empty list not at all. The test of the privacy link counts on exactly one entry.
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult) override {
    for (TCommandParameterPtr& parameter : parameters)
      Calls.push_back({name, parameter, options});
  }
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }
};

class SendFeedbackForm : public testing::Test {
protected:
  // The result refers into Answer, which keeps the parameter alive. The next call replaces Answer,
  // so read a returned reference before calling again.
  const TSendFeedbackCommandParameter& Parameter() {
    Answer = Form.GetParameter();
    const auto* parameter = dynamic_cast<const TSendFeedbackCommandParameter*>(Answer.get());
    EXPECT_NE(parameter, nullptr);
    return *parameter;
  }
  // Sends the event straight to the memo, so the outcome does not depend on the test window really
  // having the keyboard focus.
  void Focus(QEvent::Type type) {
    QFocusEvent event(type);
    QCoreApplication::sendEvent(Form.Edit, &event);
  }

  // Declared before Form because members are initialised in this order and Form's initialiser
  // takes Commands.
  std::shared_ptr<TFeedbackFormCommands> Commands = std::make_shared<TFeedbackFormCommands>();
  TSendFeedbackForm Form{Commands, std::make_shared<TStandInLocalization>(
                                       [](const QString& text) { return text == "Send" ? QStringLiteral("Senden") : text; })};
  TCommandParameterPtr Answer;
};

TEST_F(SendFeedbackForm, OpensWithFeedbackCheckedAndNothingToSend) {
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("Send Feedback"));
  EXPECT_EQ(Form.size(), QSize(449, 365));
  EXPECT_EQ(Form.SendBtn->text(), QStringLiteral("Senden")) << "texts are translated";
  EXPECT_EQ(Form.SendBtn->geometry(), QRect(353, 6, 88, 22));
  EXPECT_EQ(Form.CancelBtn->geometry(), QRect(353, 33, 88, 22));
  EXPECT_EQ(Form.Edit->geometry(), QRect(8, 90, 330, 200));
  EXPECT_TRUE(Form.FeedbackBtn->isChecked());
  EXPECT_FALSE(Form.ReportProblemBtn->isChecked());
  EXPECT_FALSE(Form.SendBtn->isEnabled());
  EXPECT_TRUE(Form.SendBtn->isDefault());
  EXPECT_EQ(Form.Placeholder->text(), QStringLiteral("Describe your problem or feedback"));
  EXPECT_FALSE(Form.Placeholder->isHidden());
}

TEST_F(SendFeedbackForm, BlanksKeepSendDisabledAndTheAnswerIsTrimmed) {
  // A text made up of spaces, a tab and line breaks counts as empty, so there is nothing to send.
  Form.Edit->setPlainText(QStringLiteral("  \r\n\t\n "));
  EXPECT_FALSE(Form.SendBtn->isEnabled());
  Form.Edit->setPlainText(QStringLiteral("\n  The eraser is great. \n"));
  EXPECT_TRUE(Form.SendBtn->isEnabled());
  EXPECT_EQ(Parameter().Reason, TSendFeedbackReason::Feedback);
  EXPECT_EQ(Parameter().Content, QStringLiteral("The eraser is great."));
  Form.ReportProblemBtn->setChecked(true);
  EXPECT_FALSE(Form.FeedbackBtn->isChecked());
  EXPECT_EQ(Parameter().Reason, TSendFeedbackReason::Problem);

  // Overshoots the limit by 500 characters; the memo must cut the text back to exactly MaxLength.
  Form.Edit->setPlainText(QString(TSendFeedbackForm::MaxLength + 500, QLatin1Char('x')));
  EXPECT_EQ(Form.Edit->toPlainText().size(), TSendFeedbackForm::MaxLength);
}

TEST_F(SendFeedbackForm, ThePlaceholderHidesInTheMemoAndComesBackOnlyForNoText) {
  Focus(QEvent::FocusIn);
  EXPECT_TRUE(Form.Placeholder->isHidden());
  Focus(QEvent::FocusOut);
  EXPECT_FALSE(Form.Placeholder->isHidden());
  Focus(QEvent::FocusIn);
  Form.Edit->setPlainText(QStringLiteral("Hi"));
  Focus(QEvent::FocusOut);
  EXPECT_TRUE(Form.Placeholder->isHidden());
}

TEST_F(SendFeedbackForm, ThePrivacyLinkOpensThePrivacyPageWhileTheDialogIsOpen) {
  emit Form.PrivacyLabel->linkActivated(QString());
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("ShowWebsite"));
  const auto* site = dynamic_cast<const TShowWebsiteCommandParameter*>(Commands->Calls[0].Parameter.get());
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->FSite, TShowWebsiteSite::Privacy);
  EXPECT_EQ(Commands->Calls[0].Options, TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  EXPECT_TRUE(Form.PrivacyLabel->text().contains(QStringLiteral("Privacy Statement</a>")));
}

TEST_F(SendFeedbackForm, SendAnswersOkAndCancelDoesNot) {
  Form.Edit->setPlainText(QStringLiteral("Hi"));
  QTimer::singleShot(0, Form.SendBtn, &QPushButton::click);
  EXPECT_EQ(Form.ShowModal(), ICommandDialogForm::ModalResultOk);
  // The same form is run a second time, so an accepted result left from the first run would show
  // up here.
  QTimer::singleShot(0, Form.CancelBtn, &QPushButton::click);
  EXPECT_NE(Form.ShowModal(), ICommandDialogForm::ModalResultOk);
}

} // namespace
