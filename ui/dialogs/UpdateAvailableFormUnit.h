#pragma once
// The "Update Available" window: announces the new version, shows its release notes in the
// user's language and offers "Install Update" or "Later". Without notes the window shrinks to
// the announcement and the buttons.

#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

#include <memory>

class ILocalization;
class QLabel;
class QPushButton;
class TOVTHtmlPanel;

class TUpdateAvailableForm : public QDialog {
  Q_OBJECT

public:
  explicit TUpdateAvailableForm(std::shared_ptr<ILocalization> localization = nullptr, QWidget* parent = nullptr);

  void SetChangelog(const QString& changelog);
  // Lays the window out for what it shows, then runs it modally.
  int ShowModal();
  // The layout ShowModal makes, for the tests.
  void Arrange();

  QLabel* LogoImage = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  TOVTHtmlPanel* ReleaseNotesViewer = nullptr;
  QPushButton* LaterBtn = nullptr;
  QPushButton* InstallBtn = nullptr;

private:
  TFormTexts _;
  std::shared_ptr<ILocalization> FLocalization;
};

class TUpdateAvailableFormAccess : public IUpdateAvailableForm {
public:
  explicit TUpdateAvailableFormAccess(std::shared_ptr<ILocalization> localization = nullptr,
                                      TFormRunner<TUpdateAvailableForm> run = {});
  bool Show(const QString& changelog) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  TFormRunner<TUpdateAvailableForm> FRun;
};

// Registers the access under IUpdateAvailableForm, translating through ILocalization when that
// is registered.
void RegisterUpdateAvailableFormTypes();
