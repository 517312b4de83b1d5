/*
 * Holds what belongs to a single plug-in call. Setup starts from an emptied state, details and
 * created documents are added while the call runs, and Clear ends it. The call's values and
 * documents share one mutex, while the details are bits of one atomic byte. The interface pointer
 * is not part of the call: it stays from Initialize until Release.
 */
#include "plugins/Velmira.PluginHost.Session.h"

#include "document/Core.DocumentData.h"

IPluginHostSession::~IPluginHostSession() = default;

TPluginHostSession::TPluginHostSession() = default;

TPluginHostSession::~TPluginHostSession() {
  Clear();
}

void TPluginHostSession::Initialize(TPluginInterface* pluginInterface) {
  FInterface = pluginInterface;
}

void TPluginHostSession::Release() {
  Clear();
  FInterface = nullptr;
}

void TPluginHostSession::Setup(const TPluginHostCall& call) {
  // Has to precede the lock below: Clear takes FLock itself, and a std::mutex cannot be locked
  // twice by one thread.
  Clear();
  std::lock_guard lock(FLock);
  FCall = call;
  FActive = true;
}

void TPluginHostSession::Clear() {
  // Receives the documents under the lock but is destroyed after it is released, so their
  // destructors run without FLock held.
  std::vector<std::unique_ptr<TDocumentData>> documents;
  {
    std::lock_guard lock(FLock);
    FCall = {};
    FActive = false;
    documents.swap(FDocumentData);
  }
  FDetails.store(0);
}

TPluginInterface* TPluginHostSession::GetInterface() {
  return FInterface;
}

bool TPluginHostSession::IsActive() {
  std::lock_guard lock(FLock);
  return FActive;
}

TPluginHostApplyDetails TPluginHostSession::GetDetails() {
  return TPluginHostApplyDetails::FromBits(FDetails.load());
}

void TPluginHostSession::AddDetail(TPluginHostApplyDetail detail) {
  if (static_cast<uint8_t>(detail) > static_cast<uint8_t>(TPluginHostApplyDetail::LayerChanged))
    return;
  // An atomic OR, so that reports arriving together keep each other's bits; ordinal 3, for
  // instance, adds the value 8.
  FDetails.fetch_or(static_cast<uint8_t>(1u << static_cast<uint8_t>(detail)));
}

QByteArray TPluginHostSession::GetName() {
  std::lock_guard lock(FLock);
  return FCall.Name;
}

QString TPluginHostSession::GetCaption() {
  std::lock_guard lock(FLock);
  return FCall.Caption;
}

void TPluginHostSession::SetCaption(const QString& caption) {
  std::lock_guard lock(FLock);
  FCall.Caption = caption;
}

QString TPluginHostSession::GetFileName() {
  std::lock_guard lock(FLock);
  return FCall.FileName;
}

QString TPluginHostSession::GetNewUndoEntry() {
  std::lock_guard lock(FLock);
  return FCall.NewUndoEntry;
}

TPluginHostApplyOptions TPluginHostSession::GetOptions() {
  std::lock_guard lock(FLock);
  return FCall.Options;
}

TDocumentData* TPluginHostSession::GetDocument() {
  std::lock_guard lock(FLock);
  return FCall.Document;
}

std::unique_ptr<TDocumentData> TPluginHostSession::GetDocumentData() {
  std::lock_guard lock(FLock);
  if (FDocumentData.empty())
    return nullptr;
  // The oldest document goes first and now belongs to the caller; those not taken are freed by the
  // next Clear.
  std::unique_ptr<TDocumentData> first = std::move(FDocumentData.front());
  FDocumentData.erase(FDocumentData.begin());
  return first;
}

void TPluginHostSession::AddDocumentData(std::unique_ptr<TDocumentData> document) {
  if (!document)
    return;
  std::lock_guard lock(FLock);
  FDocumentData.push_back(std::move(document));
}
