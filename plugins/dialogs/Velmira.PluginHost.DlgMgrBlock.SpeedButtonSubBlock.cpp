/*
 * Gives plug-ins the function table for speed buttons: grouping, pressed state and glyphs on top
 * of the shared control entries. Glyph loading goes from the live factory to its session, from
 * there to the host session of the running call, and so to the calling plug-in's resources. The
 * constructor registers the factory after filling the table and the destructor withdraws it.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SpeedButtonSubBlock.h"

#include "plugins/Velmira.PluginHost.PluginResources.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

namespace {

// The format code of SVG text among the glyph formats; every other code is an image file.
constexpr uint32_t SpeedButtonSvgFormat = 2;

}  // namespace

struct TPluginDlgMgrSpeedButtonEntries
    : TPluginDlgMgrControlEntries<TPluginDlgMgrSpeedButtonBlockFactory, IPluginSpeedButton> {
  using TFactory = TPluginDlgMgrSpeedButtonBlockFactory;

  static int32_t GetGroupIndex(void* handle) noexcept {
    return On("GetGroupIndex", handle, int32_t(0), [](IPluginSpeedButton& b, TFactory&) { return b.GetGroupIndex(); });
  }
  static TPluginBool SetGroupIndex(void* handle, int32_t index) noexcept {
    return Set("SetGroupIndex", handle, [&](IPluginSpeedButton& b) { b.SetGroupIndex(index); });
  }
  static TPluginBool GetDownState(void* handle) noexcept {
    return On("GetDownState", handle, PLUGIN_FALSE,
              [](IPluginSpeedButton& b, TFactory&) { return DlgMgrBool(b.GetPressed()); });
  }
  static TPluginBool SetDownState(void* handle, TPluginBool value) noexcept {
    return Set("SetDownState", handle, [&](IPluginSpeedButton& b) { b.SetPressed(value != 0); });
  }
  // The flat state is fixed: the handle is not looked up, so even an unknown one is answered
  // PLUGIN_TRUE, and SetFlatState passes neither handle nor value on.
  static TPluginBool GetFlatState(void*) noexcept { return PLUGIN_TRUE; }
  static TPluginBool SetFlatState(void*, TPluginBool) noexcept { return Ignored("SetFlatState"); }
  // Instance would be a module address; the glyph comes from the calling plug-in's own library
  // whatever it holds.
  static TPluginBool LoadGlyphFromResEx(void* handle, uint32_t format, uint32_t, uint32_t resourceId) noexcept {
    // The two unnamed parameters keep their places in the signature but are not used. An exception
    // while loading or setting the glyph leads to PLUGIN_FALSE.
    return On("LoadGlyphFromResEx", handle, PLUGIN_FALSE, [&](IPluginSpeedButton& b, TFactory& self) {
      // HostSession returns a temporary shared pointer that lives until the end of this statement,
      // so the raw pointer taken from it stays valid throughout the load.
      const QByteArray data =
          TPluginResources::LoadFromCaller(self.Session().HostSession().get(), PLUGIN_RESOURCE_RCDATA, resourceId);
      // Format 2 is decoded as text and handed on as UTF-8 marked "svg". Other codes, 0 or 7
      // alike, pass the bytes unchanged with an empty format name.
      if (format == SpeedButtonSvgFormat)
        b.SetGlyph(TPluginResources::Text(data).toUtf8(), "svg");
      else
        b.SetGlyph(data, {});
      return PLUGIN_TRUE;
    });
  }
  // Format 0 selects the image path, so SVG text can't be loaded as such through this entry.
  // Failures are reported under the name LoadGlyphFromResEx, since that entry does the work.
  static TPluginBool LoadGlyphFromRes(void* handle, uint32_t instance, uint32_t resourceId) noexcept {
    return LoadGlyphFromResEx(handle, 0, instance, resourceId);
  }
};

TPluginDlgMgrSpeedButtonBlockFactory::TPluginDlgMgrSpeedButtonBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrKindBlock(session, std::move(formFactory), std::move(stringBuffer)) {
  using E = TPluginDlgMgrSpeedButtonEntries;
  // LoadGlyphFromResEx and SetHeight stand at the end, away from their relatives; the order is
  // that of the record's fields and must not be tidied.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::GetWidth,
            &E::SetWidth,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::GetCaption,
            &E::SetCaption,
            &E::GetGroupIndex,
            &E::SetGroupIndex,
            &E::GetDownState,
            &E::SetDownState,
            &E::GetFlatState,
            &E::SetFlatState,
            &E::LoadGlyphFromRes,
            &E::SetClickHandler,
            &E::LoadGlyphFromResEx,
            &E::SetHeight};
  TPluginLiveBlock<TPluginDlgMgrSpeedButtonBlockFactory>::Set(this);
}

TPluginDlgMgrSpeedButtonBlockFactory::~TPluginDlgMgrSpeedButtonBlockFactory() { TPluginLiveBlock<TPluginDlgMgrSpeedButtonBlockFactory>::Reset(this); }
