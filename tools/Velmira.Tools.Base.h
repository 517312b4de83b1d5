#pragma once
// The base of every tool: the services all tools use, the in-use and context-menu flags, and
// the error, reset and context-menu messages a tool sends. Each tool lists the facets it offers
// beside it; one offering IToolReset restores its defaults and then calls Reset here.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <functional>
#include <memory>

class TBaseTool : public ITool {
public:
  TBaseTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
            std::shared_ptr<IPreferences> preferences);

  bool GetInUse() const override { return FToolInUse; }
  // Drag, zoom, rotate view, drop colour and move may take over the pointer (0xD5).
  TToolOptions GetOptions() const override;
  // Sends the reset message with the tool's name.
  virtual void Reset();

  // Tells the user of NotEnoughMemory and SizeUnsupported and answers true; silent and false
  // for Ok and Invalid.
  bool ShowError(TToolResult result);
  // Whether the ToolCursor preference asks for the tools' own cursors rather than the pixel.
  bool DefaultCursor() const;
  // For MouseUp: sends the popup message when a right press that started nothing is released.
  void ShowPopupMenu(const TToolMouseEventData& data);
  // Starts or stops the marching ants of a document; nothing for a document not open.
  void SetMarchingAntsEnabled(int32_t documentID, bool enabled);
  static void SetMarchingAntsEnabled(IDocument* document, bool enabled);
  // For LoadSession and SaveSession: false when step raised.
  static bool SessionStep(const std::function<void()>& step);

  static constexpr TToolOptions BaseOptions{TToolOption::SupportsDrag, TToolOption::SupportsZoom,
                                            TToolOption::SupportsRotateView, TToolOption::SupportsDropColor,
                                            TToolOption::SupportsMove};

protected:
  // For MouseDown: disarms the context menu and answers whether the press starts the tool's
  // gesture (starts, with a document and the tool idle); an idle right press that starts
  // nothing arms the menu.
  bool BeginPress(int32_t documentID, const TToolMouseEventData& data, bool starts);
  bool BeginPress(int32_t documentID, const TToolMouseEventData& data) {
    return BeginPress(documentID, data, data.Button == TMouseButton::Left);
  }
  // For MouseMove and MouseUp: whether a left-button event with a document belongs to the
  // gesture in progress.
  bool InGesture(int32_t documentID, const TToolMouseEventData& data) const {
    return documentID != NoDocumentID && data.Button == TMouseButton::Left && FToolInUse;
  }
  // Disarms the context menu; sends it when armed and condition holds for the released button.
  void TryShowPopupMenu(const TToolMouseEventData& data, bool (*condition)(const TBaseTool&, TMouseButton));

  bool FToolInUse = false;
  // Armed by a right press that did not start an operation, until the next release.
  bool FToolPopupMenu = false;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IPreferences> FPreferences;
};

TToolError ToolErrorOf(TToolResult result);
