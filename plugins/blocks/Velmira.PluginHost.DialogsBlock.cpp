#include "plugins/blocks/Velmira.PluginHost.DialogsBlock.h"

#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PluginAboutForm.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"

#include <array>
#include <utility>

namespace {

using TLiveDialogs = TPluginLiveBlock<TPluginDialogsBlockFactory>;

constexpr std::array<std::pair<const char*, const char*>, 3> ErrorKeys{{
    {"ERRORMESSAGE_UNKNOWNERROR", "An unknown error has occurred while performing the current command."},
    {"ERRORMESSAGE_READERROR", "An unknown error has occurred while reading data."},
    {"ERRORMESSAGE_WRITEERROR", "An unknown error has occurred while writing data."},
}};

}  // namespace

QString PluginDialogMessage(const QString& message, ILocalization& localization) {
  for (const auto& [key, text] : ErrorKeys)
    if (message == QLatin1String(key))
      return localization.TranslateText(QString::fromLatin1(text));
  return message;
}

struct TPluginDialogsEntries {
  template <class TResult, class TWork>
  static TResult Entry(const char* entry, TResult failure, TWork&& work) {
    return PluginBlockEntry<TPluginDialogsBlock>(entry, failure, [&] { return work(TLiveDialogs::Get()); });
  }

  static int32_t AboutDialog(const char16_t* title, const char16_t* copyright, const char16_t* misc) {
    return Entry("AboutDialog", PLUGIN_ERROR, [&](TPluginDialogsBlockFactory& self) {
      if (!self.FAboutForm)
        throw EVelmiraError(QStringLiteral("The plug-in about box is not available"));
      self.FAboutForm->Show(PluginTextArgument(title), PluginTextArgument(copyright), PluginTextArgument(misc));
      return PLUGIN_OK;
    });
  }

  static int32_t ErrorDialog(const char16_t* msg) {
    return Entry("ErrorDialog", PLUGIN_ERROR, [&](TPluginDialogsBlockFactory& self) {
      self.FDialogs->MessageBox(PluginDialogMessage(PluginTextArgument(msg), *self.FLocalization), TMsgDlgType::Error,
                                {TMsgDlgBtn::OK});
      return PLUGIN_OK;
    });
  }

  static int32_t ConfirmationDialog(const char16_t* msg) {
    return Entry("ConfirmationDialog", PLUGIN_ERROR, [&](TPluginDialogsBlockFactory& self) {
      const int answer = self.FDialogs->MessageBox(PluginDialogMessage(PluginTextArgument(msg), *self.FLocalization),
                                                   TMsgDlgType::Confirmation, {TMsgDlgBtn::Yes, TMsgDlgBtn::No});
      return answer == ModalResultYes ? PLUGIN_OK : PLUGIN_CANCELLED;
    });
  }

  static const char16_t* InputDialog(const char16_t* caption, const char16_t* prompt, const char16_t* value) {
    return Entry("InputDialog", static_cast<const char16_t*>(nullptr),
                 [&](TPluginDialogsBlockFactory& self) -> const char16_t* {
                   QString text = PluginTextArgument(value);
                   if (!self.FDialogs->InputQuery(PluginTextArgument(caption), PluginTextArgument(prompt), text))
                     return nullptr;
                   return self.FStringBuffer->New(text);
                 });
  }

  static const char16_t* SelectFolderDialog(const char16_t* value) {
    return Entry("SelectFolderDialog", static_cast<const char16_t*>(nullptr),
                 [&](TPluginDialogsBlockFactory& self) -> const char16_t* {
                   QString folder = PluginTextArgument(value);
                   if (!self.FDialogs->SelectDirectory(QString(), folder))
                     return nullptr;
                   return self.FStringBuffer->New(folder);
                 });
  }

  // The modal result of Yes.
  static constexpr int ModalResultYes = 6;
};

TPluginDialogsBlockFactory::TPluginDialogsBlockFactory(std::shared_ptr<IDialogs> dialogs,
                                                       std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                                                       std::vector<std::shared_ptr<IPluginAboutForm>> aboutForms)
    : FDialogs(std::move(dialogs)), FLocalization(std::move(localization)), FStringBuffer(std::move(stringBuffer)),
      FAboutForm(aboutForms.empty() ? nullptr : aboutForms.back()) {
  Fill();
  TLiveDialogs::Set(this);
}

TPluginDialogsBlockFactory::~TPluginDialogsBlockFactory() { TLiveDialogs::Reset(this); }

void TPluginDialogsBlockFactory::Fill() {
  using E = TPluginDialogsEntries;
  FBlock.BlockVersion = 4;
  FBlock.AboutDialog = &E::AboutDialog;
  FBlock.ErrorDialog = &E::ErrorDialog;
  FBlock.InputDialog = &E::InputDialog;
  FBlock.ConfirmationDialog = &E::ConfirmationDialog;
  FBlock.SelectFolderDialog = &E::SelectFolderDialog;
}

void TPluginDialogsBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  Fill();
  TPluginInterface* pluginInterface = session ? session->GetInterface() : nullptr;
  if (!pluginInterface)
    return;
  if (auto* main = static_cast<TPluginMainBlock*>(pluginInterface->Blocks().GetBlockPtr(PLUGIN_BLOCK_MAIN)))
    main->DialogsBlock = &FBlock;
}
