/*
 * Lets plug-ins walk the fonts manager's list by count and index. The static entries get the
 * factory from TLiveFonts, which the constructor sets and the destructor resets, and ask the fonts
 * manager anew on each call, keeping no copy of the list.
 */
#include "plugins/blocks/Velmira.PluginHost.FontsBlock.h"

#include "core/Core.Format.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"

namespace {

using TLiveFonts = TPluginLiveBlock<TPluginFontsBlockFactory>;

}  // namespace

struct TPluginFontsEntries {
  static TPluginFont GetFont(int32_t index) {
    return PluginBlockEntry<TPluginFontsBlock>("GetFont", TPluginFont{nullptr, 0}, [&] {
      TPluginFontsBlockFactory& self = TLiveFonts::Get();
      // Checked here, as the font list checks it, so that no fonts manager is asked for an
      // index outside its list.
      const int32_t count = self.FFontsManager->Count();
      // With 5 fonts, 0 to 4 pass and -1 or 5 throw, which gives the plug-in a null name and no
      // styles. An empty list refuses every index.
      if (index < 0 || index >= count)
        throw EArgumentOutOfRange(Format("Argument out of range: index %d of %d items", index, count));
      const TFontsManagerFont font = self.FFontsManager->GetFont(index);
      // The name is put in the string buffer because the local font ends with this call. The mask
      // passes only the four lowest style bits: 0x13 becomes 0x03.
      return TPluginFont{self.FStringBuffer->New(font.FaceName), uint32_t(font.Styles.Bits() & 0x0F)};
    });
  }

  static int32_t GetCount() {
    // A failure reads as an empty list, so a plug-in looping up to the count does nothing.
    return PluginBlockEntry<TPluginFontsBlock>("GetCount", 0, [] { return TLiveFonts::Get().FFontsManager->Count(); });
  }
};

TPluginFontsBlockFactory::TPluginFontsBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                                                   std::shared_ptr<IFontsManager> fontsManager)
    : FStringBuffer(std::move(stringBuffer)), FFontsManager(std::move(fontsManager)) {
  Fill();
  TLiveFonts::Set(this);
}

TPluginFontsBlockFactory::~TPluginFontsBlockFactory() { TLiveFonts::Reset(this); }

void TPluginFontsBlockFactory::Fill() {
  FBlock.BlockVersion = 1;
  FBlock.GetFont = &TPluginFontsEntries::GetFont;
  FBlock.GetCount = &TPluginFontsEntries::GetCount;
}

// The session is not needed; refilling undoes changes made to the block through the pointer from
// BlockPtr.
void TPluginFontsBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) { Fill(); }
