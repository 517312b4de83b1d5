/*
 * Anchors the destructors of the message base and messenger interface here.
 */
#include "core/contracts/Velmira.Interfaces.Messenger.h"

TMessageBase::~TMessageBase() = default;

IMessenger::~IMessenger() = default;
