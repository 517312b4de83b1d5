#pragma once
// Help > System Information: the system information report as text to read and copy.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class ILocalization;
class QPlainTextEdit;
class QPushButton;

class TSystemInformationForm : public QDialog {
  Q_OBJECT

public:
  static constexpr QSize ClientSize{660, 400};
  static constexpr QSize MinimumClientSize{560, 300};

  // lines: the report; copyFailed: told when copying raised (the window stays open).
  TSystemInformationForm(const QStringList& lines, std::function<void()> copyFailed = {},
                         std::shared_ptr<ILocalization> localization = nullptr, QWidget* parent = nullptr);

  // Selects the whole text and copies it to the clipboard.
  void Copy();

  QPlainTextEdit* InformationEdit = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CopyBtn = nullptr;

private:
  QString Translated(const char* text) const;

  std::function<void()> FCopyFailed;
  std::shared_ptr<ILocalization> FLocalization;
};
