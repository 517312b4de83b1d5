#pragma once
// What every built-in page of the preferences window shares: a frame of 462 x 341 that reads
// its keys in table order when the window opens, writes them in the same order on OK, and keeps
// its change handlers silent while code sets its controls.

#include "core/contracts/Velmira.Interfaces.PreferencesForm.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"
#include "ui/dialogs/preferences/Velmira.PreferencesServices.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class TOVTComboTrackBar;

// A combo box's items and the enumeration value names they stand for: Names[item] is written;
// Shown maps every name the key may hold to its item (unlisted names show item 0).
struct TPreferencesChoice {
  std::vector<const char*> Names;
  std::vector<std::pair<const char*, int>> Shown;

  // Every name shown as the item it is written from.
  static TPreferencesChoice InOrder(std::vector<const char*> names);
};

class TPreferencesPage : public QWidget, public IPreferencesEntry {
public:
  TPreferencesPage(const TPreferencesServices& services, const QString& name, const char* title);

  QString GetTitle() override;
  QWidget* GetFrame() override { return this; }
  void Initialize(IPreferencesHost* host) override;
  void Arrange() override;
  void Finalize(bool apply) override;

protected:
  // One key: how it is put into the controls, and how it is written back.
  void Bind(std::function<void()> load, std::function<void()> store);
  void BindCheck(QCheckBox* box, TPreferencesEntry entry);
  void BindChoice(QComboBox* box, TPreferencesEntry entry, const TPreferencesChoice& choice);
  void BindTrack(TOVTComboTrackBar* edit, TPreferencesEntry entry);
  // After the keys were read, and after each change of a control others depend on.
  virtual void UpdateStates() {}
  // After the keys were written on OK.
  virtual void Applied() {}
  // The change handler of the controls that take effect at the next start.
  void SetRestartNeeded();
  void RestartOnChange(QCheckBox* box);
  void RestartOnChange(QComboBox* box);
  void RestartOnChange(TOVTComboTrackBar* edit);

  // Builders: a row of label and control in the page's grid, and check boxes in two columns.
  QLabel* AddLabel(const char* caption, int row);
  QComboBox* AddCombo(const char* label, std::initializer_list<const char*> items, int row);
  TOVTComboTrackBar* AddTrack(const char* label, int minimum, int maximum, int row);
  QCheckBox* AddCheck(const char* caption, int row, int column);
  template <class T>
  static T* Named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
  }

  TVariantValue Value(TPreferencesEntry entry) const;
  void Store(TPreferencesEntry entry, const TVariantValue& value);

  const TPreferencesServices& Services() const { return FServices; }
  TFormTexts _;
  int FUpdateCount = 0;
  IPreferencesHost* FHost = nullptr;
  QGridLayout* FGrid = nullptr;
  QGridLayout* FChecks = nullptr;

  // Raises the guard for its lifetime.
  class TUpdating {
  public:
    explicit TUpdating(TPreferencesPage& page) : FPage(page) { ++FPage.FUpdateCount; }
    ~TUpdating() { --FPage.FUpdateCount; }

  private:
    TPreferencesPage& FPage;
  };

private:
  TPreferencesServices FServices;
  const char* FTitle;
  std::vector<std::pair<std::function<void()>, std::function<void()>>> FKeys;
};
