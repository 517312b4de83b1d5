/*
 * Builds the shared base of the shape tool by moving the injected services into place: three go to
 * TBaseTool, the other eight stay here.
 */
#include "tools/Velmira.Tools.Shape.Base.h"

#include <utility>

// No pointer is checked here. User interaction, quick info, colours and command factory must not
// be null, since their accessors dereference them; the custom shape library may be null as far as
// the drag handler is concerned.
TShapeToolBase::TShapeToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                               std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                               std::shared_ptr<IUserInteraction> userInteraction,
                               std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IColors> colors,
                               std::shared_ptr<ICustomShapeLibrary> customShapes,
                               std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                               std::shared_ptr<IProgress> progress)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FLocalization(std::move(localization)), FUserInteraction(std::move(userInteraction)),
      FQuickInfo(std::move(quickInfo)), FColors(std::move(colors)), FCustomShapes(std::move(customShapes)),
      FCommandFactory(std::move(commandFactory)), FCheck(std::move(check)), FProgress(std::move(progress)) {}
