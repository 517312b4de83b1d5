#include "ui/dialogs/ErrorFormUnit.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.Memo.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 530;
constexpr int PartWidth = 514;
constexpr int Gap = 8;
constexpr int ReportTop = 68;

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new TOVTLabel(parent);
  label->setText(text);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A part of the column: a caption above its content.
QWidget* Part(QWidget* parent, QLabel* caption, QWidget* content, int height) {
  auto* part = new QWidget(parent);
  auto* layout = new QVBoxLayout(part);
  layout->setContentsMargins(0, 0, 0, 0);
  if (caption)
    layout->addWidget(caption);
  layout->addWidget(content, 1);
  part->setFixedSize(PartWidth, height);
  return part;
}

} // namespace

TErrorForm::TErrorForm(std::shared_ptr<ILocalization> localization) : FLocalization(std::move(localization)) {
  setObjectName(QStringLiteral("ErrorForm"));
  setWindowTitle(QStringLiteral("Velmira"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* intro = WrappedLabel(
      Translate("The application %s has encountered an unknown error. We are sorry for the inconvenience.")
          .replace(QStringLiteral("%s"), QStringLiteral("Velmira")),
      this);
  QFont large = intro->font();
  large.setPointSize(14);
  intro->setFont(large);
  intro->setGeometry(72, Gap, 450, 48);
  FReportLayout = Part(this, nullptr,
                       WrappedLabel(Translate("An error report has been created that can be sent to the manufacturer "
                                              "to improve %s. This error report will be treated confidential and "
                                              "anonymous.")
                                        .replace(QStringLiteral("%s"), QStringLiteral("Velmira")),
                                    this),
                       50);
  FMessageLabel = WrappedLabel(QString(), this);
  FMessageLabel->setObjectName(QStringLiteral("Label4"));
  FDetailsLayout = Part(this, WrappedLabel(Translate("Error Message"), this), FMessageLabel, 50);
  FDataEdit = new TOVTMemo(this);
  FDataEdit->setObjectName(QStringLiteral("DataEdit"));
  FDataEdit->setReadOnly(true);
  FDataEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FDataLayout = Part(this, WrappedLabel(Translate("Error Report"), this), FDataEdit, 150);
  FSendBtn = new TOVTButton(this);
  FSendBtn->setObjectName(QStringLiteral("SendBtn"));
  FSendBtn->setText(Translate("OK"));
  FSendBtn->setDefault(true);
  FSendBtn->setFixedSize(140, 22);
  connect(FSendBtn, &QPushButton::clicked, this, &QDialog::accept);
  FReportLayout->hide();
  FDetailsLayout->hide();
  FDataLayout->hide();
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
QPushButton* TErrorForm::OkButton() const { return FSendBtn; }

void TErrorForm::Arrange() {
  int y = ReportTop;
  for (QWidget* part : {FReportLayout, FDetailsLayout, FDataLayout}) {
    if (part->isHidden())
      continue;
    part->move(Gap, y);
    y += part->height() + Gap;
  }
  FSendBtn->move(ClientWidth - Gap - FSendBtn->width(), y + 20);
  setFixedSize(ClientWidth, FSendBtn->y() + FSendBtn->height() + Gap);
}

int TErrorForm::exec() {
  Arrange();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  return QDialog::exec();
}
