#pragma once
// The language block (id 1004): plug-ins translate their texts through the program's
// localisation. Texts come in as 8-bit UTF-8 and go back as UTF-16 in the string buffer.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <atomic>
#include <memory>

class ILocalization;
class IPluginHostStringBuffer;

class TPluginLanguageBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginHostStringBuffer, ILocalization>;
  TPluginLanguageBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                              std::shared_ptr<ILocalization> localization);
  ~TPluginLanguageBlockFactory() override;

  // Resets the default source to 0 and fills the record; the session is not used.
  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_LANGUAGE; }
  void* BlockPtr() override { return &FBlock; }

  uint32_t DefaultSource() const { return FDefaultSource.load(); }

private:
  void Fill();

  // Null for a null text.
  static const char16_t* Translate(const char* value);
  static const char16_t* TranslateEx(const char* value, uint32_t source);
  static int32_t SetDefaultSource(uint32_t source);

  std::atomic<uint32_t> FDefaultSource{0};
  alignas(8) TPluginLanguageBlock FBlock{};
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<ILocalization> FLocalization;
};
