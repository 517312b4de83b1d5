#pragma once
// The start-up window: the product picture with one status line. Once shown it waits a
// moment, makes the shared resources, runs the start-up tasks on the main thread showing
// their progress, then opens the main window and goes away.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class ISharedImages;
class QLabel;
class TOVTLabel;

// How long the window waits after it is shown before the tasks start.
inline constexpr std::chrono::milliseconds StartupFormDelay{250};

class TStartupForm : public QWidget {
public:
  // Creates the main window; it must be shown by the callee's caller.
  using TMainFormFactory = std::function<QWidget*(TContainer& container)>;

  TStartupForm(TContainer& container, TMainFormFactory mainFormFactory,
               std::chrono::milliseconds delay = StartupFormDelay);
  ~TStartupForm() override;

  // The status line as shown.
  QString StatusText() const;
  // The translation of a text in the window's context, then the global one.
  QString _(const QString& text) const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void StartUp();
  void SetStatus(const QString& text, bool addDot);
  void ShowMainForm();

  TContainer& FContainer;
  TMainFormFactory FMainFormFactory;
  std::chrono::milliseconds FDelay;
  bool FStartingUp = false;
  int32_t FDotCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<ISharedImages> FSharedImages;
  QLabel* FBackground = nullptr;
  TOVTLabel* FStatusLabel = nullptr;
};
