#pragma once
// The open documents of the main window, as the commands see them.

#include <cstdint>
#include <memory>
#include <vector>

class TDocumentData;

// The display of the live selection's outline and marching ants.
enum class TDocumentSelectOption : uint8_t { Show, Hide, Enable, Disable, Rebuild };

// The no-document ID, in log lines, tool events and command parameters.
inline constexpr int32_t NoDocumentID = -1;

class IDocument {
public:
  virtual ~IDocument() = default;
  virtual int32_t ID() const = 0;
  // The document's data; null when the window holds none.
  virtual TDocumentData* Data() const = 0;
  virtual void Select(TDocumentSelectOption option) = 0;
};

class IDocuments {
public:
  virtual ~IDocuments() = default;
  // Null when no document with the ID is open, or for the no-document ID.
  virtual std::shared_ptr<IDocument> Get(int32_t id) = 0;
  // Null when no document is open.
  virtual std::shared_ptr<IDocument> GetActive() = 0;
  virtual std::vector<std::shared_ptr<IDocument>> GetAll() = 0;
  // Refreshes the document's tab and announces the change; nothing for the no-document ID.
  virtual void Update(int32_t id) = 0;
};

// The ID of a document, or the no-document ID for none.
inline int32_t DocumentID(const std::shared_ptr<IDocument>& document) {
  return document ? document->ID() : NoDocumentID;
}
