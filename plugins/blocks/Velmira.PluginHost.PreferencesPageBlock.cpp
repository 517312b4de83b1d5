/*
 * Lets a plug-in register preferences pages and put controls on those that are open. RegisterPage
 * only writes a registry item through the session, so it works without a preferences window; the
 * page requests that follow go through GetPage, which asks the window for the open frame by name.
 * Controls are made by the dialog manager block, also reached through the session, and then
 * reported to the frame. Initialize must therefore have stored a session before RegisterPage or
 * NewPageControl can succeed.
 */
#include "plugins/blocks/Velmira.PluginHost.PreferencesPageBlock.h"

#include "core/contracts/Velmira.Interfaces.PreferencesPlugin.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Core.Plugin.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"

namespace {

using TLivePages = TPluginLiveBlock<TPluginPreferencesPageBlockFactory>;

// Raised for a page request the program cannot serve without a preferences window; logged as
// a warning, not as an error.
class EPreferencesWindowMissing : public EVelmiraError {
public:
  EPreferencesWindowMissing() : EVelmiraError(QStringLiteral("The preferences window is not available")) {}
};

// Makes one control of the kind on the form; null when the dialog manager made none.
void* NewControl(TPluginDlgMgrBlock& manager, int32_t kind, void* form) {
  void* control = nullptr;
  const char16_t empty[] = {0};
  // Generic because each control kind has a block type of its own, though the New calls share one
  // shape. If the block or its New entry is missing, control stays null.
  auto captioned = [&](auto* block) {
    if (block && block->New)
      block->New(&control, form, empty);
  };
  // For the kinds whose New takes no caption.
  auto plain = [&](auto* block) {
    if (block && block->New)
      block->New(&control, form);
  };
  switch (kind) {
    case PLUGIN_PAGE_CONTROL_LABEL:
      captioned(manager.LabelBlock);
      break;
    case PLUGIN_PAGE_CONTROL_CHECKBOX:
      captioned(manager.CheckBoxBlock);
      break;
    case PLUGIN_PAGE_CONTROL_COMBOBOX:
      plain(manager.ComboBoxBlock);
      break;
    case PLUGIN_PAGE_CONTROL_EDIT:
      captioned(manager.EditBlock);
      break;
    case PLUGIN_PAGE_CONTROL_BEVEL:
      plain(manager.BevelBlock);
      break;
    // Any kind without a case becomes a button. NewPageControl has already refused numbers outside
    // the range from label to button.
    default:
      captioned(manager.ButtonBlock);
      break;
  }
  return control;
}

}  // namespace

struct TPluginPreferencesPageEntries {
  // Wraps an entry twice. The inner catch sits inside the work, so a missing preferences window is
  // logged as a warning and turned into the failure value before PluginBlockEntry sees it; every
  // other exception passes on to PluginBlockEntry.
  template <class TResult, class TWork>
  static TResult Entry(const char* entry, TResult failure, TWork&& work) {
    return PluginBlockEntry<TPluginPreferencesPageBlock>(entry, failure, [&]() -> TResult {
      try {
        return work(TLivePages::Get());
      } catch (const EPreferencesWindowMissing& e) {
        TLog<TPluginPreferencesPageBlock>::Warning(e, entry);
        return failure;
      }
    });
  }

  static int32_t RegisterPage(const char* name, const char16_t* caption) {
    return Entry("RegisterPage", PLUGIN_ERROR, [&](TPluginPreferencesPageBlockFactory& self) {
      TPluginInterface& pluginInterface = SessionInterface(self.FSession.get());
      QByteArray page;
      // Checks the name and copies it into page; a name it refuses registers nothing.
      if (!PluginNameArgument(name, page))
        return PLUGIN_INVALID;
      const QString text = PluginTextArgument(caption);
      return RegisterCallerDummy(pluginInterface, page, QString::fromLatin1(PluginPreferencesPagePath), text)
                 ? PLUGIN_OK
                 : PLUGIN_INVALID;
    });
  }

  static void* GetPagePtr(const char* name) {
    return Entry("GetPagePtr", static_cast<void*>(nullptr), [&](TPluginPreferencesPageBlockFactory& self) -> void* {
      const intptr_t form = self.GetPage(name)->GetDlgMgrForm();
      // The frame reports -1 when it has no form, and the plug-in gets null for that.
      return form == -1 ? nullptr : reinterpret_cast<void*>(form);
    });
  }

