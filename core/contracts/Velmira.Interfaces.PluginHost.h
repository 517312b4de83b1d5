#pragma once
// The plug-in host service: the one gateway through which the program registers plug-ins,
// opens, imports and saves files through file-format entry points and runs filters, each in
// one plug-in call frame.

#include "engine/base/ZTK.EnumSet.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

class IDocument;
class IPluginHostBlock;
class TDocumentData;
class TPluginInterface;
class TPluginRegistry;

enum class TPluginHostFormatKind : uint8_t { Open, Save };

enum class TPluginHostApplyOption : uint8_t { Silent, CreateUndo, ConvertTextLayer, ApplySelection };
using TPluginHostApplyOptions = TZTKEnumSet<TPluginHostApplyOption>;

// What a plug-in call changed, so that the caller knows what to refresh.
enum class TPluginHostApplyDetail : uint8_t {
  DocumentResized,
  LayerOrderChanged,
  SelectionChanged,
  SelectionsChanged,
  SelectionApplied,
  UndoChanged,
  DocumentReset,
  LayerChanged,
};
using TPluginHostApplyDetails = TZTKEnumSet<TPluginHostApplyDetail>;

enum class TPluginHostSaveOption : uint8_t { Silent };
using TPluginHostSaveOptions = TZTKEnumSet<TPluginHostSaveOption>;

// The empty result: no success, no details.
struct TPluginHostApplyResult {
  bool Result = false;
  TPluginHostApplyDetails Details;
};

// A plug-in library, or a folder of them when the name has no extension. A failure to
// register it is fatal only with ExceptionOnError.
struct TPluginRegisterItem {
  QString FileName;
  bool ExceptionOnError = false;
};

class IPluginHost {
public:
  virtual ~IPluginHost();

  // A second call does nothing.
  virtual void Initialize() = 0;
  // Sends HostShow to the permanent plug-ins.
  virtual void Show() = 0;
  // Sends HostQuit, unloads every library and frees the registry; a new Initialize starts afresh.
  virtual void Release() = 0;
  // Null while not initialised.
  virtual TPluginInterface* GetInterface() = 0;
  // The first block factory of that class, or null.
  virtual std::shared_ptr<IPluginHostBlock> GetBlock(const std::type_info& blockClass) = 0;
  // Raises EInvalidOperation "Invalid plugin %s" for a failing item with ExceptionOnError.
  virtual void RegisterPlugins(const QString& cacheFileName, const std::vector<TPluginRegisterItem>& items) = 0;
  virtual bool IsSupported(const QByteArray& name) = 0;
  virtual bool SupportsFormat(TPluginHostFormatKind kind, const QString& fileName) = 0;
  // Whether the plug-in can work on the document's active layer.
  virtual bool SupportsDocument(const QByteArray& name, IDocument* document) = 0;
  // The document the file-format plug-in read, or null; the caller owns it.
  virtual std::unique_ptr<TDocumentData> OpenDocument(const QString& fileName) = 0;
  virtual std::unique_ptr<TDocumentData> ImportDocument(const QByteArray& name) = 0;
  // The plug-in writes `document`, which its blocks answer as the active one.
  virtual bool SaveDocument(TDocumentData* document, const QString& fileName, TPluginHostSaveOptions options) = 0;
  // Runs the filter on `document` (null for a filter that needs none) as one undo step.
  virtual TPluginHostApplyResult ApplyFilter(TDocumentData* document, const QByteArray& name,
                                             TPluginHostApplyOptions options) = 0;
  virtual void ShowAbout(const QByteArray& name) = 0;
  // Sent by the user interface: skipped while another plug-in call runs.
  virtual void SendSelector(const QByteArray& name, int32_t selector) = 0;
  virtual void UpdateMenu(const QByteArray& filterName) = 0;
};

// The program's own file-format plug-ins, which add their entry points to the host's registry
// at start-up instead of being loaded from a library.
class IPluginHostInternalPlugin {
public:
  virtual ~IPluginHostInternalPlugin();
  virtual void Register(TPluginRegistry& registry) = 0;
};
