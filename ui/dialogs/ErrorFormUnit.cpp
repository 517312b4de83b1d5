#include "ui/dialogs/ErrorFormUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.ErrorReportUploader.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.Memo.h"
#include "ui/controls/Velmira.MainIcon.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <atomic>
#include <thread>

namespace {

using TErrorFormLog = TLog<TErrorForm>;

constexpr int ClientWidth = 530;
constexpr int PartWidth = 514;
constexpr int Gap = 8;
constexpr int ReportTop = 68;
constexpr int LogoSize = 48;
constexpr QSize ThumbnailSize(36, 20);

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new TOVTLabel(parent);
  label->setText(text);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A part of the column: a caption above its content.
QWidget* Part(QWidget* parent, const QString& name, QLabel* caption, QWidget* content, int height) {
  auto* part = new QWidget(parent);
  part->setObjectName(name);
  auto* layout = new QVBoxLayout(part);
  layout->setContentsMargins(0, 0, 0, 0);
  if (caption)
    layout->addWidget(caption);
  layout->addWidget(content, 1);
  part->setFixedSize(PartWidth, height);
  return part;
}

// Enter must not close the window: no button is a default one.
TOVTButton* PlainButton(QWidget* parent, const QString& name, const QString& text, int width) {
  auto* button = new TOVTButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFixedSize(width, 22);
  return button;
}

} // namespace

