#pragma once
// Stand-ins for what the document frames use until the zoom and rotate-view tools and the
// keyboard-shortcut editor are built, so that the frames run: the view tools set the active
// document's scale and angle, and the editor's helper gives the tools' names.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"

#include <QString>

#include <memory>

namespace StandIn {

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
  void Announce(IDocument& document);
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

class TStandInShortcutsEditorHelper : public IKeyboardShortcutsEditorHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TStandInShortcutsEditorHelper(std::shared_ptr<ILocalization> localization);

  // The translated value name of the tool; empty for Unknown.
  QString GetToolName(TToolName name) const override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

} // namespace StandIn

void RegisterStandInDocumentFrameServicesTypes();
