#pragma once
// The preferences window: a navigation list of pages on the left and one page at a time on the
// right. Pages write their keys only when the window closes with OK; the window then announces
// the change once.

#include "core/contracts/Velmira.Interfaces.PreferencesForm.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"
#include "ui/dialogs/preferences/Velmira.PreferencesServices.h"

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

class TPreferencesForm : public QDialog, public IPreferencesHost {
  Q_OBJECT

public:
  explicit TPreferencesForm(const TPreferencesServices& services, QWidget* parent = nullptr);
  // Closes the pages as Cancel does when FormDestroy did not run.
  ~TPreferencesForm() override;

  // The pages in display order, and whether each has been arranged.
  const std::vector<std::pair<std::shared_ptr<IPreferencesEntry>, bool>>& Entries() const { return FEntries; }
  int ActiveEntry() const { return FActiveEntry; }
  void ShowEntry(int index);
  void SetRestartNeeded() override { SetRestartHintVisible(true); }
  bool IsRestartHintVisible() const;
  // After the modal loop ended: every page applies on OK or is closed on Cancel, each on its
  // own (a page that fails is reported and the others still run); then the plug-in pages are
  // let go and, on OK, TPreferencesChangedMessage goes out.
  void FormDestroy(int result);

  // Set when a change that takes effect at the next start was confirmed during this run.
  static bool RestartNeeded;

  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* BackBtn;
  QPushButton* NextBtn;
  QListWidget* NavigationListBox;
  QWidget* EntryLayout;
  QWidget* MessageLayout;
  QLabel* InfoGlyph;
  QLabel* Label1;

private:
  void BuildEntries();
  void FillNavigation();
  void SetRestartHintVisible(bool visible);
  void Step(int delta);

  TPreferencesServices FServices;
  TFormTexts _;
  std::vector<std::pair<std::shared_ptr<IPreferencesEntry>, bool>> FEntries;
  int FActiveEntry = -1;
  int FUpdateCount = 0;
  bool FDestroyed = false;
  QVBoxLayout* FEntryColumn;
};
