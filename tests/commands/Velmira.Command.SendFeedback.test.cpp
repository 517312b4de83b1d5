/*
 * Drives the feedback command with local test doubles for progress, product information,
 * preferences and the uploader factory. The command takes the report address from the preferences,
 * asks the factory for an uploader at that address and sends the text as a comment on a report
 * named generic. The doubles record what reaches them in lists on the fixture's shared objects,
 * where the tests compare it with the command's answer.
 */
#include "commands/Velmira.Command.SendFeedback.h"

#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QSysInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Keeps Show and Hide in one list, so their order can be checked as well as their number; Update
// and Step leave no trace.
class TFeedbackProgress : public IProgress {
public:
  QStringList Calls;
  bool Show(const QString& text, int32_t steps) override {
    Calls << QStringLiteral("Show:%1:%2").arg(text).arg(steps);
    return true;
  }
  bool Hide() override {
    Calls << QStringLiteral("Hide");
    return true;
  }
  void Update(int32_t) override {}
  void Step() override {}
  bool Visible() override { return false; }
};

class TFeedbackProductInfo : public IProductInfo {
public:
  QString Name() override { return QStringLiteral("Velmira"); }
  int32_t VersionMajor() override { return 1; }
  int32_t VersionMinor() override { return 2; }
  int32_t VersionRelease() override { return 3; }
  QString Version() override { return QStringLiteral("1.2.3.45"); }
};

class TFeedbackPreferences : public IPreferences {
public:
  bool LoadFrom(const QString&) override { return false; }
  bool SaveTo(const QString&) override { return false; }
  TVariantValue GetValue(TPreferencesEntry entry) const override {
    return entry == TPreferencesEntry::ReportServiceAddress ? Address : TVariantValue();
  }
  void SetValue(TPreferencesEntry, const TVariantValue&) override {}
  // Public so that a test can swap it between runs; the command shares this object and sees the
  // new address on its next call.
  TVariantValue Address = TVariantValue("https://127.0.0.1:9/v5/api");
};

// Records the uploaders asked for and the comments sent through them.
class TFeedbackUploaders : public IErrorReportUploaderFactory {
public:
  // Refuse and Raise take effect when a comment is sent, NoUploader earlier, when the uploader is
  // created.
  enum class TAnswer { Accept, Refuse, Raise, NoUploader };
  TAnswer Answer = TAnswer::Accept;
  QStringList Endpoints;
  QStringList Comments;

  std::unique_ptr<IErrorReportUploader> Create(const QString& apiEndpoint) override {
    // Recorded before the choice below, so an empty list proves that Create was never called, not
    // merely that it gave nothing.
    Endpoints << apiEndpoint;
    if (Answer == TAnswer::NoUploader)
      return nullptr;
    return std::make_unique<TUploader>(*this);
  }

private:
  class TUploader : public IErrorReportUploader {
  public:
    // Holds a reference to the factory, which must therefore outlive the uploaders it makes.
    explicit TUploader(TFeedbackUploaders& owner) : FOwner(owner) {}
    // Refuses new reports, so a send that succeeds must rest on AddComment.
    bool NewReport(const TErrorReportData&) override { return false; }
    bool AddComment(const QString& reportID, const QString& comment) override {
      // Noted before the throw or the refusal, so failed sends leave their comment in the list
      // too.
      FOwner.Comments << reportID + QLatin1Char('|') + comment;
      if (FOwner.Answer == TAnswer::Raise)
        throw std::runtime_error("connection refused");
      return FOwner.Answer == TAnswer::Accept;
    }

  private:
    TFeedbackUploaders& FOwner;
  };
};

class SendFeedbackCommand : public testing::Test {
protected:
  // Execute is called without asking CanExecute first, so the tests also see how it treats input
  // that CanExecute turns down. The command needs no document, hence the null.
  bool Run(const TCommandParameterPtr& parameter) { return Command.Execute(nullptr, parameter); }
  static TCommandParameterPtr Text(TSendFeedbackReason reason, const QString& content) {
    return std::make_shared<TSendFeedbackCommandParameter>(reason, content);
  }

  // Progress, Preferences and Uploaders must stay declared before Command: members are initialised
  // in the order of declaration, and Command is built from them.
  std::shared_ptr<TFeedbackProgress> Progress = std::make_shared<TFeedbackProgress>();
  std::shared_ptr<TFeedbackPreferences> Preferences = std::make_shared<TFeedbackPreferences>();
  std::shared_ptr<TFeedbackUploaders> Uploaders = std::make_shared<TFeedbackUploaders>();
  TSendFeedbackCommand Command{std::make_shared<TStandInLocalization>(), Progress,
                               std::make_shared<TFeedbackProductInfo>(), Preferences, Uploaders};
};

