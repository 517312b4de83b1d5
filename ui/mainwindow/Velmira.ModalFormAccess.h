#pragma once
// The access service of a main-window window without inputs or outputs: the window is made,
// run modally and freed on the main thread, whichever thread asks.

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

#include <QDialog>

#include <functional>
#include <memory>

template <class IContract, class TForm>
class TModalFormAccess : public IContract {
public:
  using TMake = std::function<std::unique_ptr<TForm>()>;
  // Runs a made window modally; tests answer for the user.
  using TRun = std::function<int(QDialog& form)>;

  explicit TModalFormAccess(TMake make, TRun run = {}) : FMake(std::move(make)), FRun(std::move(run)) {
    if (!FRun)
      FRun = [](QDialog& form) { return form.exec(); };
  }

  void Show() override {
    TLog<TForm>::Info("Showing");
    TMainThread::Synchronize([this] {
      const std::unique_ptr<TForm> form = FMake();
      FRun(*form);
    });
  }

private:
  TMake FMake;
  TRun FRun;
};
