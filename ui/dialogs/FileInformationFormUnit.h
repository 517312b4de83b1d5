#pragma once
// The "File Information" window: the active document's Exif data as read-only rows under the
// headers of their sections, in a scrolling box. Every text is shown as plain text.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/dialogs/models/FileInformationFormUnit.Rows.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

class TFileInformationForm : public QDialog {
  Q_OBJECT

public:
  TFileInformationForm(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                       QWidget* parent = nullptr);

  const std::vector<TFileInformationRow>& Rows() const { return FRows; }
  int32_t HeaderCount() const { return FHeaderCount; }

  QScrollArea* ContentBox = nullptr;
  QPushButton* OkBtn = nullptr;

private:
  void AddHeader(const QString& text);
  void AddValue(const QString& label, const QString& value);

  TFormTexts _;
  std::vector<TFileInformationRow> FRows;
  QVBoxLayout* FContent = nullptr;
  int32_t FHeaderCount = 0;
};
