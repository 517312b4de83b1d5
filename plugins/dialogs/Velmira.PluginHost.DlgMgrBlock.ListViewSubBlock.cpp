/*
 * Gives a plug-in a table of functions for lists of named pictures, backed by an IPluginListView.
 * New makes the control through the factory, and later calls find it by handle to add items and
 * icons, choose the style or read the selection. Icons come from a file or from the calling
 * plug-in's own resources. Entries that belong to report tables log a warning and answer
 * PLUGIN_FALSE without looking at the handle. The factory files itself as the live one after
 * filling its table and withdraws on destruction.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ListViewSubBlock.h"

#include "core/Core.Logging.h"
#include "plugins/Velmira.PluginHost.PluginResources.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

// No code is refused: 3 gives Report, while 2, -1 and 7 all fall to the default and give List.
TPluginListViewStyle DlgMgrListViewStyle(int32_t code) {
  switch (code) {
    case 0:
      return TPluginListViewStyle::Icon;
    case 1:
      return TPluginListViewStyle::SmallIcon;
    case 3:
      return TPluginListViewStyle::Report;
    default:
      return TPluginListViewStyle::List;
  }
}

// A plain cast, so the enumerators' own values are the codes a plug-in sees. Renumbering the
// enumeration would change what GetStyle answers, while the switch above would go on reading the
// old codes.
int32_t DlgMgrListViewStyleCode(TPluginListViewStyle style) { return int32_t(style); }

namespace {

struct TPluginDlgMgrListViewEntries
    : TPluginDlgMgrControlEntries<TPluginDlgMgrListViewBlockFactory, IPluginListView> {
  using TFactory = TPluginDlgMgrListViewBlockFactory;

  static TPluginBool New(void** handle, void* form) noexcept {
    // Without a form factory the first callable raises; the empty second one leaves the new list
    // as the form factory made it.
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); }, [](IPluginListView&) {});
  }
  // An entry of report tables, which this list has not: one Warning line, whatever the handle.
  static TPluginBool LogOnly(const char* entry) noexcept {
    // Building the text and writing the log may both throw, and an exception leaving a noexcept
    // function ends the process. It is swallowed because a lost log line must not change the
    // answer.
    try {
      TLog<TFactory>::Warning(QString::fromLatin1(entry));
    } catch (...) {
    }
    return PLUGIN_FALSE;
  }
  static TPluginBool SetColor(void*, uint32_t) noexcept { return LogOnly("SetColor"); }
  static TPluginBool AddColumn(void*, const char16_t*, int32_t) noexcept { return LogOnly("AddColumn"); }
  static TPluginBool AddSubItem(void*, int32_t, const char16_t*) noexcept { return LogOnly("AddSubItem"); }
  static TPluginBool ArrangeItems(void*) noexcept { return LogOnly("ArrangeItems"); }

  static TPluginBool SetIconSize(void* handle, int32_t width, int32_t height) noexcept {
    // The plug-in's icon size becomes the item size of the control, width and height in that
    // order.
    return Set("SetIconSize", handle, [&](IPluginListView& c) { c.SetItemSize(QSize(width, height)); });
  }
  static int32_t GetItemIndex(void* handle) noexcept {
    return On("GetItemIndex", handle, int32_t(-1), [](IPluginListView& c, TFactory&) { return c.GetItemIndex(); });
  }
  static TPluginBool SetItemIndex(void* handle, int32_t index) noexcept {
    return Set("SetItemIndex", handle, [&](IPluginListView& c) { c.SetItemIndex(index); });
  }
  static TPluginBool AddItem(void* handle, const char16_t* name) noexcept {
    return Set("AddItem", handle, [&](IPluginListView& c) { c.AddItem(PluginTextArgument(name)); });
  }
  static int32_t GetItemCount(void* handle) noexcept {
    // The fallback is -1 and not 0, so that a failed call can be told from an empty list.
    // GetItemIndex uses -1 as well, which leaves 0 free as an index.
    return On("GetItemCount", handle, int32_t(-1), [](IPluginListView& c, TFactory&) { return c.GetItemCount(); });
  }
  static TPluginBool SetSelectItemHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    // The control reports a change of selection through its general changed handler. The plug-in's
    // procedure is a plain event, hence the click wrapper.
    return Set("SetSelectItemHandler", handle,
               [&](IPluginListView& c) { c.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }
  // The module named by Instance is never looked at: the picture comes from the calling
  // plug-in's own library.
  static TPluginBool LoadIconFromRes(void* handle, uint32_t, uint32_t id) noexcept {
    return On("LoadIconFromRes", handle, PLUGIN_FALSE, [&](IPluginListView& c, TFactory& self) {
      // The id alone selects the resource. The session is taken from the factory because the
      // loader needs it to find the calling plug-in, which is why this entry uses On and not Set.
      c.AddIcon(TPluginResources::LoadFromCaller(self.Session().HostSession().get(), PLUGIN_RESOURCE_RCDATA, id));
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool LoadIconFromResName(void* handle, uint32_t, const char16_t* name) noexcept {
    return On("LoadIconFromResName", handle, PLUGIN_FALSE, [&](IPluginListView& c, TFactory& self) {
      // The name arrives as UTF-16 here, unlike the image block's narrow name, and is converted to
      // UTF-8 for the loader. The bytes are kept in a local so that they live until the load is
      // done.
      const QByteArray resource = PluginTextArgument(name).toUtf8();
      // Tested after the conversion, so an empty name raises before the loader is called with an
      // id of 0 and nothing else to go by.
      if (resource.isEmpty())
        throw EVelmiraError(QStringLiteral("The resource has no name"));
      c.AddIcon(TPluginResources::LoadFromCaller(self.Session().HostSession().get(), PLUGIN_RESOURCE_RCDATA, 0, resource));
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool LoadIconFromFile(void* handle, const char16_t* fileName) noexcept {
    return Set("LoadIconFromFile", handle, [&](IPluginListView& c) { c.AddIconFile(PluginTextArgument(fileName)); });
  }
  static TPluginBool SetStyle(void* handle, int32_t code) noexcept {
    return Set("SetStyle", handle, [&](IPluginListView& c) { c.SetStyle(DlgMgrListViewStyle(code)); });
  }
  static int32_t GetStyle(void* handle) noexcept {
    // The fallback -1 lies outside the codes 0, 1 and 3 that SetStyle distinguishes, though
    // passing it to SetStyle would select List.
    return On("GetStyle", handle, int32_t(-1),
              [](IPluginListView& c, TFactory&) { return DlgMgrListViewStyleCode(c.GetStyle()); });
  }
  static TPluginBool ClearItems(void* handle) noexcept {
    return Set("ClearItems", handle, [](IPluginListView& c) { c.ClearItems(); });
  }
  static TPluginBool SetCursor(void* handle, int32_t code) noexcept {
    return Set("SetCursor", handle, [&](IPluginListView& c) { c.SetCursor(DlgMgrCursor(code)); });
  }
  static TPluginBool SetColumns(void* handle, int32_t columns) noexcept {
    return Set("SetColumns", handle, [&](IPluginListView& c) { c.SetColumns(columns); });
  }
};

}  // namespace

TPluginDlgMgrListViewBlockFactory::TPluginDlgMgrListViewBlockFactory(TPluginDlgMgrSession& session,
                                                                     std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrListViewEntries;
  // Positional, in the order of the record's fields. The log-only entries must keep their places
  // too: leaving one out would shift every entry after it.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::GetTop,
            &E::SetTop,
            &E::GetLeft,
            &E::SetLeft,
            &E::GetWidth,
            &E::SetWidth,
            &E::GetHeight,
            &E::SetHeight,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::SetIconSize,
            &E::SetColor,
            &E::GetItemIndex,
            &E::SetItemIndex,
            &E::AddItem,
            &E::GetItemCount,
            &E::SetSelectItemHandler,
            &E::LoadIconFromRes,
            &E::LoadIconFromResName,
            &E::LoadIconFromFile,
            &E::AddColumn,
            &E::AddSubItem,
            &E::SetStyle,
            &E::GetStyle,
            &E::ClearItems,
            &E::ArrangeItems,
            &E::SetCursor,
            &E::SetColumns};
  // Filed only after the assignment above, so the live factory has a full table.
  TPluginLiveBlock<TPluginDlgMgrListViewBlockFactory>::Set(this);
}

TPluginDlgMgrListViewBlockFactory::~TPluginDlgMgrListViewBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrListViewBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginListView> TPluginDlgMgrListViewBlockFactory::CreateControl() {
  // A null form factory is accepted at construction and raises here, when a plug-in asks for a
  // list.
  if (!FFormFactory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return FFormFactory->CreateListView();
}
