/*
 * Makes the order of menu calls visible as lines of text. Commands, helper items and the factory
 * hold a reference to one string list owned by the test, and each call adds a line such as "Update
 * Foo", so a test compares the whole sequence at once. That list must outlive all of them. The
 * status class stands apart: it counts its updates and answers from flags the test sets.
 */
#pragma once
// Menu commands and a menu status for the menu framework's tests.

#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>

// Counts its status updates; the flags a test sets are what the commands read.
class TCountingMenuStatus : public IMenuCommandStatus {
public:
  void Update() override { ++Updates; }
  bool IsUnlocked() override { return Unlocked; }
  bool HasDocument() override { return Document; }
  bool HasLayer() override { return false; }
  bool IsLayerPixel() override { return false; }
  bool IsLayerText() override { return false; }
  bool IsLayerBackground() override { return false; }
  int Updates = 0;
  bool Unlocked = true;
  bool Document = false;
};

// Writes its refreshes and runs into a shared journal under its name.
class TJournalCommand : public IMenuCommand {
public:
  TJournalCommand(QString name, QStringList& journal) : FName(std::move(name)), FJournal(journal) {}
  // The line is written before the check, so a repeated or null Attach shows in the journal too.
  // The first real item is kept and later ones are ignored.
  void Attach(IMenuItem* menuItem) override {
    FJournal.append(QStringLiteral("Attach ") + FName);
    if (FItem || !menuItem)
      return;
    FItem = menuItem;
    // The handler captures this command, so the command has to live as long as its item can be
    // clicked.
    FItem->SetOnClick([this] { Execute(); });
  }
  void Execute() override {
    FJournal.append(QStringLiteral("Execute ") + FName);
    // Runs after the line is written, so a run that throws still leaves its "Execute" entry.
    if (Raise)
      Raise();
  }
  void Update() override {
    FJournal.append(QStringLiteral("Update ") + FName);
    if (FItem)
      FItem->SetEnabled(Enabled);
  }
  bool Enabled = true;
  std::function<void()> Raise;

private:
  QString FName;
  QStringList& FJournal;
  IMenuItem* FItem = nullptr;
};

// Binds the items it is given by name, each to the command class given with it.
class TTestHelperItem : public TMenuHelperItem {
public:
  TTestHelperItem(std::shared_ptr<IMenuCommandFactory> factory, QString name,
                  std::vector<std::pair<QString, QString>> bindings, QStringList& journal)
      : TMenuHelperItem(std::move(factory)), FName(std::move(name)), FBindings(std::move(bindings)),
        FJournal(journal) {}
  void Initialize(QObject* mainWindow) override {
    // Without a main window the line ends in " alone", which lets a test tell the two ways of
    // starting apart.
    FJournal.append(QStringLiteral("Initialize ") + FName + (mainWindow ? QString() : QStringLiteral(" alone")));
    for (const auto& [item, command] : FBindings)
      AddCommand(command, FindItem(mainWindow, item));
  }
  void Update() override {
    // Written before the base class does its work, so this line stands ahead of whatever that work
    // adds to the journal.
    FJournal.append(QStringLiteral("Refresh ") + FName);
    TMenuHelperItem::Update();
  }
  QString Name() override { return FName; }

private:
  QString FName;
  std::vector<std::pair<QString, QString>> FBindings;
  QStringList& FJournal;
};

class TJournalFactory : public IMenuCommandFactory {
public:
  explicit TJournalFactory(QStringList& journal) : FJournal(journal) {}
  // Any name with a capital T in front counts as known, whether or not its command has been made
  // yet.
  bool Has(const QString& commandName) override { return commandName.startsWith(QLatin1Char('T')); }
  std::shared_ptr<IMenuCommand> Get(const QString& commandName) override {
    auto found = Commands.find(commandName);
    if (found != Commands.end())
      return found->second;
    if (!Has(commandName))
      return nullptr;
    // Made on the first request and kept, so later requests get the same object. The journal name
    // drops the first letter: "TOpen" writes "Execute Open".
    return Commands[commandName] = std::make_shared<TJournalCommand>(commandName.mid(1), FJournal);
  }
  void Execute(const QString& commandName) override { Get(commandName)->Execute(); }
  std::map<QString, std::shared_ptr<TJournalCommand>> Commands;

private:
  QStringList& FJournal;
};
