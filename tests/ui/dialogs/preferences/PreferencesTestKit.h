/*
 * Replaces the window's surroundings with fakes that a test can steer and read back. TKit creates
 * the fakes as shared objects and hands the same ones to Services, so a test and the form work on
 * one set. A test stores its starting values with Set, builds a form with Open, reaches into it
 * with Page and ends with Close, after which Get shows what was stored. The restart flag is static
 * on the form class, so the kit clears it at both ends of its life.
 */
#pragma once
// What the preferences window's tests share: preferences that record every write, a command
// factory that records what runs, fake plug-in pages, and the services the window is made with.

#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "ui/dialogs/preferences/PreferencesFormUnit.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

namespace PreferencesTests {

class TRecordingPreferences : public TStandInPreferences {
public:
  void SetValue(TPreferencesEntry entry, const TVariantValue& value) override {
    // Noted before the base class stores it, in call order and with repeats kept.
    Written.push_back(entry);
    TStandInPreferences::SetValue(entry, value);
  }
  std::vector<TPreferencesEntry> Written;
};

class TRecordingCommands : public ICommandFactory {
public:
  QStringList Names;
  // Holds the latest ExecuteParameters call only, while Names keeps growing; ExecuteDialog leaves
  // it untouched.
  TCommandParameters Parameters;
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString& name, const TCommandDialogClass&,
                     TCommandOptions) override {
    Names << name;
  }
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions, TCommandResult) override {
    Names << name;
    Parameters = std::move(parameters);
  }
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }
};

class TColorDialogAnswer : public IColorDialog {
public:
  // Without an Answer this acts as a cancelled dialog: the colour stays as it was and the result
  // is false. Shown counts both outcomes.
  bool Show(const QString&, TColorRGB8& color, TColorDialogOptions) override {
    ++Shown;
    if (Answer)
      color = *Answer;
    return Answer.has_value();
  }
  std::optional<TColorRGB8> Answer;
  int Shown = 0;
};

// A plug-in's page: counts what the window asks of it; Fails makes Finalize raise.
class TFakePage : public IPreferencesEntry {
public:
  explicit TFakePage(QString title) : Title(std::move(title)) {}
  QString GetTitle() override { return Title; }
  QWidget* GetFrame() override { return Frame.get(); }
  void Initialize(IPreferencesHost* host) override {
    Host = host;
    ++Initialized;
  }
  void Arrange() override { ++Arranged; }
  void Finalize(bool apply) override {
    // Recorded before the throw, so a failing page still shows that it was called.
    Finalized.push_back(apply);
    if (Fails)
      throw EVelmiraError(QStringLiteral("The page refused"));
  }

  QString Title;
  std::unique_ptr<QWidget> Frame = std::make_unique<QWidget>();
  IPreferencesHost* Host = nullptr;
  int Initialized = 0, Arranged = 0;
  std::vector<bool> Finalized;
  bool Fails = false;
};

class TFakePlugin : public IPreferencesPlugin {
public:
  // Hands out the same page objects that the test holds in Pages, so their counters stay readable
  // after the window lets go.
  std::vector<std::shared_ptr<IPreferencesEntry>> CreateEntries(QObject*) override {
    std::vector<std::shared_ptr<IPreferencesEntry>> entries;
    for (auto& page : Pages)
      entries.push_back(page);
    return entries;
  }
  void ReleaseEntries() override { ++Released; }
  std::shared_ptr<IPreferencesPluginFrame> GetFrame(const QByteArray&) override { return nullptr; }

  std::vector<std::shared_ptr<TFakePage>> Pages;
  int Released = 0;
};

// The titles of the navigation list, top to bottom.
inline QStringList Titles(TPreferencesForm& form) {
  QStringList titles;
  for (int i = 0; i < form.NavigationListBox->count(); ++i)
    titles << form.NavigationListBox->item(i)->text();
  return titles;
}

struct TKit {
  TKit() {
    Services.Preferences = Preferences;
    Services.Localization = std::make_shared<TStandInLocalization>();
    Services.Messenger = Messenger;
    Services.Dialogs = Dialogs;
    Services.ColorDialog = ColorDialog;
    Services.CommandFactory = Commands;
    Services.ErrorHandler = Errors;
    Services.LocalesPath = Locales.path();
    Services.PluginCachePath = Cache.filePath(QStringLiteral("Plugin Cache"));
    Services.DefaultLanguageFile = QStringLiteral("Velmira-en_US.lng");
    // 16 GB in bytes; the cast comes first because the shift would overflow a 32-bit int.
    Services.TotalRam = int64_t(16) << 30;
    TPreferencesForm::RestartNeeded = false;
  }
  ~TKit() { TPreferencesForm::RestartNeeded = false; }

  // The qualified call skips the recording override, so starting values never appear in Written.
  void Set(TPreferencesEntry entry, const TVariantValue& value) { Preferences->TStandInPreferences::SetValue(entry, value); }
  TVariantValue Get(TPreferencesEntry entry) const { return Preferences->GetValue(entry); }
  std::unique_ptr<TPreferencesForm> Open() { return std::make_unique<TPreferencesForm>(Services); }
  // The form's page of that class.
  template <class TPage>
  static TPage& Page(TPreferencesForm& form) {
    // Returns the first entry of a matching type; the reference is good only while the form lives.
    for (const auto& [entry, arranged] : form.Entries())
      if (auto* page = dynamic_cast<TPage*>(entry.get()))
        return *page;
    throw std::logic_error("no such page");
  }
  // Ends the form as a user's choice would, with the same result for both calls. The caller's
  // pointer is null afterwards, so pages found earlier must not be touched.
  static void Close(std::unique_ptr<TPreferencesForm>& form, int result) {
    form->done(result);
    form->FormDestroy(result);
    form.reset();
  }

  QTemporaryDir Locales, Cache;
  std::shared_ptr<TRecordingPreferences> Preferences = std::make_shared<TRecordingPreferences>();
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TColorDialogAnswer> ColorDialog = std::make_shared<TColorDialogAnswer>();
  std::shared_ptr<TRecordingCommands> Commands = std::make_shared<TRecordingCommands>();
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  // Declared last and so destroyed first, while the fakes and both folders still exist.
  TPreferencesServices Services;
};

} // namespace PreferencesTests
