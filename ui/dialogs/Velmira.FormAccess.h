#pragma once
// The shape every modal window's access service shares: one hop to the main thread, where the
// window is created, filled with the call's inputs, run modally and read, and deleted on every
// path. Any thread may call; a caller off the main thread waits until the window closed. Calls
// nest: a window's modal loop may run another call, which makes a window of its own.

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

#include <QDialog>

#include <functional>
#include <memory>

// Runs a filled window modally and answers its modal result; tests answer for the user.
template <class TForm>
using TFormRunner = std::function<int(TForm& form)>;

template <class TForm>
TFormRunner<TForm> ModalFormRunner() {
  return [](TForm& form) { return form.exec(); };
}

// One call of a window: make creates it, fill sets the inputs in their order, run shows it,
// read takes the outputs with the modal result. Answers the modal result (Rejected when a step
// raised before the window ran; the exception passes to the caller).
template <class TForm, class TMake, class TFill, class TRead>
int RunForm(const TFormRunner<TForm>& run, TMake&& make, TFill&& fill, TRead&& read) {
  int result = QDialog::Rejected;
  TMainThread::Synchronize([&] {
    const std::unique_ptr<TForm> form = make();
    fill(*form);
    result = run(*form);
    read(*form, result);
  });
  return result;
}

// The access of a window without inputs or outputs: `class TAboutFormAccess :
// public TFormAccess<IAboutForm, TAboutForm> {};` and its registration are all it takes.
template <class IContract, class TForm>
class TFormAccess : public IContract {
public:
  explicit TFormAccess(TFormRunner<TForm> run = ModalFormRunner<TForm>()) : FRun(std::move(run)) {}

  void Show() override {
    TLog<TFormAccess>::Info("Showing");
    RunForm<TForm>(FRun, [] { return std::make_unique<TForm>(); }, [](TForm&) {}, [](TForm&, int) {});
  }

private:
  TFormRunner<TForm> FRun;
};
