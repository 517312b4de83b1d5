#pragma once
// A plug-in's about box as a service (IPluginAboutForm).

#include "core/contracts/Velmira.Interfaces.PluginAboutForm.h"
#include "ui/mainwindow/dialogs/PluginAboutFormUnit.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class TPluginAboutFormAccess : public IPluginAboutForm {
public:
  using TMake = std::function<std::unique_ptr<TPluginAboutForm>()>;
  // Runs a filled window modally; tests answer for the user.
  using TRun = std::function<int(QDialog& form)>;

  explicit TPluginAboutFormAccess(TMake make, TRun run = {});

  // Creates the window on the main thread, gives it the title, copyright and comment in this
  // order, runs it modally and frees it.
  void Show(const QString& title, const QString& copyright, const QString& comment) override;

private:
  TMake FMake;
  TRun FRun;
};

// Registers the access under IPluginAboutForm; buildYear tells the year of the default notice.
void RegisterPluginAboutFormTypes(std::function<uint16_t()> buildYear);
