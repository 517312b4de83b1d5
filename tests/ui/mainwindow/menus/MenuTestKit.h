#pragma once
// Menu commands and a menu status for the menu framework's tests.

#include "core/contracts/Velmira.Interfaces.MenuCommand.h"

#include <QStringList>

#include <functional>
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
  void Attach(IMenuItem* menuItem) override {
    FJournal.append(QStringLiteral("Attach ") + FName);
    if (FItem || !menuItem)
      return;
    FItem = menuItem;
    FItem->SetOnClick([this] { Execute(); });
  }
  void Execute() override {
    FJournal.append(QStringLiteral("Execute ") + FName);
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
