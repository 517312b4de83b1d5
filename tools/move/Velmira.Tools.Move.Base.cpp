/*
 * Passes documents, messenger and preferences to the base tool and keeps the other four services
 * for the move tool's parts. The pointers are taken by value and moved on, which saves a second
 * reference count change.
 */
#include "tools/move/Velmira.Tools.Move.Base.h"

#include <utility>

TMoveToolBase::TMoveToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                             std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences,
                             std::shared_ptr<IColors> colors)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FUserInteraction(std::move(userInteraction)), FQuickInfo(std::move(quickInfo)),
      FLocalization(std::move(localization)), FColors(std::move(colors)) {}
