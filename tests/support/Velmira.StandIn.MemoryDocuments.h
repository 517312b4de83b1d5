#pragma once
// Open documents without windows for tests of commands and document operations: a document
// over data it owns, recording what is asked of its window, and the open documents, the last
// opened active, keeping the windows that commands open (or making them active, as the main
// window does). Safe to call from worker threads.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Calls recorded as text, from any thread.
class TCallLog {
public:
  QStringList Calls() const {
    std::lock_guard lock(FLock);
    return FCalls;
  }

protected:
  void Record(const QString& call) {
    std::lock_guard lock(FLock);
    FCalls.append(call);
  }

private:
  mutable std::mutex FLock;
  QStringList FCalls;
};

// A document window over document data it owns, recording "Select:<option>" and
// "Update:<left>,<top>,<right>,<bottom>:<option>", and counting the disables and enables of
// its selection display.
class TRecordingDocument : public IDocument, public TCallLog {
public:
  TRecordingDocument(int32_t id, std::unique_ptr<TDocumentData> data) : FID(id), FData(std::move(data)) {}
  // Over an empty 8 x 8 RGB8 document.
  explicit TRecordingDocument(int32_t id)
      : TRecordingDocument(id, std::make_unique<TDocumentData>(QString(), 8, 8, 72, TZTKColorMode::RGB8, false, QString())) {}
  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return FData.get(); }
  void Select(TDocumentSelectOption option) override {
    if (option == TDocumentSelectOption::Disable)
      ++Disables;
    else if (option == TDocumentSelectOption::Enable)
      ++Enables;
    Record(QStringLiteral("Select:%1").arg(int(option)));
  }
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect& area, TDocumentUpdateOption option) override {
    Record(QStringLiteral("Update:%1,%2,%3,%4:%5")
               .arg(area.Left)
               .arg(area.Top)
               .arg(area.Right)
               .arg(area.Bottom)
               .arg(int(option)));
  }
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }

  std::atomic<int> Disables{0};
  std::atomic<int> Enables{0};

private:
  int32_t FID;
  std::unique_ptr<TDocumentData> FData;
};

// The open documents, the last added active; windows that New opens are kept in Opened.
class TKitDocuments : public IDocuments {
public:
  std::shared_ptr<IDocument> Get(int32_t id) override {
    std::lock_guard lock(FLock);
    for (const auto& document : FDocuments)
      if (document->ID() == id) return document;
    return nullptr;
  }
  std::shared_ptr<IDocument> GetActive() override {
    std::lock_guard lock(FLock);
    return FActive;
  }
  std::vector<std::shared_ptr<IDocument>> GetAll() override {
    std::lock_guard lock(FLock);
    return FDocuments;
  }
  void Update(int32_t id) override {
    std::lock_guard lock(FLock);
    Updated.push_back(id);
  }
  std::shared_ptr<IDocument> New(std::unique_ptr<TDocumentData>&& data) override {
    std::lock_guard lock(FLock);
    auto document = std::make_shared<TRecordingDocument>(NextID++, std::move(data));
    Opened.push_back(document);
    return document;
  }
  void Add(std::shared_ptr<IDocument> document) {
    std::lock_guard lock(FLock);
    FDocuments.push_back(document);
    FActive = std::move(document);
  }
  void SetActive(std::shared_ptr<IDocument> document) {
    std::lock_guard lock(FLock);
    FActive = std::move(document);
  }
  void SetActive(int32_t id) override {
    if (std::shared_ptr<IDocument> document = Get(id)) SetActive(std::move(document));
  }
  // Closes the document; the active one leaves no document active.
  bool Close(int32_t id) override {
    std::lock_guard lock(FLock);
    const bool closed = std::erase_if(FDocuments, [id](const auto& document) { return document->ID() == id; }) > 0;
    if (FActive && FActive->ID() == id) FActive.reset();
    return closed;
  }
  // Opens an empty 8 x 8 RGB8 document under the ID and makes it active.
  std::shared_ptr<TRecordingDocument> Open(int32_t id) {
    auto document = std::make_shared<TRecordingDocument>(id);
    Add(document);
    return document;
  }
  std::vector<int32_t> Updates() const {
    std::lock_guard lock(FLock);
    return Updated;
  }

  std::vector<int32_t> Updated;
  std::vector<std::shared_ptr<TRecordingDocument>> Opened;
  int32_t NextID = 100;

private:
  mutable std::mutex FLock;
  std::vector<std::shared_ptr<IDocument>> FDocuments;
  std::shared_ptr<IDocument> FActive;
};

// Open documents whose new windows become the active document, as the main window's do.
class TWindowDocuments : public TKitDocuments {
public:
  std::shared_ptr<IDocument> New(std::unique_ptr<TDocumentData>&& data) override {
    std::shared_ptr<IDocument> document = TKitDocuments::New(std::move(data));
    Add(document);
    return document;
  }
};
