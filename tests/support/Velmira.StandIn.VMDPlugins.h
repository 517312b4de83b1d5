/*
 * Registers two plug-in entry points that turn a 12-byte file into a new document and the current
 * document back into such a file. Both are plain static functions, so they find the host session
 * through one static pointer that the constructor sets and the destructor clears. The object must
 * therefore outlive every call made through the registry. Only the size travels: opening a saved
 * file gives a white background of the same dimensions, whatever was painted.
 */
#pragma once
// Stand-ins for the program's own document reader and writer, until the document files
// offer them: internal entry points "VM_INTERNAL_VMD_READER" and "VM_INTERNAL_VMD_WRITER"
// over a tiny format of their own ("VMDF", width and height as little-endian 32-bit
// numbers), enough to carry a document through the host's open and save frames.

#include "core/Core.AtomicFile.h"
#include "core/Core.Stream.h"
#include "document/Core.DocumentData.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Velmira.PluginHost.Session.h"

#include <QFile>

#include <cstring>
#include <memory>

class TStandInVMDPlugins {
public:
  explicit TStandInVMDPlugins(std::shared_ptr<IPluginHostSession> session) : FSession(std::move(session)) {
    Instance() = this;
  }
  // Clears the pointer only if it is still this object's, so that destroying an older instance
  // after a newer one was made leaves the newer one answering.
  ~TStandInVMDPlugins() {
    if (Instance() == this)
      Instance() = nullptr;
  }

  // Adds both entry points to the registry.
  void Register(TPluginRegistry& registry) {
    const TPluginProperties properties{TPluginProperty::NoCaching, TPluginProperty::Internal};
    const TPluginEntries entries = FileFormatPluginEntries(QStringLiteral("Velmira Document (*.Vmd)"), "vmd");
    auto reader = std::make_unique<TPluginRegistryItem>("VM_INTERNAL_VMD_READER", &Reader, TPluginKind::FileOpen,
                                                        properties, TPluginSelectors{}, AllPluginColorModes(),
                                                        AllPluginFeatures(), entries);
    auto writer = std::make_unique<TPluginRegistryItem>("VM_INTERNAL_VMD_WRITER", &Writer, TPluginKind::FileSave,
                                                        properties, TPluginSelectors{}, AllPluginColorModes(),
                                                        AllPluginFeatures(), entries);
    registry.Add(reader);
    registry.Add(writer);
  }

  // Needs no instance, so a test can make an input file without a session. For 640 × 480 on a
  // little-endian machine, bytes 4 to 7 are 80 02 00 00 and bytes 8 to 11 are E0 01 00 00.
  static void WriteFile(const QString& fileName, int32_t width, int32_t height) {
    SaveFileAtomically(fileName, [&](TStream& stream) {
      stream.WriteBuffer("VMDF", 4);
      stream.WriteBuffer(&width, 4);
      stream.WriteBuffer(&height, 4);
    });
  }

private:
  static TStandInVMDPlugins*& Instance() {
    static TStandInVMDPlugins* instance = nullptr;
    return instance;
  }

  static QString FileName(TPluginMainBlock* main) {
    auto* block = static_cast<TPluginFileOpenSaveBlock*>(main->GetBlock(PLUGIN_BLOCK_FILE_OPEN_SAVE));
    const char16_t* name = block ? block->GetFileName() : nullptr;
    return name ? QString::fromUtf16(name) : QString();
  }

  static int32_t Reader(const char* name, int32_t selector, TPluginMainBlock* main) {
    if (selector != PLUGIN_SELECTOR_RUN || !name || std::strcmp(name, "VM_INTERNAL_VMD_READER") != 0 || !Instance())
      return PLUGIN_NOT_AVAILABLE;
    QFile file(FileName(main));
    if (!file.open(QIODevice::ReadOnly))
      return PLUGIN_ERROR;
    // A shorter file yields fewer bytes and is refused below; anything after the twelfth byte is
    // ignored.
    const QByteArray bytes = file.read(12);
    int32_t width = 0, height = 0;
    if (bytes.size() != 12 || !bytes.startsWith("VMDF"))
      return PLUGIN_INVALID;
    std::memcpy(&width, bytes.constData() + 4, 4);
    std::memcpy(&height, bytes.constData() + 8, 4);
    // Signed values, so negative sizes are refused too; 25000 passes and 25001 does not. The check
    // comes before the document is built with these dimensions.
    if (width < 1 || height < 1 || width > 25000 || height > 25000)
      return PLUGIN_INVALID;
    IPluginHostSession& session = *Instance()->FSession;
    auto document = std::make_unique<TDocumentData>(file.fileName(), width, height, 72, TZTKColorMode::RGB8,
                                                    session.GetNewUndoEntry(), TDocumentData::DefaultHistoryCount,
                                                    false, QStringLiteral("Velmira"));
    // The background goes in first, because the next line moves the document away and leaves this
    // pointer null.
    document->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    session.AddDocumentData(std::move(document));
    return PLUGIN_OK;
  }

  static int32_t Writer(const char* name, int32_t selector, TPluginMainBlock* main) {
    // Unlike the reader, this also answers the silent selector.
    if ((selector != PLUGIN_SELECTOR_RUN && selector != PLUGIN_SELECTOR_RUN_SILENT) || !name ||
        std::strcmp(name, "VM_INTERNAL_VMD_WRITER") != 0 || !Instance())
      return PLUGIN_NOT_AVAILABLE;
    const TDocumentData* document = Instance()->FSession->GetDocument();
    // Checked before writing, so that a file already at the target stays untouched when the
    // session has no document.
    if (!document)
      return PLUGIN_INVALID;
    WriteFile(FileName(main), document->Width(), document->Height());
    return PLUGIN_OK;
  }

  std::shared_ptr<IPluginHostSession> FSession;
};
