/*
 * Builds a fixed-size dialog whose rows are read once, in the constructor, from the active
 * document's Exif data. The rows are kept in FRows and turned into widgets in the same order, in
 * one column inside the scroll area. Nothing here listens to the document afterwards, so an open
 * window keeps showing what it read.
 */
#include "ui/dialogs/FileInformationFormUnit.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Exif.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString FileInformationFormName = QStringLiteral("FileInformationForm");
constexpr int FileInformationRowHeight = 22;

// Texts from outside files: never read as markup, never wrapped.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setText(text);
  return label;
}

} // namespace

TFileInformationForm::TFileInformationForm(std::shared_ptr<IDocuments> documents,
                                           std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), FileInformationFormName) {
  setObjectName(FileInformationFormName);
  setWindowTitle(_("File Information"));
  setFixedSize(600, 520);
  auto* row = new QHBoxLayout(this);
  ContentBox = new QScrollArea(this);
  ContentBox->setObjectName(QStringLiteral("ContentBox"));
  ContentBox->setWidgetResizable(true);
  auto* content = new QWidget(ContentBox);
  FContent = new QVBoxLayout(content);
  FContent->setSpacing(0);
  // QScrollArea needs the widget's layout in place before setWidget, or the content may stay
  // invisible.
  ContentBox->setWidget(content);
  row->addWidget(ContentBox, 1);
  auto* buttons = new QVBoxLayout;
  OkBtn = new QPushButton(_("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  OkBtn->setFixedWidth(88);
  buttons->addWidget(OkBtn);
  buttons->addStretch();
  row->addLayout(buttons);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

  // Without documents, an active document or its data, the rows stay empty and the box opens
  // blank. The shared pointer holds the document while its data is read.
  const std::shared_ptr<IDocument> active = documents ? documents->GetActive() : nullptr;
  if (const TDocumentData* data = active ? active->Data() : nullptr)
    FRows = FileInformationRows(data->Exif().ExifData());
  for (const TFileInformationRow& item : FRows) {
    if (item.Header)
      AddHeader(_(item.Label));
    else
      AddValue(_(item.Label), item.Value);
  }
  // The resizable content fills the box, so the stretch takes the spare height and a short list
  // stays at the top.
  FContent->addStretch();
}

void TFileInformationForm::AddHeader(const QString& text) {
  auto* header = new QWidget(FContent->parentWidget());
  header->setFixedHeight(FileInformationRowHeight);
  auto* layout = new QHBoxLayout(header);
  // Later headers get 8 pixels above the text, within the same fixed height; the first gets none.
  // This needs FHeaderCount before it is raised below.
  layout->setContentsMargins(8, FHeaderCount == 0 ? 0 : 8, 0, 0);
  QLabel* label = PlainLabel(text, header);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
  FContent->addWidget(header);
  ++FHeaderCount;
}

void TFileInformationForm::AddValue(const QString& label, const QString& value) {
  // An empty value takes no line, though its row stays in Rows(), so that list can be longer than
  // what is shown.
  if (value.isEmpty())
    return;
  auto* line = new QWidget(FContent->parentWidget());
  line->setFixedHeight(FileInformationRowHeight);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(16, 0, 0, 0);
  QLabel* name = PlainLabel(label, line);
  name->setFixedWidth(200);
  layout->addWidget(name);
  layout->addWidget(PlainLabel(value, line), 1);
  FContent->addWidget(line);
}
