#pragma once
// The subscription list of a listener that handles several message classes with
// one handler: subscribed once when it is created, unsubscribed before it is destroyed.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// Each message class with the identifier the messenger answered for it (0 until subscribed).
using TMessageSubscriptions = std::vector<std::pair<TMessageClass, int32_t>>;

// Appends the classes to the list, then subscribes every pair not yet subscribed.
void SubscribeMessages(TMessageSubscriptions& list, IMessenger& messenger, const TMessageListener& listener,
                       std::initializer_list<TMessageClass> messageClasses);

// Unsubscribes every pair (not immediately); the list keeps its pairs.
void UnsubscribeMessages(const TMessageSubscriptions& list, IMessenger& messenger);
