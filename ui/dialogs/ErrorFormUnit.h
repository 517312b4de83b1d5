#pragma once
// The error window: tells the user that something went wrong, shows the message and, when the
// report has text, the report under its ID, with a box for a comment. With a report service
// configured the report can be sent: only by a click on "Send Error Report" (Enter in the
// comment is a new line, Escape and closing send nothing), its screenshot only when the user
// ticked "Include screenshot" under its thumbnail. The upload runs on a worker thread while the
// window waits, disabled, under the progress display. Its parts stack from the top; hidden parts
// take no room.

#include "core/contracts/Velmira.ErrorReport.Data.h"

#include <QDialog>

#include <memory>

class IErrorReportUploaderFactory;
class ILocalization;
class IProgress;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// What the window sends with: the uploaders, the report service's address (empty: nothing is
// sent and the comment box is hidden) and the progress display, when there is one.
struct TErrorFormSending {
  std::shared_ptr<IErrorReportUploaderFactory> Uploaders;
  QString Address;
  std::shared_ptr<IProgress> Progress;
};

class TErrorForm : public QDialog {
  Q_OBJECT

public:
  // Texts pass through localization when there is one.
  explicit TErrorForm(std::shared_ptr<ILocalization> localization = nullptr, TErrorFormSending sending = {});
  ~TErrorForm() override;

  // A copy of the report; the message becomes its Msg. The report part shows only for a
  // report with text.
  void SetErrorReport(const TErrorReportData& report);
  // The message part shows only for a message.
  void SetErrorMsg(const QString& message);

  QString ErrorMsg() const;
  // The report text as the window shows it, lines joined by CR LF.
  QString ReportText() const;
  bool IsReportShown() const;
  bool IsMessageShown() const;
  // Whether the button sends the report (it then reads "Send Error Report").
  bool IsSendButton() const;
  // The send button, "OK" while there is nothing to send.
  QPushButton* OkButton() const;
  QPushButton* CancelButton() const;
  QPlainTextEdit* CommentsEdit() const;
  QCheckBox* ScreenshotBox() const;

  // Lays the visible parts out as a column, then runs the window modally.
  int exec() override;
  void reject() override;

private:
  QString Translate(const char* text) const;
  void Arrange();
  void SendBtnClick();
  void Send(const TErrorReportData& report, const QString& comment) const;

  std::shared_ptr<ILocalization> FLocalization;
  TErrorFormSending FSending;
  TErrorReportData FErrorReport;
  bool FUploading = false;
  QLabel* FLogoImage = nullptr;
  QWidget* FReportLayout = nullptr;
  QWidget* FDetailsLayout = nullptr;
  QWidget* FCommentsLayout = nullptr;
  QWidget* FDataLayout = nullptr;
  QLabel* FMessageLabel = nullptr;
  QPlainTextEdit* FCommentsEdit = nullptr;
  QPlainTextEdit* FDataEdit = nullptr;
  QCheckBox* FScreenshotBox = nullptr;
  QPushButton* FSendBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
};
