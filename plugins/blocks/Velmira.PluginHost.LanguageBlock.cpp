/*
 * Fills the language record and answers its static callbacks through a file-wide pointer to the
 * latest block. Translate adds the stored default source and hands over to TranslateEx, which
 * decodes the text, has it translated and returns a pointer from the string buffer. The default
 * source is atomic, so callbacks may set and read it from different threads without a lock.
 */
#include "plugins/blocks/Velmira.PluginHost.LanguageBlock.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"

#include <cstring>

namespace {

TPluginLanguageBlockFactory* LanguageBlockInstance = nullptr;

// A text of at most MaxPluginStringLength bytes, read as UTF-8; raises for a longer one, which
// is more likely a pointer to something else than a text.
QString ReadUtf8(const char* value) {
  // One byte more than the limit is searched, so a text of exactly MaxPluginStringLength bytes
  // still has its terminator found.
  const void* end = std::memchr(value, 0, MaxPluginStringLength + 1);
  if (!end)
    throw EVelmiraError(QStringLiteral("The text is longer than %1 bytes").arg(MaxPluginStringLength));
  return QString::fromUtf8(value, static_cast<const char*>(end) - value);
}

}  // namespace

TPluginLanguageBlockFactory::TPluginLanguageBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                                                         std::shared_ptr<ILocalization> localization)
    : FStringBuffer(std::move(stringBuffer)), FLocalization(std::move(localization)) {
  // Fill asks the localisation for the language code, so it must follow the member initialisers.
  Fill();
  LanguageBlockInstance = this;
}

TPluginLanguageBlockFactory::~TPluginLanguageBlockFactory() {
  if (LanguageBlockInstance == this)
    LanguageBlockInstance = nullptr;
}

void TPluginLanguageBlockFactory::Fill() {
  FBlock.BlockVersion = 2;
  // Copied, not live: a changed language shows after the next Initialize. Without localisation the
  // code is -1.
  FBlock.CurrentID = FLocalization ? FLocalization->LanguageCode() : -1;
  FBlock.Translate = &Translate;
  FBlock.TranslateEx = &TranslateEx;
  FBlock.SetDefaultSource = &SetDefaultSource;
}

void TPluginLanguageBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  // Keeps a default source set during one plug-in call from carrying over into the next.
  FDefaultSource.store(0);
  Fill();
}

void TPluginLanguageBlockFactory::Clear() {}

const char16_t* TPluginLanguageBlockFactory::Translate(const char* value) {
  return PluginBlockEntry<TPluginLanguageBlock>("Translate", static_cast<const char16_t*>(nullptr), [&] {
    return LanguageBlockInstance ? TranslateEx(value, LanguageBlockInstance->FDefaultSource.load()) : nullptr;
  });
}

// A null text gives null without raising, while a text that is too long raises inside the entry.
// The source given here applies to this one text and leaves the default alone.
const char16_t* TPluginLanguageBlockFactory::TranslateEx(const char* value, uint32_t source) {
  return PluginBlockEntry<TPluginLanguageBlock>("TranslateEx", static_cast<const char16_t*>(nullptr),
                                                [&]() -> const char16_t* {
                                                  if (!value || !LanguageBlockInstance)
                                                    return nullptr;
                                                  const QString text = ReadUtf8(value);
                                                  return LanguageBlockInstance->FStringBuffer->New(
                                                      LanguageBlockInstance->FLocalization->Translate(text, source));
                                                });
}

// Affects later Translate calls only, until the next Initialize resets it.
int32_t TPluginLanguageBlockFactory::SetDefaultSource(uint32_t source) {
  if (!LanguageBlockInstance)
    return PLUGIN_ERROR;
  LanguageBlockInstance->FDefaultSource.store(source);
  return PLUGIN_OK;
}
