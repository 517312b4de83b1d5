/*
 * Keeps one process-wide resolver behind a mutex and finds a document's viewer through it.
 */
#include "tools/Velmira.Tools.Painting.Viewer.h"

#include <mutex>

namespace {

std::mutex& ResolverGuard() {
  static std::mutex guard;
  return guard;
}

TPaintingToolViewers::TResolver& Resolver() {
  static TPaintingToolViewers::TResolver resolver;
  return resolver;
}

}  // namespace

void TPaintingToolViewers::SetResolver(TResolver resolver) {
  std::lock_guard lock(ResolverGuard());
  Resolver() = std::move(resolver);
}

std::shared_ptr<IPaintingToolViewer> TPaintingToolViewers::Find(TDocumentData& document) {
  TResolver resolver;
  {
    std::lock_guard lock(ResolverGuard());
    // Copied under the lock and called after its release, so a resolver may itself call
    // SetResolver without a deadlock.
    resolver = Resolver();
  }
  return resolver ? resolver(document) : nullptr;
}
