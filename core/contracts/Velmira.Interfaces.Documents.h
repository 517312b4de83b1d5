#pragma once
// The open documents of the main window, as the commands see them.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class TDocumentData;

// The display of the live selection's outline and marching ants.
enum class TDocumentSelectOption : uint8_t { Show, Hide, Enable, Disable, Rebuild };

// How a document's view refreshes an area: Repaint repaints it, Invalidate re-renders it,
// Rebuild rebuilds its canvas projection, Resize follows a new canvas size, Viewport repaints
// an area given in viewport pixels, Cursor and StatusBar refresh those.
enum class TDocumentUpdateOption : uint8_t { Repaint, Invalidate, Rebuild, Resize, Viewport, Cursor, StatusBar };

// Between document pixels, the pixels of its view (unturned and turned) and the screen.
enum class TDocumentConvertOption : uint8_t {
  DocumentToViewport, ViewportToDocument, RotateViewport, ViewportToScreen, ScreenToDocument
};

// Rebuild adds the grid-and-guides overlay when any grid element is shown and removes it when
// none is; Update repaints it.
enum class TDocumentGridOption : uint8_t { Rebuild, Update };

// How a document's view scrolls: by (dx, dy) view pixels, the document point (dx, dy) to the
// centre, or the document point (dx, dy) under the mouse cursor.
enum class TDocumentScrollOption : uint8_t { ToPosition, ToCenter, ToCursor };

// The no-document ID, in log lines, tool events and command parameters.
inline constexpr int32_t NoDocumentID = -1;

// The area whose four coordinates are -1: the whole view.
inline constexpr TRect WholeDocumentArea{-1, -1, -1, -1};

class IDocument {
public:
  virtual ~IDocument() = default;
  virtual int32_t ID() const = 0;
  // The document's data; null when the window holds none.
  virtual TDocumentData* Data() const = 0;
  virtual void Select(TDocumentSelectOption option) = 0;
  // The view's turn, in whole degrees.
  virtual int32_t GetAngle() const = 0;
  virtual void SetAngle(int32_t value) = 0;
  // Refreshes an area of the view, in document pixels; WholeDocumentArea for all of it.
  virtual void Update(const TRect& area, TDocumentUpdateOption option) = 0;
  virtual TPoint Convert(TPoint point, TDocumentConvertOption option) = 0;
  // Follows a change of the shown grid elements; a window without a view has nothing to do.
  virtual void Grid(TDocumentGridOption option) { (void)option; }
  // The view's scale, 1 = 100 %; a window without a view answers 1 and keeps nothing.
  virtual float GetScale() const { return 1.0f; }
  virtual void SetScale(float value) { (void)value; }
  // Scales the view so that the document's longer side fits; only zoomIn lets it grow past 100 %.
  virtual void Fit(bool zoomIn) { (void)zoomIn; }
  virtual void Scroll(int32_t dx, int32_t dy, TDocumentScrollOption option) {
    (void)dx;
    (void)dy;
    (void)option;
  }
  // Centres the document in the view.
  virtual void Center() {}
  // The view's viewport in view pixels; empty without a view.
  virtual TRect Viewport() const { return {}; }
};

class IDocuments {
public:
  virtual ~IDocuments() = default;
  // Null when no document with the ID is open, or for the no-document ID.
  virtual std::shared_ptr<IDocument> Get(int32_t id) = 0;
  // Null when no document is open.
  virtual std::shared_ptr<IDocument> GetActive() = 0;
  virtual std::vector<std::shared_ptr<IDocument>> GetAll() = 0;
  // Opens a document window (frame, viewer, tab) for the data on the main thread and takes the
  // data over; null, the data left with the caller, where no window can be opened.
  virtual std::shared_ptr<IDocument> New(std::unique_ptr<TDocumentData>&& data) {
    (void)data;
    return nullptr;
  }
  // Refreshes the document's tab and announces the change; nothing for the no-document ID.
  virtual void Update(int32_t id) = 0;
  // Closes the document's window, which frees its data; false when nothing was closed.
  virtual bool Close(int32_t id) {
    (void)id;
    return false;
  }
  // Starts following the document area's selection; once.
  virtual void Initialize() {}
  // Closes the documents one by one, each asking to save its changes; true when none is left.
  virtual bool CloseAll() { return true; }
  // Selects the document's window and announces the change; nothing for an unknown ID.
  virtual void SetActive(int32_t id) { (void)id; }
};

// The ID of a document, or the no-document ID for none.
inline int32_t DocumentID(const std::shared_ptr<IDocument>& document) {
  return document ? document->ID() : NoDocumentID;
}

// A document's tab was refreshed: its ID.
class TDocumentsUpdatedMessage : public TNotifyMessageOf<int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// A command failed part way: what it left of the document is unknown, so the palettes show it
// anew. The document's ID.
class TDocumentsRefreshMessage : public TNotifyMessageOf<int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// The active document changed: the previous ID, the new ID (either may be NoDocumentID).
class TDocumentsActiveChangedMessage : public TNotifyMessageOf<int32_t, int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
