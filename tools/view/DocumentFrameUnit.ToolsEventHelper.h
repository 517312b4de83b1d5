#pragma once
// The one gate through which the document frames and the main window hand canvas events to
// tools: pointer events to a given tool, keyboard, document, viewer and layer events to the
// active tool. It remembers the key held down so that pointer events carry it, resets a turned
// view before a press for tools that cannot work on one, turns a tool's cursor choice into a
// platform cursor, and keeps exceptions raised inside tools away from the user interface.
// Main thread only.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <memory>

class TToolsEventHelper {
public:
  using Inject = TInject<ITools, IErrorHandler, ICustomCursor, IDocuments>;

  TToolsEventHelper(std::shared_ptr<ITools> tools, std::shared_ptr<IErrorHandler> errorHandler,
                    std::shared_ptr<ICustomCursor> customCursor, std::shared_ptr<IDocuments> documents);

  // Pointer events; a null tool drops the event. The tool receives the held key with the
  // pointer's own modifiers.
  void SendMouseEnterToActive(int32_t documentID);
  void SendMouseLeaveToActive(int32_t documentID);
  void SendMouseDown(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                     const TToolMouseEventData& data);
  void SendMouseMove(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                     const TToolMouseEventData& data);
  void SendMouseUp(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                   const TToolMouseEventData& data);
  // The platform cursor of the shape the tool chooses; the not-allowed cursor when it chooses
  // none or there is no tool.
  TCursor GetMouseCursor(const std::shared_ptr<IToolMouseEvents>& tool, int32_t documentID,
                                 const TToolMouseEventData& data);

  // The key is remembered for pointer events (also when the active tool takes no keys) until
  // its release.
  void SendKeyDownToActive(int32_t documentID, const TToolKeyboardEventData& data);
  void SendKeyUpToActive(int32_t documentID, const TToolKeyboardEventData& data);

  // canClose comes in as true; the active tool may clear it.
  void SendDocumentCloseToActive(int32_t documentID, bool& canClose);
  void SendDocumentChangedToActive(int32_t prevDocumentID, int32_t newDocumentID);
  void SendDocumentUpdatedToActive(int32_t documentID);
  void SendViewerResizedToActive(int32_t documentID);
  void SendViewerScrolledToActive(int32_t documentID);
  void SendViewerScaledToActive(int32_t documentID);
  void SendViewerRotatedToActive(int32_t documentID);
  void SendLayerChangedToActive(int32_t documentID, int32_t oldIndex, int32_t newIndex);

  // The last key down; all zero while no key is held. The frames read it, the main window
  // clears it after every key up.
  TToolKeyboardEventData FLastKeyboardEventData;

private:
  // Runs call; whatever it raises is reported as a command's error and goes no further.
  template <class F>
  void Guarded(F&& call);
  // The facet of the active tool, or null.
  template <class TFacet>
  std::shared_ptr<TFacet> GetActiveToolFacet() const;
  template <class TFacet, class F>
  void SendToActive(F&& call);
  // For tools that cannot work on a turned view: turns the document's view back and recomputes
  // data's points for the pointer's position on the unturned view.
  void EnsureUnrotatedView(IToolMouseEvents& tool, int32_t documentID, TToolMouseEventData& data);
  TToolMouseEventData WithKeyboard(const TToolMouseEventData& data) const;

  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<ICustomCursor> FCustomCursor;
  std::shared_ptr<IDocuments> FDocuments;
};

// Registers the helper as the one instance the frames and the main window share.
void RegisterToolsEventHelperTypes();
