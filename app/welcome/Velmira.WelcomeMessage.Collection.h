#pragma once
// The messages of one message file, in file order: one JSON object whose member "items" is
// the array of messages.

#include "app/welcome/Velmira.WelcomeMessage.Content.h"

#include <memory>
#include <vector>

class TVMWelcomeMessageCollection {
public:
  const std::vector<TVMWelcomeMessage>& Items() const { return FItems; }
  void Add(TVMWelcomeMessage msg) { FItems.push_back(std::move(msg)); }
  void Clear() { FItems.clear(); }

  QString ToString(bool format = false) const;
  // Empty text or JSON null give nullptr; other text that is not a JSON object raises
  // EWelcomeMessageConvertError.
  static std::unique_ptr<TVMWelcomeMessageCollection> FromString(const QString& input);

private:
  std::vector<TVMWelcomeMessage> FItems;
};
