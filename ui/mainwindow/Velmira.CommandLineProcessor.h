#pragma once
// Every argument of the program is a file path; so is each file dropped on the document area
// and each path a later start of the program hands over. The processor opens documents and
// recordings and imports presets from such lists, all of the first path's kind.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "ui/mainwindow/MainformUnit.Services.h"

#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

enum class TCommandLineFileType : uint8_t { Unsupported, Preset, Events, Document };

class TCommandLineProcessor : public IMainFormCommandLine {
public:
  // The program's own arguments after its name.
  using TArguments = std::function<QStringList()>;

  // presetHelper may be null: preset files are then refused with a warning.
  TCommandLineProcessor(std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<ICommandFactory> commandFactory,
                        std::shared_ptr<IFileCommandParameters> parameters,
                        std::shared_ptr<IPresetManagerImportExportHelper> presetHelper,
                        std::shared_ptr<IToolsHelper> toolsHelper, TArguments arguments);

  void ProcessParams() override;
  // Drops the paths that name no existing file or are not of the first path's kind, then
  // opens or imports the rest in one action; nothing while the program is blocked or a tool
  // is busy.
  void Process(const QStringList& paths) override;
  // A later start hands its paths over one by one, and may do so while a message box of the
  // first path's import is open: those are kept, and taken in order once the program is free,
  // so that none is lost.
  void HandOver(const QString& path) override;

  // How often paths handed over while the program is blocked are tried again.
  static constexpr int RetryMs = 250;

  // By extension, without regard to case; a path without one is a document.
  static TCommandLineFileType GetFileType(const QString& path);

private:
  bool CanProcess() const;
  void TakeHandedOver();
  void Open(TCommandLineFileType type, const QStringList& paths);

  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IFileCommandParameters> FParameters;
  std::shared_ptr<IPresetManagerImportExportHelper> FPresetHelper;
  std::shared_ptr<IToolsHelper> FToolsHelper;
  TArguments FArguments;
  QStringList FHandedOver;
  std::unique_ptr<QTimer> FRetry;
};

void RegisterCommandLineProcessorTypes();
