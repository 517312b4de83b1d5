/*
 * Creates the process's one font engine on first use and answers font requests under its lock.
 * Initialize loads the family list before it publishes the engine; GetFont then looks up the
 * family, chooses a face for the style and opens it. Only the last opened face is remembered.
 */
#include "document/fonts/Core.FontEngine.h"

#include "document/fonts/Core.FontEngine.FontManager.Helper.h"
#include "document/fonts/Core.FontEngine.Native.Font.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.h"

namespace {

std::mutex InstanceLock;
std::unique_ptr<TFontEngine>& InstanceSlot() {
  static std::unique_ptr<TFontEngine> instance;
  return instance;
}

} // namespace

TFontEngine::TFontEngine(TFontEngineFontClass fontClass, TFontEngineManagerClass managerClass)
    : FFontBackend(std::move(fontClass)), FFontManager(managerClass()) {}

TFontEngine::~TFontEngine() = default;

TFontEngine& TFontEngine::Initialize() {
  return Initialize(&TFontEngineNativeFont::FromFile,
                    [] { return std::make_unique<TFontEngineNativeFontManager>(); });
}

// Once an engine exists, the arguments are ignored and that engine is returned. The lock is held
// through loading, so other first callers wait for the finished engine.
TFontEngine& TFontEngine::Initialize(TFontEngineFontClass fontClass, TFontEngineManagerClass managerClass) {
  std::lock_guard lock(InstanceLock);
  std::unique_ptr<TFontEngine>& instance = InstanceSlot();
  if (!instance) {
    auto engine = std::make_unique<TFontEngine>(std::move(fontClass), std::move(managerClass));
    engine->Load();
    // Stored only after Load returns: if it throws, the slot stays empty and the next call starts
    // again.
    instance = std::move(engine);
  }
  return *instance;
}

TFontEngine* TFontEngine::Instance() {
  std::lock_guard lock(InstanceLock);
  return InstanceSlot().get();
}

void TFontEngine::Load() {
  std::lock_guard lock(FLock);
  // A load that found no family leaves the flag false, so another call tries again.
  if (!FInitialized)
    FInitialized = FFontManager->LoadFonts();
}

bool TFontEngine::Initialized() const {
  std::lock_guard lock(FLock);
  return FInitialized;
}

int32_t TFontEngine::Count() const {
  std::lock_guard lock(FLock);
  return FFontManager->Count();
}

TFontManagerItem TFontEngine::GetItem(int32_t index) const {
  std::lock_guard lock(FLock);
  return FFontManager->GetItem(index);
}

int32_t TFontEngine::IndexOf(const QString& faceName) const {
  std::lock_guard lock(FLock);
  return FFontManager->IndexOf(faceName);
}

std::shared_ptr<TFontEngineCache> TFontEngine::GetFont(const QString& faceName, double height, bool bold,
                                                       bool italic) {
  std::lock_guard lock(FLock);
  if (!FInitialized)
    return nullptr;
  // Asking for Arial bold at 20 and then at 32 ends here without opening the file again; asking
  // for Arial italic next goes on to open another face.
  if (FCurrentFont.Font && FCurrentFont.FaceName == faceName && FCurrentFont.Bold == bold &&
      FCurrentFont.Italic == italic) {
    FCurrentFont.Font->SetFontHeight(height);
    return FCurrentFont.Font;
  }
  const int32_t index = FFontManager->IndexOf(faceName);
  if (index < 0)
    return nullptr;
  const TFontManagerItemFont face = ChooseFont(FFontManager->GetItem(index), bold, italic);
  std::shared_ptr<TFontEngineFont> font = FFontBackend(face.FileName, face.Index);
  // Returning here leaves the previously opened face in place for later requests.
  if (!font || !font->IsValid())
    return nullptr;
  FCurrentFont = {faceName, bold, italic, std::make_shared<TFontEngineCache>(std::move(font), height)};
  return FCurrentFont.Font;
}