TErrorForm::TErrorForm(std::shared_ptr<ILocalization> localization, TErrorFormSending sending)
    : FLocalization(std::move(localization)), FSending(std::move(sending)),
      FErrorReport(TErrorReportData::Create(QString())) {
  if (!FSending.Uploaders)
    FSending.Address.clear();
  setObjectName(QStringLiteral("ErrorForm"));
  setWindowTitle(QStringLiteral("Velmira"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  FLogoImage = new QLabel(this);
  FLogoImage->setObjectName(QStringLiteral("LogoImage"));
  FLogoImage->setGeometry(Gap, Gap, LogoSize, LogoSize);
  QImage logo;
  LoadMainIconBitmap(logo, LogoSize, LogoSize);
  FLogoImage->setPixmap(QPixmap::fromImage(logo));
  auto* intro = WrappedLabel(
      Translate("The application %s has encountered an unknown error. We are sorry for the inconvenience.")
          .replace(QStringLiteral("%s"), QStringLiteral("Velmira")),
      this);
  intro->setObjectName(QStringLiteral("Label1"));
  QFont large = intro->font();
  large.setPointSize(14);
  intro->setFont(large);
  intro->setGeometry(72, Gap, 450, 48);
  FReportLayout = Part(this, QStringLiteral("ReportLayout"), nullptr,
                       WrappedLabel(Translate("An error report has been created that can be sent to the manufacturer "
                                              "to improve %s. This error report will be treated confidential and "
                                              "anonymous.")
                                        .replace(QStringLiteral("%s"), QStringLiteral("Velmira")),
                                    this),
                       50);
  FMessageLabel = WrappedLabel(QString(), this);
  FMessageLabel->setObjectName(QStringLiteral("Label4"));
  FDetailsLayout =
      Part(this, QStringLiteral("DetailsLayout"), WrappedLabel(Translate("Error Message"), this), FMessageLabel, 50);
  FCommentsEdit = new TOVTMemo(this);
  FCommentsEdit->setObjectName(QStringLiteral("CommentsEdit"));
  FCommentsEdit->setTabChangesFocus(true);
  FCommentsLayout = Part(this, QStringLiteral("CommentsLayout"), WrappedLabel(Translate("Please tell us more"), this),
                         FCommentsEdit, 120);
  FDataEdit = new TOVTMemo(this);
  FDataEdit->setObjectName(QStringLiteral("DataEdit"));
  FDataEdit->setReadOnly(true);
  FDataEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FDataLayout =
      Part(this, QStringLiteral("DataLayout"), WrappedLabel(Translate("Error Report"), this), FDataEdit, 150);
  FScreenshotBox = new QCheckBox(Translate("Include screenshot"), this);
  FScreenshotBox->setObjectName(QStringLiteral("ScreenshotBox"));
  FScreenshotBox->setChecked(false);
  FScreenshotBox->setIconSize(ThumbnailSize);
  FScreenshotBox->setFixedSize(240, 22);
  FSendBtn = PlainButton(this, QStringLiteral("SendBtn"), Translate("OK"), 140);
  FCancelBtn = PlainButton(this, QStringLiteral("CancelBtn"), Translate("Do not send"), 120);
  connect(FSendBtn, &QPushButton::clicked, this, &TErrorForm::SendBtnClick);
  connect(FCancelBtn, &QPushButton::clicked, this, &TErrorForm::reject);
  FReportLayout->hide();
  FDetailsLayout->hide();
  FDataLayout->hide();
  FCancelBtn->hide();
  FScreenshotBox->hide();
  FCommentsLayout->setVisible(!FSending.Address.isEmpty());
  Arrange();
}

TErrorForm::~TErrorForm() = default;

QString TErrorForm::Translate(const char* text) const {
  const QString source = QString::fromUtf8(text);
  return FLocalization ? FLocalization->TranslateText(source) : source;
}

void TErrorForm::SetErrorReport(const TErrorReportData& report) {
  FErrorReport = report;
  SetErrorMsg(report.Msg);
  const bool hasText = FErrorReport.HasContents(ErrorReportTextContents);
  FReportLayout->setVisible(hasText);
  FDataLayout->setVisible(hasText);
  FDataEdit->setPlainText(hasText ? FErrorReport.GetContents(ErrorReportTextContents).join(QStringLiteral("\r\n"))
                                  : QString());
  const bool sends = hasText && !FSending.Address.isEmpty();
  FSendBtn->setProperty("tag", sends ? 1 : 0);
  FSendBtn->setText(Translate(sends ? "Send Error Report" : "OK"));
  FCancelBtn->setVisible(sends);
  // The screenshot is the user's artwork: it goes only when the user saw it and ticked the box.
  QImage thumbnail;
  if (sends && FErrorReport.HasContent(TErrorReportDataContent::Screenshot)) {
    QImageReader reader(FErrorReport.Screenshot);
    reader.setAutoTransform(true);
    thumbnail = reader.read();
  }
  FScreenshotBox->setChecked(false);
  FScreenshotBox->setVisible(!thumbnail.isNull());
  if (!thumbnail.isNull()) {
    FScreenshotBox->setIcon(QPixmap::fromImage(
        thumbnail.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    FScreenshotBox->setToolTip(QStringLiteral("<img src=\"%1\" width=\"320\">")
                                   .arg(QUrl::fromLocalFile(FErrorReport.Screenshot).toString().toHtmlEscaped()));
  }
  Arrange();
}

void TErrorForm::SetErrorMsg(const QString& message) {
  FMessageLabel->setText(message);
  FDetailsLayout->setVisible(!message.isEmpty());
  Arrange();
}

QString TErrorForm::ErrorMsg() const { return FMessageLabel->text(); }
QString TErrorForm::ReportText() const { return FDataEdit->toPlainText().replace(u'\n', QStringLiteral("\r\n")); }
bool TErrorForm::IsReportShown() const { return !FDataLayout->isHidden(); }
bool TErrorForm::IsMessageShown() const { return !FDetailsLayout->isHidden(); }
bool TErrorForm::IsSendButton() const { return FSendBtn->property("tag").toInt() == 1; }
QPushButton* TErrorForm::OkButton() const { return FSendBtn; }
QPushButton* TErrorForm::CancelButton() const { return FCancelBtn; }
QPlainTextEdit* TErrorForm::CommentsEdit() const { return FCommentsEdit; }
QCheckBox* TErrorForm::ScreenshotBox() const { return FScreenshotBox; }

void TErrorForm::Arrange() {
  int y = ReportTop;
  for (QWidget* part : {FReportLayout, FDetailsLayout, FCommentsLayout, FDataLayout}) {
    if (part->isHidden())
      continue;
    part->move(Gap, y);
    y += part->height() + Gap;
  }
  FCancelBtn->move(256, y + 20);
  FSendBtn->move(ClientWidth - Gap - FSendBtn->width(), y + 20);
  FScreenshotBox->move(Gap, y + 20);
  setFixedSize(ClientWidth, FSendBtn->y() + FSendBtn->height() + Gap);
}

int TErrorForm::exec() {
  Arrange();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  if (!FCommentsLayout->isHidden())
    FCommentsEdit->setFocus(Qt::OtherFocusReason);
  return QDialog::exec();
}

void TErrorForm::reject() {
  // Nothing closes the window while its report is on the way.
  if (!FUploading)
    QDialog::reject();
}

void TErrorForm::SendBtnClick() {
  if (!IsSendButton() || FUploading) {
    if (!FUploading)
      accept();
    return;
  }
  TErrorReportData report = FErrorReport;
  if (!FScreenshotBox->isVisible() || !FScreenshotBox->isChecked())
    report.Screenshot.clear();
  const QString comment = FCommentsEdit->toPlainText();
  FUploading = true;
  setEnabled(false);
  const bool progress = FSending.Progress && FSending.Progress->Show(Translate("Sending error report"), 0);
  QEventLoop wait;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    Send(report, comment);
    done = true;
    QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // The web client ends every exchange within its total timeout, so the wait ends too.
  while (!done)
    wait.exec();
  worker.join();
  if (progress)
    FSending.Progress->Hide();
  setEnabled(true);
  FUploading = false;
  accept();
}

void TErrorForm::Send(const TErrorReportData& report, const QString& comment) const {
  try {
    const std::unique_ptr<IErrorReportUploader> uploader = FSending.Uploaders->Create(FSending.Address);
    if (!uploader || !uploader->NewReport(report)) {
      TErrorFormLog::Error("Unable to upload error report");
      return;
    }
    if (!comment.trimmed().isEmpty() && !uploader->AddComment(report.ID, comment))
      TErrorFormLog::Warning("Unable to add comment to error report");
  } catch (const std::exception& e) {
    TErrorFormLog::Error(e, "Failed to upload error report");
  } catch (...) {
    TErrorFormLog::Error("Failed to upload error report");
  }
}
