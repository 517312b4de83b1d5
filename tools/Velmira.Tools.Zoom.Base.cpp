/*
 * Hands the documents, messenger and preferences to the base tool and keeps the other three
 * services itself. The accessors dereference their pointers unchecked, so none of the services
 * they return may be null.
 */
#include "tools/Velmira.Tools.Zoom.Base.h"

TZoomToolBase::TZoomToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<IPreferences> preferences, std::shared_ptr<IQuickInfo> quickInfo,
                             std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IUserInteraction> userInteraction)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FLocalization(std::move(localization)), FQuickInfo(std::move(quickInfo)),
      FUserInteraction(std::move(userInteraction)) {}
