#pragma once
// The messenger contract: typed message objects published to the listeners
// subscribed to their class, and the message base classes.

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

// The base of every message; a message's class is its event.
class TMessageBase {
public:
  virtual ~TMessageBase();
};

// A message that carries nothing: the class itself is the event.
class TNotifyMessage : public TMessageBase {};

// A message carrying one or two values, kept by copy.
template <class... TValues>
class TNotifyMessageOf;

template <class A>
class TNotifyMessageOf<A> : public TNotifyMessage {
public:
  explicit TNotifyMessageOf(A value) : FValue(std::move(value)) {}
  const A& Value() const { return FValue; }

private:
  A FValue;
};

template <class A, class B>
class TNotifyMessageOf<A, B> : public TNotifyMessage {
public:
  TNotifyMessageOf(A valueA, B valueB) : FValueA(std::move(valueA)), FValueB(std::move(valueB)) {}
  const A& ValueA() const { return FValueA; }
  const B& ValueB() const { return FValueB; }

private:
  A FValueA;
  B FValueB;
};

// Identifies a message class; messages are delivered to the subscribers of their exact class.
using TMessageClass = std::type_index;

template <class TMessage>
TMessageClass MessageClassOf() {
  return typeid(TMessage);
}

// Receives the sender (may be null) and the message; it must not keep the message.
using TMessageListener = std::function<void(const void* sender, const TMessageBase& message)>;

class IMessenger {
public:
  virtual ~IMessenger();

  // Answers the subscription's identifier, never 0.
  virtual int32_t SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) = 0;
  // Ends the subscription; the listener receives nothing from then on. An unknown
  // identifier is ignored.
  virtual void Unsubscribe(TMessageClass messageClass, int32_t id, bool immediate) = 0;
  // Delivers the message on the calling thread to every subscriber of its class,
  // then frees it.
  virtual void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) = 0;
  // The same for a message the caller keeps.
  virtual void SendMessage(const void* sender, const TMessageBase& message) = 0;
};
