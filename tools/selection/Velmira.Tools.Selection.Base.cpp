#include "tools/selection/Velmira.Tools.Selection.Base.h"

#include <utility>

TSelectionToolBase::TSelectionToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                       std::shared_ptr<IQuickInfo> quickInfo,
                                       std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<ICheck> check,
                                       std::shared_ptr<ILocalization> localization,
                                       std::shared_ptr<IProgress> progress,
                                       std::shared_ptr<ICommandFactory> commandFactory,
                                       std::shared_ptr<IPreferences> preferences)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)), FQuickInfo(std::move(quickInfo)),
      FUserInteraction(std::move(userInteraction)), FCheck(std::move(check)), FLocalization(std::move(localization)),
      FProgress(std::move(progress)), FCommandFactory(std::move(commandFactory)) {}
