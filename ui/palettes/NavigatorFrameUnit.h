#pragma once
// The navigator palette: a reduced picture of the active document, rendered in the background,
// with the part the canvas shows framed on it. Dragging over the picture scrolls the canvas;
// the zoom and angle boxes under it zoom and turn the canvas's view; a menu on their glyphs
// shows or hides the grid, the perspective grid, the guides and the impasto.

#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"
#include "engine/ZTK.Document.h"
#include "ui/palettes/NavigatorFrameUnit.DocumentPreview.h"
#include "ui/palettes/NavigatorFrameUnit.PreviewTarget.h"
#include "ui/palettes/NavigatorFrameUnit.ViewBoxOverlay.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class ICommandFactory;
class ICustomCursor;
class IDocuments;
class IErrorHandler;
class IMessenger;
class IPreferences;
class QAction;
class QLabel;
class TDocumentData;
class TOVTComboTrackBar;
class TOVTPopupMenu;
class TOVTTransparentSpeedButton;
class TToolLookup;
class TZTKCustomImage;
class TZTKCustomImageViewer;

class TNavigatorFrame : public TPaletteFrame {
  Q_OBJECT

public:
  // The options dialog: the chosen colour and width, or none when it was cancelled.
  using TOptionsDialog = std::function<std::optional<std::pair<TColorRGB8, TViewBoxOverlayLineWidth>>(
      TColorRGB8, TViewBoxOverlayLineWidth)>;

  explicit TNavigatorFrame(TContainer& container, QWidget* parent = nullptr,
                           std::chrono::milliseconds handshakeTimeout = TDocumentPreview::DefaultHandshakeTimeout);
  ~TNavigatorFrame() override;

  // "Navigator.ViewBoxLine" ("Thin"/"Thick", any case) and "Navigator.ViewBoxColor" ("RRGGBB").
  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  void UpdatePreview(int32_t documentID);
  void UpdateViewBox(int32_t documentID);
  void Reset(int32_t documentID);
  void Enable(bool value);

  int32_t DocumentID() const { return FDocumentID; }
  TDocumentPreview& Preview() { return *FPreview; }
  TZTKCustomImageViewer* DocumentViewer() const { return FDocumentViewer; }
  TOVTComboTrackBar* ZoomBar() const { return FZoomBar; }
  TOVTComboTrackBar* AngleBar() const { return FAngleBar; }
  QWidget* BottomLayout() const { return FBottomLayout; }
  QTimer& ResizeTimer() { return FResizeTimer; }
  TOVTPopupMenu* GlyphPopupMenu() const { return FGlyphPopupMenu; }
  QAction* MenuFrameOptions() const { return FMenuFrameOptions; }
  TOptionsDialog OptionsDialog;

  // The viewer's events, in viewer pixels.
  void DocumentViewerMouseDown(Qt::MouseButton button, int32_t x, int32_t y);
  void DocumentViewerMouseMove(int32_t x, int32_t y);
  void DocumentViewerMouseUp();
  // Whether the wheel was taken.
  bool DocumentViewerMouseWheel(int32_t wheelDelta);
  void DocumentViewerResize();
  void ResizeTimerTimer();
  void ProcessShortcut(TKeyboardShortcutId id);
  void GlyphPopupMenuPopup();
  // The viewer's background takes the style's colour again.
  void StyleChanged();

private:
  void CreateControls();
  void SetupViewer();
  void MessageListener(const TMessageBase& message);
  void UpdateControls();
  bool IsIdle() const;
  bool CanUseViewTool(TBestToolName tool) const;
  TDocumentData* GetDocumentData() const;
  TZTKCustomImage* GetDocumentImageViewer(TDocumentData* data) const;
  TSize ViewerSize() const;
  TSize GetPreviewSize(TDocumentData* data) const;
  float GetPreviewScale(TDocumentData* data) const;
  void InitializePreview(bool resize);
  // A view action through the command factory (at once without one).
  void ViewAction(std::function<void()> action);
  template <class TTool>
  void ToolAction(TBestToolName best, const std::function<void(TTool&)>& call);
  void RunCommand(const QString& name, std::shared_ptr<class TCommandParameter> parameter);
  void MenuFrameOptionsClick();

  QWidget* FBottomLayout = nullptr;
  QLabel* FZoomGlyph = nullptr;
  QLabel* FAngleGlyph = nullptr;
  TOVTComboTrackBar* FZoomBar = nullptr;
  TOVTComboTrackBar* FAngleBar = nullptr;
  TOVTTransparentSpeedButton* FZoomOutBtn = nullptr;
  TOVTTransparentSpeedButton* FZoomInBtn = nullptr;
  TZTKCustomImageViewer* FDocumentViewer = nullptr;
  TOVTPopupMenu* FGlyphPopupMenu = nullptr;
  QAction* FMenuShowHideGrid = nullptr;
  QAction* FMenuShowHidePersGrid = nullptr;
  QAction* FMenuShowHideGuides = nullptr;
  QAction* FMenuShowHideImpasto = nullptr;
  QAction* FMenuFrameOptions = nullptr;
  QTimer FResizeTimer;

  int32_t FDocumentID = -1;
  int32_t FUpdateCount = 0;
  TZTKDocument FPreviewDocument;
  // Owned by the viewer's overlays.
  TViewBoxOverlay* FOverlay = nullptr;
  std::unique_ptr<TNavigatorPreviewTarget> FTarget;
  std::unique_ptr<TDocumentPreview> FPreview;
  bool FDragging = false;
  TPoint FDraggingLastPos{0, 0};
  bool FPreviewEnabled = true;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolLookup;
  std::shared_ptr<IToolsHelper> FToolsHelper;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ICustomCursor> FCustomCursor;
  std::shared_ptr<IErrorHandler> FErrorHandler;
};

// The navigator's frame service, forwarded to the living frame.
class TNavigatorFrameAccess : public INavigatorFrame {
public:
  void UpdatePreview(int32_t documentID) override;
  void UpdateViewBox(int32_t documentID) override;
  void Reset(int32_t documentID) override;
  void Enable(bool value) override;
};

using TNavigatorFrameBlockablePalette = TFrameBlockablePalette<TNavigatorFrame>;

// The frame class, the access and the blockable adapter.
void RegisterNavigatorFrameTypes();
