#pragma once
// The document frames as the documents service makes and handles them: one frame per open
// document, its services taken from the container, a gesture helper and a status bar of its own.

#include "core/Core.Container.h"
#include "ui/mainwindow/Velmira.Interfaces.DocumentFrames.h"

#include <memory>

class TDocumentFrame;

class TDocumentFrames : public IDocumentFrames {
public:
  using Inject = TInject<TContainer>;
  // Lets the painting tools find the viewer of a document.
  explicit TDocumentFrames(std::shared_ptr<TContainer> container);

  TOVTDocumentCustomFrame* Create(QWidget* owner, std::unique_ptr<TDocumentData> data) override;
  std::shared_ptr<IDocument> Document(TOVTDocumentCustomFrame* frame) override;
  void InitDocumentViewer(TOVTDocumentCustomFrame* frame) override;
  void UpdateDocumentViewer(TOVTDocumentCustomFrame* frame) override;

private:
  std::shared_ptr<TContainer> FContainer;
};

// The frames service (IDocumentFrames, one instance), the frames' gesture helper and status
// bar (a new one per frame).
void RegisterDocumentFrameTypes();
