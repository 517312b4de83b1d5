/*
 * Tells a plug-in the file name of the current session through a static entry that finds its
 * factory in a file-level pointer. Initialize stores the session and Clear drops it, so a name is
 * available only between the two. The name is returned as a pointer from the shared string buffer.
 */
#include "plugins/blocks/Velmira.PluginHost.FileOpenSaveBlockBlock.h"

#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"

namespace {

TPluginHostFileOpenSaveBlockFactory* FileOpenSaveBlockInstance = nullptr;

}  // namespace

TPluginHostFileOpenSaveBlockFactory::TPluginHostFileOpenSaveBlockFactory(
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : FStringBuffer(std::move(stringBuffer)) {
  FBlock.BlockVersion = 1;
  FBlock.GetFileName = &GetFileName;
  FBlock.GetOptions = &GetOptions;
  FileOpenSaveBlockInstance = this;
}

TPluginHostFileOpenSaveBlockFactory::~TPluginHostFileOpenSaveBlockFactory() {
  // Leaves the pointer alone when a newer factory has already replaced this one.
  if (FileOpenSaveBlockInstance == this)
    FileOpenSaveBlockInstance = nullptr;
}

void TPluginHostFileOpenSaveBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  FSession = session;
}

// Releases this block's share of the session; from here GetFileName returns null until the next
// Initialize.
void TPluginHostFileOpenSaveBlockFactory::Clear() {
  FSession.reset();
}

const char16_t* TPluginHostFileOpenSaveBlockFactory::GetFileName() {
  return PluginBlockEntry<TPluginFileOpenSaveBlock>("GetFileName", static_cast<const char16_t*>(nullptr),
                                                    []() -> const char16_t* {
                                                      // A missing factory or session is an ordinary null
                                                      // result here and raises no exception, so the
                                                      // entry's failure path is not taken.
                                                      if (!FileOpenSaveBlockInstance || !FileOpenSaveBlockInstance->FSession)
                                                        return nullptr;
                                                      return FileOpenSaveBlockInstance->FStringBuffer->New(
                                                          FileOpenSaveBlockInstance->FSession->GetFileName());
                                                    });
}

// Reports no option bits, whatever the session.
int32_t TPluginHostFileOpenSaveBlockFactory::GetOptions() {
  return 0;
}