  // Looks up neither the page nor the live block: every name gets a logged warning and 0.
  static uint64_t GetPageHandle(const char*) {
    TLog<TPluginPreferencesPageBlock>::Warning("GetPageHandle");
    return 0;
  }

  static TPluginRect GetPageArea(const char* name) {
    return Entry("GetPageArea", TPluginRect{0, 0, 0, 0}, [&](TPluginPreferencesPageBlockFactory& self) {
      const QRect area = self.GetPage(name)->GetClientRect();
      // The right and bottom edges are exclusive. With x 10 and width 200 the result is X2 = 210,
      // whereas QRect::right() would give 209.
      return TPluginRect{area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
    });
  }

  static int32_t SetRestartHint(const char* name) {
    // Unlike RegisterPage, this answers PLUGIN_INVALID when something is raised, so a page that is
    // not open reads as a bad argument.
    return Entry("SetRestartHint", PLUGIN_INVALID, [&](TPluginPreferencesPageBlockFactory& self) {
      self.GetPage(name)->ShowRestartHint();
      return PLUGIN_OK;
    });
  }

  static TPluginBool NewPageControl(const char* name, void** controlPtr, int32_t control) {
    // Refused before any lookup, and *controlPtr is left untouched.
    if (!controlPtr || control < PLUGIN_PAGE_CONTROL_LABEL || control > PLUGIN_PAGE_CONTROL_BUTTON)
      return PLUGIN_FALSE;
    return Entry("NewPageControl", PLUGIN_FALSE, [&](TPluginPreferencesPageBlockFactory& self) {
      // Holding the frame by shared pointer keeps it alive until AddControl below has run.
      const std::shared_ptr<IPreferencesPluginFrame> page = self.GetPage(name);
      const intptr_t form = page->GetDlgMgrForm();
      auto* manager = static_cast<TPluginDlgMgrBlock*>(
          SessionInterface(self.FSession.get()).Blocks().GetBlockPtr(PLUGIN_BLOCK_DIALOG_MANAGER));
      if (!manager)
        throw EVelmiraError(QStringLiteral("The dialog manager is not available"));
      *controlPtr = NewControl(*manager, control, reinterpret_cast<void*>(form));
      // The page hears only of controls that were really made. PLUGIN_TRUE is returned either way,
      // so a caller has to look at *controlPtr too.
      if (*controlPtr)
        page->AddControl(*controlPtr);
      return PLUGIN_TRUE;
    });
  }
};

// Of several registered preferences plug-ins the last one wins. An empty list leaves the pointer
// null, and GetPage then raises EPreferencesWindowMissing.
TPluginPreferencesPageBlockFactory::TPluginPreferencesPageBlockFactory(
    std::vector<std::shared_ptr<IPreferencesPlugin>> preferencesPlugin)
    : FPreferencesPlugin(preferencesPlugin.empty() ? nullptr : preferencesPlugin.back()) {
  Fill();
  TLivePages::Set(this);
}

TPluginPreferencesPageBlockFactory::~TPluginPreferencesPageBlockFactory() { TLivePages::Reset(this); }

void TPluginPreferencesPageBlockFactory::Fill() {
  using E = TPluginPreferencesPageEntries;
  FBlock.BlockVersion = 1;
  FBlock.RegisterPage = &E::RegisterPage;
  FBlock.GetPagePtr = &E::GetPagePtr;
  FBlock.GetPageHandle = &E::GetPageHandle;
  FBlock.GetPageArea = &E::GetPageArea;
  FBlock.SetRestartHint = &E::SetRestartHint;
  FBlock.NewPageControl = &E::NewPageControl;
}

void TPluginPreferencesPageBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  FSession = session;
  Fill();
}

// Lets go of the session; the function table and the preferences plug-in stay.
void TPluginPreferencesPageBlockFactory::Clear() { FSession.reset(); }

// Never returns null, so the entries use the result directly. The window is checked before the
// name, so without a window even a malformed name ends in the warning.
std::shared_ptr<IPreferencesPluginFrame> TPluginPreferencesPageBlockFactory::GetPage(const char* name) {
  if (!FPreferencesPlugin)
    throw EPreferencesWindowMissing();
  QByteArray page;
  // A refused name skips the lookup and ends in the same exception as a page that is not open.
  std::shared_ptr<IPreferencesPluginFrame> frame = PluginNameArgument(name, page) ? FPreferencesPlugin->GetFrame(page)
                                                                                   : nullptr;
  if (!frame)
    throw EVelmiraError(QStringLiteral("There is no open preferences page \"%1\"").arg(PrintablePluginName(name)));
  return frame;
}
