/*
 * Turns a save request from the plug-in host into one run of the file saver. Execute filters
 * requests by selector and name, then passes the session's file name to Save, which takes the
 * document from the same session. Save picks the file version from a preference, lends the saver
 * callbacks for progress, memory and creator text, and turns the outcome into a plug-in result
 * code. Failures after the memory check meet at the end of Save, where they are logged and shown
 * once.
 */
#include "files/plugins/Core.VMD.InternalPlugin.Writer.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "document/Core.DocumentData.h"
#include "files/plugins/Core.VMD.InternalPlugin.Instance.h"
#include "files/plugins/Core.VMD.InternalPlugin.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/velmira_plugin.h"

#include <cstring>

namespace {
// Everything but the composite, which the program never reads back.
constexpr TWriterBaseOptions WriterOptions{TWriterBaseOption::Compression, TWriterBaseOption::Thumbnail,
                                           TWriterBaseOption::Events,      TWriterBaseOption::TextEx,
                                           TWriterBaseOption::PersGrid,    TWriterBaseOption::MirrorPainting,
                                           TWriterBaseOption::Exif};

// Maps the saver's memory kinds to those of ICheck; a kind other than Physical counts as virtual
// memory.
TCheckMemory CheckMemoryOf(TWriterBaseMemory memory) {
  return memory == TWriterBaseMemory::Physical ? TCheckMemory::Physical : TCheckMemory::Virtual;
}
}  // namespace

// FInstance is declared last in the class and so is initialised last: the injected services are
// already in place when it receives this.
TInternalPluginVMDWriter::TInternalPluginVMDWriter(std::shared_ptr<ILocalization> localization,
                                                   std::shared_ptr<IPluginHostSession> session,
                                                   std::shared_ptr<ICheck> check, std::shared_ptr<IDialogs> dialogs,
                                                   std::shared_ptr<IErrorHandler> errorHandler,
                                                   std::shared_ptr<IProgress> progress,
                                                   std::shared_ptr<IPreferences> preferences,
                                                   std::shared_ptr<IProductInfo> productInfo)
    : FLocalization(std::move(localization)), FSession(std::move(session)), FCheck(std::move(check)),
      FDialogs(std::move(dialogs)), FErrorHandler(std::move(errorHandler)), FProgress(std::move(progress)),
      FPreferences(std::move(preferences)), FProductInfo(std::move(productInfo)), FInstance(this) {}

TInternalPluginVMDWriter::~TInternalPluginVMDWriter() = default;

// Registers under the same name constant that Execute compares with, so a request for the
// registered name is the one it accepts.
void TInternalPluginVMDWriter::Register(TPluginRegistry& registry) {
  TVMDPluginInstance<TInternalPluginVMDWriter>::Register(registry, VMDWriterPluginName, TPluginKind::FileSave,
                                                         *FLocalization);
}

int32_t TInternalPluginVMDWriter::Execute(const char* name, int32_t selector, TPluginMainBlock*) {
  // The null test has to come before strcmp, which must not be given a null pointer.
  if ((selector != PLUGIN_SELECTOR_RUN && selector != PLUGIN_SELECTOR_RUN_SILENT) || !name ||
      std::strcmp(name, VMDWriterPluginName) != 0)
    return PLUGIN_NOT_AVAILABLE;
  return Save(FSession->GetFileName());
}

int32_t TInternalPluginVMDWriter::Save(const QString& fileName) {
  TDocumentData* document = FSession->GetDocument();
  if (!document)
    return PLUGIN_INVALID;
  bool saved = false;
  QString reason;
  try {
    const bool compatible = VMDPreferenceFlag(*FPreferences, TPreferencesEntry::VMDCompatability, false);
    if (compatible) {
      // Bytes per pixel for three channels: 6 with 16 bits each, otherwise 3. A 4000 by 3000
      // document asks for 36,000,000 bytes, or 72,000,000 in RGB16. The cast keeps the product in
      // 64 bits, since 50000 by 50000 pixels alone exceed a signed 32-bit integer.
      const int64_t perPixel = document->Mode() == TZTKColorMode::RGB16 ? 6 : 3;
      if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, int64_t(document->Width()) * document->Height() * perPixel)) {
        FDialogs->MessageBox(
            Translate(QStringLiteral("Could not complete your request because there is not enough memory available.")),
            TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
        // Returns at once because the user has just seen the reason; going on to the end of the
        // method would show a second message.
        return PLUGIN_ERROR;
      }
    }
    TFileSaver saver(fileName, WriterOptions);
    // The callbacks capture this and are held by a saver local to this block, so they do not
    // outlast the plug-in.
    saver.OnProgress = [this](uint8_t percent) { FProgress->Update(percent); };
    saver.OnCheckMemory = [this](TWriterBaseMemory memory, int64_t size) {
      return FCheck->IsMemoryOk(CheckMemoryOf(memory), size);
    };
    saver.OnGetCreatorID = [this] { return VMDCreatorText(*FProductInfo); };
    FProgress->Show(Translate(QStringLiteral("Writing document")), 100);
    try {
      saved = saver.SaveDocument(document, compatible ? TFileSaverVersion::Version4Compatibility
                                                      : TFileSaverVersion::Version5);
    } catch (...) {
      // The progress display must go away on failure too, so it is hidden here before the
      // exception travels on to the outer handler.
      FProgress->Hide();
      throw;
    }
    FProgress->Hide();
    // Read inside the block because the saver is gone after it; reason itself is declared outside
    // to reach the message below.
    reason = saver.FailureText();
  } catch (const std::exception& e) {
    // Nothing may pass back into the host's plain call.
    TLog<TInternalPluginVMDWriter>::Error(e, "Failed to save document");
    reason = QString::fromUtf8(e.what());
  }
  if (saved)
    return PLUGIN_OK;
  // The save command hands over a temporary file beside the user's: the message names that one.
  const QString shown = VMDBareFileName(ReplacedFileName(fileName));
  TLog<TInternalPluginVMDWriter>::Error("Error writing file %s", shown);
  // The reason is added only when there is one, so the message gets either one argument or two.
  FErrorHandler->ShowError(TErrorCode::WritingFile, reason.isEmpty() ? QStringList{shown} : QStringList{shown, reason});
  return PLUGIN_ERROR;
}

QString TInternalPluginVMDWriter::Translate(const QString& text) const { return FLocalization->TranslateText(text); }
