#pragma once
// The welcome messages in the program: the service over the installation's and the user's
// "Messages.dat" with this program's facts, and its records in the session's Messages section.

#include "app/services/Velmira.ServiceSessionEntry.h"
#include "app/welcome/Velmira.WelcomeMessage.h"

using TWelcomeMessageSession = TServiceSessionEntry<IWelcomeMessage, TSessionSection::Messages>;

// The facts of this program: its version, its style and whether it was started with the
// switch "UpdateInstalled".
TWelcomeMessageFacts ProgramWelcomeMessageFacts();

// Registers the service (a singleton) and its session entry. The per-user file is trusted
// only through an IWelcomeMessagesHash, when one is registered.
void RegisterWelcomeMessageTypes();
