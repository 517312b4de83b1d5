#pragma once
// The welcome messages in the program: the service over the installation's and the user's
// "Messages.dat" with this program's facts, and its records in the session's Messages section.

#include "app/services/Velmira.ServiceSessionEntry.h"
#include "app/welcome/Velmira.WelcomeMessage.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

using TWelcomeMessageSession = TServiceSessionEntry<IWelcomeMessage, TSessionSection::Messages>;

// The message files' key as the preferences hold it; empty when it is no text.
QString WelcomeMessagesKey(const IPreferences& preferences);

// The facts of this program: its version, its style, whether it was started with the switch
// "UpdateInstalled", and the key of the preferences' WelcomeMessagesKey entry.
TWelcomeMessageFacts ProgramWelcomeMessageFacts(std::shared_ptr<IPreferences> preferences);

// Registers the service (a singleton) and its session entry. The per-user file is trusted
// only through an IWelcomeMessagesHash, when one is registered.
void RegisterWelcomeMessageTypes();
