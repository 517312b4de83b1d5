#pragma once
// Stand-ins of what the document frames use from parts of the program that do not exist yet,
// so that the frames run: the zoom and rotate-view tools (they set the active document's scale
// and angle) and the tool names of the keyboard-shortcut editor.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"

#include <QString>

#include <memory>

class TStandInZoomTool : public IZoomTool {
public:
  using Inject = TInject<IDocuments>;
  explicit TStandInZoomTool(std::shared_ptr<IDocuments> documents);

  void ZoomTo(float scale) override;
  // Doubles or halves the scale and keeps the point under the cursor.
  void ZoomIn(TPoint scrollPos) override;
  void ZoomOut(TPoint scrollPos) override;

private:
  void ZoomBy(float factor, TPoint scrollPos);
  std::shared_ptr<IDocuments> FDocuments;
};

class TStandInRotateViewTool : public IRotateViewTool {
public:
  using Inject = TInject<IDocuments>;
  explicit TStandInRotateViewTool(std::shared_ptr<IDocuments> documents);

  void RotateTo(int32_t angle) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
};

// The names the keyboard-shortcut editor shows for the tools.
class TStandInShortcutsEditorHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TStandInShortcutsEditorHelper(std::shared_ptr<ILocalization> localization);

  // The translated value name of the tool; empty for Unknown.
  QString GetToolName(TToolName name) const;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterStandInDocumentFrameServicesTypes();
