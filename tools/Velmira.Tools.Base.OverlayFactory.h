#pragma once
// The factory through which core tool code makes a handle of one kind of overlay on a
// document's canvas view: the view layer installs it once, and without it no handle is made.
// One factory per handle kind for the whole program. Main thread only.

#include <functional>
#include <memory>
#include <utility>

class TDocumentData;

template <class THandle, class... TArgs>
class TToolOverlayFactory {
public:
  using TFactory = std::function<std::unique_ptr<THandle>(TDocumentData&, TArgs...)>;

  // An empty factory removes the installed one.
  static void SetFactory(TFactory factory) { Factory() = std::move(factory); }
  // Null without a factory, or when the factory finds no view.
  static std::unique_ptr<THandle> Create(TDocumentData& document, TArgs... args) {
    const TFactory& factory = Factory();
    return factory ? factory(document, std::move(args)...) : nullptr;
  }

private:
  static TFactory& Factory() {
    static TFactory factory;
    return factory;
  }
};
