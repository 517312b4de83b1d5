#pragma once
// What the documents service needs of the document frames it shows in the document area: one
// made per document, each answering as an IDocument, its viewer set up once it sits in its tab
// and refreshed when the style changes. The document frame's module registers the factory.

#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <memory>

class QWidget;
class TDocumentData;
class TOVTDocumentCustomFrame;

class IDocumentFrames {
public:
  virtual ~IDocumentFrames() = default;
  // A new frame for the data, parented to owner; the frame takes the data over and hands out
  // the next document ID. The widget belongs to its Qt parent.
  virtual TOVTDocumentCustomFrame* Create(QWidget* owner, std::unique_ptr<TDocumentData> data) = 0;
  // The document of a frame made here; null for any other widget or none. The handle stays
  // safe to call after the frame is gone: it then answers as a document without data.
  virtual std::shared_ptr<IDocument> Document(TOVTDocumentCustomFrame* frame) = 0;
  // Sets up the frame's canvas viewer once the frame sits in its tab.
  virtual void InitDocumentViewer(TOVTDocumentCustomFrame* frame) = 0;
  // Re-applies the viewer's colours after a change of style.
  virtual void UpdateDocumentViewer(TOVTDocumentCustomFrame* frame) = 0;
};
