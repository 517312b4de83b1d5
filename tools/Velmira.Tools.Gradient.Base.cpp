/*
 * Passes ten shared services to the handle-edit base and keeps the gradient library for the
 * gradient tool's parts.
 */
#include "tools/Velmira.Tools.Gradient.Base.h"

#include <utility>

// The library sits between check and progress in this parameter list but is not forwarded, so the
// base receives progress directly after check. FSettings starts from its own defaults, and
// Initialize restores them later.
TGradientToolBase::TGradientToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                     std::shared_ptr<IPreferences> preferences,
                                     std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<IUserInteraction> userInteraction,
                                     std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IColors> colors,
                                     std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                                     std::shared_ptr<IGradientLibrary> gradientLibrary,
                                     std::shared_ptr<IProgress> progress)
    : THandleEditTool(std::move(documents), std::move(messenger), std::move(preferences), std::move(localization),
                      std::move(userInteraction), std::move(quickInfo), std::move(colors), std::move(commandFactory),
                      std::move(check), std::move(progress)),
      FGradientLibrary(std::move(gradientLibrary)) {}
