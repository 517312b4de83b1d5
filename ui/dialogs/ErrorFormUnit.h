#pragma once
// The error window: tells the user that something went wrong, shows the message and, when the
// report has text, the report under its ID. Its parts stack from the top; hidden parts take no
// room.

#include "core/contracts/Velmira.ErrorReport.Data.h"

#include <QDialog>

#include <memory>

class ILocalization;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TErrorForm : public QDialog {
  Q_OBJECT

public:
  // Texts pass through localization when there is one.
  explicit TErrorForm(std::shared_ptr<ILocalization> localization = nullptr);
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
  QPushButton* OkButton() const;

  // Lays the visible parts out as a column, then runs the window modally.
  int exec() override;

private:
  QString Translate(const char* text) const;
  void Arrange();

  std::shared_ptr<ILocalization> FLocalization;
  TErrorReportData FErrorReport;
  QWidget* FReportLayout = nullptr;
  QWidget* FDetailsLayout = nullptr;
  QWidget* FDataLayout = nullptr;
  QLabel* FMessageLabel = nullptr;
  QPlainTextEdit* FDataEdit = nullptr;
  QPushButton* FSendBtn = nullptr;
};
