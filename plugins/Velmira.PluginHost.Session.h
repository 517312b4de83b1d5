#pragma once
// The state of one plug-in call: its entry point's name, caption, file name, options and
// document, the details the blocks report, and the documents the plug-in creates. Set up at
// the start of every call and emptied at its end.

#include "core/contracts/Velmira.Interfaces.PluginHost.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class TDocumentData;
class TPluginInterface;

// What a call is set up with.
struct TPluginHostCall {
  QByteArray Name;
  QString Caption;
  QString FileName;
  // The caption of the first history entry of a document the plug-in creates.
  QString NewUndoEntry;
  TPluginHostApplyOptions Options;
  // The document the call works on; the blocks answer it as the active one. Not owned.
  TDocumentData* Document = nullptr;
};

class IPluginHostSession {
public:
  virtual ~IPluginHostSession();

  virtual void Initialize(TPluginInterface* pluginInterface) = 0;
  // Clears, then forgets the interface.
  virtual void Release() = 0;
  // Clears, then keeps the call's values.
  virtual void Setup(const TPluginHostCall& call) = 0;
  // Empties everything and frees the documents still held.
  virtual void Clear() = 0;
  virtual TPluginInterface* GetInterface() = 0;
  // Whether a call is set up.
  virtual bool IsActive() = 0;
  virtual TPluginHostApplyDetails GetDetails() = 0;
  // Safe from any thread; an ordinal above 7 is ignored.
  virtual void AddDetail(TPluginHostApplyDetail detail) = 0;
  virtual QByteArray GetName() = 0;
  virtual QString GetCaption() = 0;
  virtual void SetCaption(const QString& caption) = 0;
  virtual QString GetFileName() = 0;
  virtual QString GetNewUndoEntry() = 0;
  virtual TPluginHostApplyOptions GetOptions() = 0;
  virtual TDocumentData* GetDocument() = 0;
  // Takes the first created document out of the list; null when there is none.
  virtual std::unique_ptr<TDocumentData> GetDocumentData() = 0;
  virtual void AddDocumentData(std::unique_ptr<TDocumentData> document) = 0;
};

class TPluginHostSession : public IPluginHostSession {
public:
  TPluginHostSession();
  ~TPluginHostSession() override;

  void Initialize(TPluginInterface* pluginInterface) override;
  void Release() override;
  void Setup(const TPluginHostCall& call) override;
  void Clear() override;
  TPluginInterface* GetInterface() override;
  bool IsActive() override;
  TPluginHostApplyDetails GetDetails() override;
  void AddDetail(TPluginHostApplyDetail detail) override;
  QByteArray GetName() override;
  QString GetCaption() override;
  void SetCaption(const QString& caption) override;
  QString GetFileName() override;
  QString GetNewUndoEntry() override;
  TPluginHostApplyOptions GetOptions() override;
  TDocumentData* GetDocument() override;
  std::unique_ptr<TDocumentData> GetDocumentData() override;
  void AddDocumentData(std::unique_ptr<TDocumentData> document) override;

private:
  TPluginInterface* FInterface = nullptr;
  // Blocks may report from the workers of a parallel iteration.
  std::atomic<uint8_t> FDetails{0};
  // Guards the call's values and documents: a plug-in's threads may reach them at once.
  std::mutex FLock;
  TPluginHostCall FCall;
  bool FActive = false;
  std::vector<std::unique_ptr<TDocumentData>> FDocumentData;
};
