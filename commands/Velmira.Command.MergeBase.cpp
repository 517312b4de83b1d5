/*
 * Moves the injected services into the members and gives derived commands an empty Update.
 */
#include "commands/Velmira.Command.MergeBase.h"

TMergeCommandBase::TMergeCommandBase(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check)
    : FLocalization(std::move(localization)), FCheck(std::move(check)) {}

void TMergeCommandBase::Update(std::shared_ptr<IDocument>&) {}
