#pragma once
// The status bar of a document frame, in the slot its canvas viewer keeps beside the
// horizontal scroll bar: the zoom in an editable field, and one line of information that the
// user chooses from a small menu shared by all status bars.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TZTKCustomImageRotatingViewer;
class TZTKDocument;

// A translated format with its "%s" and "%d" placeholders filled in order and "%%" as "%".
QString FillPlaceholders(const QString& format, std::initializer_list<QString> values);

enum class TTextContent : uint8_t { FileSizes, DocumentSizes, CurrentTool, MemoryUsage, LayerCount };

class IDocumentFrameStatusBar {
public:
  virtual ~IDocumentFrameStatusBar() = default;
  // Places the bar into the viewer's status-bar slot, 250 pixels wide.
  virtual void AttachToViewer(TZTKCustomImageRotatingViewer* viewer) = 0;
  virtual void DetachFromViewer() = 0;
  // Shows what fits the viewer's width.
  virtual void UpdateWidth() = 0;
  // Writes the viewer's scale into the zoom field.
  virtual void UpdateZoom() = 0;
  // Writes the chosen information into the label.
  virtual void UpdateContent() = 0;
};

class TDocumentFrameStatusBar : public QObject, public IDocumentFrameStatusBar {
  Q_OBJECT

public:
  using Inject =
      TInject<ILocalization, ITools, IKeyboardShortcutsEditorHelper, IToolsHelper, ICommandFactory, IZoomTool>;
  TDocumentFrameStatusBar(std::shared_ptr<ILocalization> localization, std::shared_ptr<ITools> tools,
                          std::shared_ptr<IKeyboardShortcutsEditorHelper> helper,
                          std::shared_ptr<IToolsHelper> toolsHelper, std::shared_ptr<ICommandFactory> commandFactory,
                          std::shared_ptr<IZoomTool> zoomTool);
  ~TDocumentFrameStatusBar() override;

  void AttachToViewer(TZTKCustomImageRotatingViewer* viewer) override;
  void DetachFromViewer() override;
  void UpdateWidth() override;
  void UpdateZoom() override;
  void UpdateContent() override;

  // The one content menu of all bars; made on first use, freed with the application.
  static QMenu& ContentMenu();
  // What a new bar shows: the last content chosen in any bar (CurrentTool at first).
  static TTextContent LastContent();

  TTextContent Content() const { return FContent; }
  QFrame& Background() const { return *FBackground; }
  QLineEdit& Edit() const { return *FEdit; }
  QLabel& Label() const { return *FLabel; }
  QToolButton& MenuButton() const { return *FMenuBtn; }

  // Bytes of the document flattened into its colour mode's RGB format.
  static int64_t GetDocumentMemorySize(const TZTKDocument& document);
  // Bytes of every layer's pixels and impasto data.
  static int64_t GetLayerMemorySize(const TZTKDocument& document);
  // The text the zoom field keeps on confirmation: typed digits (with a percent sign or the
  // decimal separator) that read as a number of 0 or more; anything else becomes current.
  static QString ValidatedZoomText(const QString& text, const QString& current);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateControls();
  void BuildContentMenu();
  // Drops typed characters other than digits, the percent sign and the decimal separator.
  bool EditKeyDown(QKeyEvent& event);
  void EditValidate();
  void EditOnChangeHandler();
  void EditEnter();
  void MenuButtonClick();
  void ContentMenuClick(int32_t tag);
  QString ZoomText() const;
  QString ContentText() const;
  QString _(const QString& text) const;
  bool ToolBusyForZoom() const;
  void SetSides(bool right);

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IKeyboardShortcutsEditorHelper> FHelper;
  std::shared_ptr<IToolsHelper> FToolsHelper;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IZoomTool> FZoomTool;
  QPointer<TZTKCustomImageRotatingViewer> FViewer;
  TTextContent FContent;
  int32_t FUpdateCount = 0;
  // Owned by the bar: it leaves the viewer's slot when the bar detaches. Guarded, since a
  // viewer freed with the bar still in its slot takes the bar's controls with it.
  QPointer<QFrame> FBackground;
  QLineEdit* FEdit = nullptr;
  QLabel* FLabel = nullptr;
  QToolButton* FMenuBtn = nullptr;
  // The zoom text the bar wrote last; confirming it unchanged zooms nothing.
  QString FShownZoom;
};

// A new bar for every frame.
void RegisterDocumentFrameStatusBarTypes();
