#pragma once
// The About window as a service (IAboutForm): made, run modally and freed on the main thread,
// whichever thread asks.

#include "core/contracts/Velmira.Interfaces.AboutForm.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class TAboutForm;

class TAboutFormAccess : public IAboutForm {
public:
  using TMake = std::function<std::unique_ptr<TAboutForm>()>;
  // Runs a made window modally; tests answer for the user.
  using TRun = std::function<int(QDialog& form)>;
  explicit TAboutFormAccess(TMake make, TRun run = {});

  void Show() override;

private:
  TMake FMake;
  TRun FRun;
};

// Registers the access under IAboutForm. The window reads the About picture from
// ISharedImages and the version from IProductInfo when it opens; buildYear tells the year.
void RegisterAboutFormTypes(std::function<uint16_t()> buildYear);