TEST_F(SendFeedbackCommand, RefusesAnotherParameterAndABlankText) {
  struct TCase {
    const char* Name;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  };
  // A parameter of the base class is refused just as null is, and text made only of white space
  // counts as empty; blanks around a word do no harm.
  const TCase cases[] = {
      {"none", nullptr, TCanExecuteResult::InvalidParameter},
      {"another class", std::make_shared<TCommandParameter>(), TCanExecuteResult::InvalidParameter},
      {"empty", Text(TSendFeedbackReason::Feedback, QString()), TCanExecuteResult::InvalidParameter},
      {"blanks and line breaks", Text(TSendFeedbackReason::Problem, QStringLiteral(" \r\n\t \n ")),
       TCanExecuteResult::InvalidParameter},
      {"a word", Text(TSendFeedbackReason::Feedback, QStringLiteral(" Nice ")), TCanExecuteResult::Ok},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Command.CanExecute(nullptr, c.Parameter), c.Expected) << c.Name;
}

TEST_F(SendFeedbackCommand, SendsTheTrimmedTextWithVersionAndSystemUnderTheGenericID) {
  EXPECT_TRUE(Run(Text(TSendFeedbackReason::Problem, QStringLiteral("\r\n  It stops when I save.  \n"))));
  EXPECT_EQ(Uploaders->Endpoints, QStringList{QStringLiteral("https://127.0.0.1:9/v5/api")});
  // The part before the bar is the report ID handed to the uploader. After it come the header
  // lines, an empty line and the text without its outer blanks and line breaks.
  const QString expected = QStringLiteral("generic|Reason: Problem\r\nVersion: 1.2.3.45\r\nOS: ") +
                           QSysInfo::prettyProductName() + QStringLiteral("\r\n\r\nIt stops when I save.");
  EXPECT_EQ(Uploaders->Comments, QStringList{expected});
  EXPECT_EQ(Progress->Calls, (QStringList{QStringLiteral("Show:Processing command:0"), QStringLiteral("Hide")}));

  // Trimming applies to the ends alone, so the line break between a and b stays while the last
  // blank goes.
  EXPECT_EQ(TSendFeedbackCommand::Message(TSendFeedbackReason::Feedback, "9", "OS", "a\r\nb "),
            QStringLiteral("Reason: Feedback\r\nVersion: 9\r\nOS: OS\r\n\r\na\r\nb"));
}

// The command never raises: every failure answers false, and the progress display goes.
TEST_F(SendFeedbackCommand, AFailedSendAnswersFalseAndHidesTheProgress) {
  struct TCase {
    const char* Name;
    TFeedbackUploaders::TAnswer Answer;
  };
  const TCase cases[] = {{"refused", TFeedbackUploaders::TAnswer::Refuse},
                         {"raised", TFeedbackUploaders::TAnswer::Raise},
                         {"no uploader", TFeedbackUploaders::TAnswer::NoUploader}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Uploaders->Answer = c.Answer;
    // The three cases share one progress object, so it is emptied here to let the two calls below
    // be counted for each case.
    Progress->Calls.clear();
    TLogRecorder log;
    EXPECT_FALSE(Run(Text(TSendFeedbackReason::Feedback, QStringLiteral("Thanks"))));
    EXPECT_EQ(Progress->Calls.size(), 2);
    EXPECT_EQ(Progress->Calls.value(1), QStringLiteral("Hide"));
    if (c.Answer == TFeedbackUploaders::TAnswer::Raise) {
      EXPECT_EQ(log.Lines().filter(QStringLiteral("Failed to send feedback: connection refused")).size(), 1)
          << log.Lines().join('\n').toStdString();
    }
  }
  EXPECT_FALSE(Run(std::make_shared<TCommandParameter>()));
}

// Without a usable report address the command is not offered and, run all the same, sends nothing:
// no uploader is even made. An address that is no text counts as none.
TEST_F(SendFeedbackCommand, WithoutAReportAddressNothingIsSent) {
  const TCommandParameterPtr text = Text(TSendFeedbackReason::Feedback, QStringLiteral("Thanks"));
  // Plain http leaves the user's text readable on the way: it counts as no address.
  for (const TVariantValue& address : {TVariantValue(QString()), TVariantValue(" \t "), TVariantValue(7),
                                       TVariantValue("http://reports.example/v5/api"), TVariantValue("ftp://x/v5/api")}) {
    Preferences->Address = address;
    // The helper gives an empty string for blank, non-text and non-https values alike, and the
    // answers of CanExecute and Execute agree with it.
    EXPECT_EQ(ReportServiceAddress(*Preferences), QString());
    EXPECT_EQ(Command.CanExecute(nullptr, text), TCanExecuteResult::NotSupported);
    EXPECT_FALSE(Run(text));
  }
  // Checked after all five runs: not one of them reached the factory.
  EXPECT_TRUE(Uploaders->Endpoints.isEmpty());
  // Blanks around an https address are cut off before use, as the recorded endpoint shows.
  Preferences->Address = TVariantValue(" https://reports.example/v5/api ");
  EXPECT_EQ(Command.CanExecute(nullptr, text), TCanExecuteResult::Ok);
  EXPECT_TRUE(Run(text));
  EXPECT_EQ(Uploaders->Endpoints, QStringList{QStringLiteral("https://reports.example/v5/api")});
}

} // namespace
