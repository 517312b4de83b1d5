#pragma once
// One tab of the main window's document area: it shows one open document in a turning canvas
// viewer, draws again what the document's published changes ask for, hands the viewer's
// mouse, pen and touch input to the tools, keeps the navigator,
// the info palette and its status bar in step with the view, asks to save changes before it
// closes, and owns the document data. The frame is the document's IDocument; the handles it
// gives out stay safe after it is gone.

#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.SaveDocumentHelper.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/mainwindow/Velmira.Interfaces.Frames.h"
#include "view/ZTK.ImageBox.h"
#include "view/ZTK.Overlay.h"
#include "ui/docking/OVT.FMX.DocumentFrame.h"
#include "ui/mainwindow/DocumentFrameUnit.GestureHelper.h"
#include "ui/mainwindow/DocumentFrameUnit.StatusBar.h"
#include "ui/mainwindow/DocumentFrameUnit.TouchGestures.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QTouchEvent;
class TDocumentChangedMessage;
class TDocumentData;
class TToolsEventHelper;
class TZTKCustomImageRotatingViewer;

enum class TDocumentOverlayOption : uint8_t { Add };

// What a frame works with; the frames service fills it from the container, one gesture helper
// and one status bar per frame.
struct TDocumentFrameServices {
  std::shared_ptr<IPreferences> Preferences;
  std::shared_ptr<IDialogs> Dialogs;
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<ITools> Tools;
  std::shared_ptr<IToolsHelper> ToolsHelper;
  std::shared_ptr<TToolsEventHelper> ToolsEventHelper;
  std::shared_ptr<IErrorHandler> ErrorHandler;
  std::shared_ptr<IFrames> Frames;
  std::shared_ptr<ISaveDocumentHelper> SaveDocumentHelper;
  std::shared_ptr<IPenTablet> PenTablet;
  std::shared_ptr<IZoomTool> ZoomTool;
  std::shared_ptr<IGestureHelper> GestureHelper;
  std::shared_ptr<IDocumentFrameStatusBar> StatusBar;
  // Without a messenger the view follows no change of its document.
  std::shared_ptr<IMessenger> Messenger;
};

class TDocumentFrame : public TOVTDocumentFrame, public IDocument {
  Q_OBJECT

public:
  // Smallest and largest scale of the view.
  static constexpr float MinScale = 0.0625f;
  static constexpr float MaxScale = 32.0f;

  // Hands out the next document ID and attaches the status bar to the viewer.
  TDocumentFrame(QWidget* parent, TDocumentFrameServices services);
  // Resets the navigator, detaches the status bar and frees the data; handles given out
  // answer as a document without data from now on.
  ~TDocumentFrame() override;

  // The handle through which the rest of the program reaches this document.
  std::shared_ptr<IDocument> Handle() const;
  TZTKCustomImageRotatingViewer& DocumentViewer() const { return *FDocumentViewer; }
  IDocumentFrameStatusBar& StatusBar() const { return *FServices.StatusBar; }

  // Takes the data over.
  void InitData(std::unique_ptr<TDocumentData> data);
  // Sets the viewer up for the data, once, after the frame sits in its tab.
  void InitDocumentViewer();
  // Follows a change of style.
  void UpdateDocumentViewer();
  // The viewer options the preferences ask for, starting from current.
  static TZTKImageBoxOptions GetViewerOptions(TZTKImageBoxOptions current, const IPreferences& preferences);
  // A new overlay of the class in the viewer; null for no class.
  TZTKCustomOverlay* Overlay(TDocumentOverlayOption option, TOverlayClass overlayClass);

  // The select counters (hide, disable), for the marching ants.
  int32_t SelectHideCount() const { return FSelectUpdateCount[0]; }
  int32_t SelectDisableCount() const { return FSelectUpdateCount[1]; }

  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return FData.get(); }
  float GetScale() const override;
  void SetScale(float value) override;
  int32_t GetAngle() const override;
  void SetAngle(int32_t value) override;
  void Fit(bool zoomIn) override;
  void Update(const TRect& area, TDocumentUpdateOption option) override;
  void Scroll(int32_t dx, int32_t dy, TDocumentScrollOption option) override;
  void Select(TDocumentSelectOption option) override;
  void Grid(TDocumentGridOption option) override;
  void Center() override;
  TPoint Convert(TPoint point, TDocumentConvertOption option) override;
  TRect Viewport() const override;

  // Handed the recogniser's steps; public so that gestures can be replayed.
  void DocumentViewerGesture(const TGestureEventInfo& eventInfo, bool& handled);

signals:
  // The viewer took the focus while another frame is the document area's selected one.
  void SelectRequested(TDocumentFrame* frame);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  class THandle;

  QString _(const QString& text) const;
  void ConnectViewer();
  void OVTDocumentFrameActivate();
  void OVTDocumentFrameDeactivate();
  QString OVTDocumentFrameGetTitle() const;
  void OVTDocumentFrameCloseQuery(bool& canClose);
  void OVTDocumentFrameDestroy();

  TToolMouseEventData MouseData(const TToolMouseEventData& pointer) const;
  std::shared_ptr<IToolMouseEvents> ActiveToolMouseEvents() const;
  TToolName ActiveToolName() const;
  void SetViewerCursor(const std::shared_ptr<IToolMouseEvents>& tool, const TToolMouseEventData& data);
  void DocumentViewerMouseDown(const TToolMouseEventData& pointer);
  void DocumentViewerMouseMove(const TToolMouseEventData& pointer);
  void DocumentViewerMouseUp(const TToolMouseEventData& pointer);
  void DocumentViewerMouseEnter();
  void DocumentViewerMouseLeave();
  bool DocumentViewerMouseWheel(int32_t wheelDelta);
  void DocumentViewerEnter();
  void DocumentViewerResized();
  // A single finger on a touch screen draws as the mouse does.
  bool DocumentViewerTouch(QTouchEvent& event);
  void UpdateInfo(TPoint point);
  void UpdateCursor();
  void UpdateNavigator(TFrameNavigatorUpdateOptions options);
  void DocumentChanged(const TDocumentChangedMessage& message);

  TDocumentFrameServices FServices;
  TZTKCustomImageRotatingViewer* FDocumentViewer = nullptr;
  int32_t FID = 0;
  std::unique_ptr<TDocumentData> FData;
  std::shared_ptr<IToolMouseEvents> FMousePressedTool;
  TToolMouseEventSource FInputSource = TToolMouseEventSource::Mouse;
  // The hide count and the disable count of the selection outline. A frame starts inactive,
  // as after a deactivation, so that its first activation balances like every later one.
  int32_t FSelectUpdateCount[2] = {0, 1};
  bool FActive = false;
  TTouchGestureRecognizer FTouchGestures;
  // A single finger is pressing as the mouse, at this view point.
  std::optional<QPointF> FTouchPress;
  std::shared_ptr<THandle> FHandle;
  TMessageSubscriptions FMessageSubscriptions;
};

// The name of an option's value, as logs and errors show it ("Repaint").
QString DocumentUpdateOptionName(TDocumentUpdateOption option);
QString DocumentSelectOptionName(TDocumentSelectOption option);
