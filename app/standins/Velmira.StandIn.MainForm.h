#pragma once
// Stand-in for the main window, until it exists: an empty window named "MainForm" that
// takes the arguments of later starts (logging each), announces its life through the
// messenger and runs the shut-down when it closes.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"

#include <QMainWindow>

#include <memory>

class TStandInMainForm : public QMainWindow {
public:
  explicit TStandInMainForm(TContainer& container);
  ~TStandInMainForm() override;

  // Every argument handed over by later starts, in order.
  const QStringList& Arguments() const { return FArguments; }

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  TContainer& FContainer;
  std::shared_ptr<IMessenger> FMessenger;
  TMessageSubscriptions FMessageSubscriptions;
  QStringList FArguments;
  bool FInitialized = false;
  bool FReleased = false;
};
