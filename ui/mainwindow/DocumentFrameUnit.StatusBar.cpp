/*
 * Keeps one zoom field and one information label in step with the attached viewer. Typed zoom text
 * passes a key filter, then EditValidate, then EditOnChangeHandler, which zooms through a command
 * and afterwards shows the scale the view really has. FUpdateCount marks stretches in which the
 * bar changes the field itself, and FShownZoom remembers the text it wrote last, so that neither
 * is taken for input. The chosen content is kept per bar, while the default for new bars and the
 * menu are shared by the process. Both text updates do nothing until a viewer with a document is
 * attached.
 */
#include "ui/mainwindow/DocumentFrameUnit.StatusBar.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.UnitConversion.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.Document.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

#include <atomic>

namespace {

// UpdateWidth also uses this as its step: the full bar needs a viewer of at least twice this
// width.
constexpr int32_t StatusBarWidth = 250;
constexpr int32_t EditWidth = 46;
constexpr int32_t MenuButtonWidth = 16;
constexpr int32_t TextContentCount = 5;

// Indexed by the numeric value of TTextContent, so the order must follow the enumeration:
// BuildContentMenu passes the index on and ContentMenuClick casts it back.
const char* const ContentMenuTexts[TextContentCount] = {"File Sizes", "Document Dimensions", "Current Tool",
                                                        "Memory Usage", "Layer Count"};

std::atomic<TTextContent> GLastContent{TTextContent::CurrentTool};
QMenu* GContentMenu = nullptr;

// Clearing the pointer as well lets a later ContentMenu call build a new menu instead of using a
// deleted one.
void FreeContentMenu() {
  delete GContentMenu;
  GContentMenu = nullptr;
}

QChar DecimalSeparator() { return QLocale().decimalPoint().at(0); }

// Takes two points off, so 9 becomes 7. The floor of 1 is there because Qt refuses a point size of
// zero or less.
void ShrinkFont(QWidget& widget) {
  QFont font = widget.font();
  font.setPointSizeF(std::max(1.0, font.pointSizeF() - 2.0));
  widget.setFont(font);
}

}  // namespace

// One pass over the format only: an inserted value is never scanned again, so a file name
// containing "%s" stays as it is. A placeholder with no value left is copied unchanged, and
// surplus values are dropped. "Layers: %d" with "3" gives "Layers: 3".
QString FillPlaceholders(const QString& format, std::initializer_list<QString> values) {
  QString result;
  auto value = values.begin();
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format.at(i);
    // A percent sign at the very end has no following character to look at and is copied as text.
    if (c == u'%' && i + 1 < format.size()) {
      const QChar next = format.at(i + 1);
      if (next == u'%') {
        result += u'%';
        ++i;
        continue;
      }
      if ((next == u's' || next == u'd') && value != values.end()) {
        result += *value++;
        ++i;
        continue;
      }
    }
    result += c;
  }
  return result;
}

// Copies the shared default once; a later choice in another bar does not change this one.
TDocumentFrameStatusBar::TDocumentFrameStatusBar(std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<ITools> tools,
                                                 std::shared_ptr<IKeyboardShortcutsEditorHelper> helper,
                                                 std::shared_ptr<IToolsHelper> toolsHelper,
                                                 std::shared_ptr<ICommandFactory> commandFactory,
                                                 std::shared_ptr<IZoomTool> zoomTool)
    : FLocalization(std::move(localization)),
      FTools(std::move(tools)),
      FHelper(std::move(helper)),
      FToolsHelper(std::move(toolsHelper)),
      FCommandFactory(std::move(commandFactory)),
      FZoomTool(std::move(zoomTool)),
      FContent(GLastContent.load()) {
  CreateControls();
}

TDocumentFrameStatusBar::~TDocumentFrameStatusBar() {
  DetachFromViewer();
  // Detaching has taken the frame out of the viewer's slot, so this is its only deletion, and the
  // edit, label and button go with it as children. If a dying viewer took the frame first, the
  // guarded pointer is null and nothing is deleted.
  delete FBackground.data();
}

QMenu& TDocumentFrameStatusBar::ContentMenu() {
  if (!GContentMenu) {
    GContentMenu = new QMenu();
    GContentMenu->setObjectName(QStringLiteral("StatusBarContentMenu"));
    // The menu has no parent to free it. A post routine runs while the application object is being
    // destroyed, whereas a static destructor would run after it, too late for a widget.
    qAddPostRoutine(FreeContentMenu);
  }
  return *GContentMenu;
}

TTextContent TDocumentFrameStatusBar::LastContent() { return GLastContent.load(); }

QString TDocumentFrameStatusBar::_(const QString& text) const { return FLocalization->TranslateText(text); }

void TDocumentFrameStatusBar::CreateControls() {
  FBackground = new QFrame();
  FBackground->setObjectName(QStringLiteral("StatusBarBackground"));
  auto* layout = new QHBoxLayout(FBackground);
  layout->setContentsMargins(0, 1, 1, 0);
  layout->setSpacing(0);

  FEdit = new QLineEdit(FBackground);
  FEdit->setObjectName(QStringLiteral("StatusBarZoom"));
  FEdit->setFixedWidth(EditWidth);
  FEdit->setMaxLength(6);
  FEdit->setFrame(false);
  FEdit->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  ShrinkFont(*FEdit);
  FEdit->installEventFilter(this);
  // Qt emits this on Enter and also when the field loses focus. Validation comes first because the
  // handler reads whatever text the field then holds.
  connect(FEdit, &QLineEdit::editingFinished, this, [this] {
    EditValidate();
    EditOnChangeHandler();
  });
  layout->addWidget(FEdit);

  FLabel = new QLabel(FBackground);
  FLabel->setObjectName(QStringLiteral("StatusBarLabel"));
  FLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  ShrinkFont(*FLabel);
  layout->addWidget(FLabel, 1);

  FMenuBtn = new QToolButton(FBackground);
  FMenuBtn->setObjectName(QStringLiteral("StatusBarMenuButton"));
  FMenuBtn->setFixedWidth(MenuButtonWidth);
  FMenuBtn->setArrowType(Qt::UpArrow);
  FMenuBtn->setAutoRaise(true);
  connect(FMenuBtn, &QToolButton::clicked, this, [this] { MenuButtonClick(); });
  layout->addWidget(FMenuBtn);
  SetSides(true);
}

void TDocumentFrameStatusBar::SetSides(bool right) {
  const QString color = QColor(ThemeColor(16)).name();
  // The selector names the frame's object name, so the border is not inherited by the controls
  // inside it.
  FBackground->setStyleSheet(
      QStringLiteral("#StatusBarBackground { border: none; border-top: 1px solid %1; %2 }")
          .arg(color, right ? QStringLiteral("border-right: 1px solid %1;").arg(color) : QString()));
}

void TDocumentFrameStatusBar::AttachToViewer(TZTKCustomImageRotatingViewer* viewer) {
  FViewer = viewer;
  if (!viewer)
    return;
  viewer->ScrollBars().SetStatusBarSize(StatusBarWidth);
  QWidget& slot = viewer->ScrollBars().StatusBar();
  // A widget can hold only one layout, so one left in the slot by an earlier bar is used again.
  if (!slot.layout()) {
    auto* layout = new QHBoxLayout(&slot);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  FBackground->setParent(&slot);
  slot.layout()->addWidget(FBackground);
  // Qt hides a widget when its parent changes, so it has to be shown again.
  FBackground->show();
}

void TDocumentFrameStatusBar::DetachFromViewer() {
  // The frame is null if the viewer was freed with it. Otherwise it is hidden first, since a
  // widget without a parent counts as a window.
  if (FBackground && FBackground->parentWidget()) {
    FBackground->hide();
    FBackground->setParent(nullptr);
  }
  FViewer = nullptr;
}

// Three layouts by viewer width: up to 249 pixels the slot gets no room, from 250 to 499 only the
// zoom field is shown in 45 pixels, and from 500 on the whole bar takes 250.
void TDocumentFrameStatusBar::UpdateWidth() {
  if (!FViewer)
    return;
  TZTKScrollProperties& bars = FViewer->ScrollBars();
  const int32_t width = FViewer->width();
  if (width < StatusBarWidth) {
    FEdit->hide();
    bars.SetStatusBarSize(0);
  } else if (width < 2 * StatusBarWidth) {
    SetSides(false);
    FMenuBtn->hide();
    FEdit->show();
    FLabel->hide();
    bars.SetStatusBarSize(EditWidth - 1);
  } else {
    SetSides(true);
    FMenuBtn->show();
    FEdit->show();
    FLabel->show();
    bars.SetStatusBarSize(StatusBarWidth);
  }
}

// Callers must have checked FViewer. A scale of 0.5 reads as 50%.
QString TDocumentFrameStatusBar::ZoomText() const {
  return FormatFloat(QStringLiteral("0.##"), double(FViewer->Scale()) * 100.0) + u'%';
}

void TDocumentFrameStatusBar::UpdateZoom() {
  if (!FViewer || !FViewer->Document())
    return;
  ++FUpdateCount;
  FShownZoom = ZoomText();
  FEdit->setText(FShownZoom);
  --FUpdateCount;
}

// Returning true swallows a refused key before the field sees it. The focus event is only observed
// and still reaches the field.
bool TDocumentFrameStatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FEdit) {
    if (event->type() == QEvent::KeyPress && EditKeyDown(static_cast<QKeyEvent&>(*event)))
      return true;
    if (event->type() == QEvent::FocusIn)
      EditEnter();
  }
  return QObject::eventFilter(watched, event);
}

// True means drop the key. Keys without printable text, such as Backspace and Enter, pass through.
// Pasted text does not come this way, which is why ValidatedZoomText checks the characters again.
bool TDocumentFrameStatusBar::EditKeyDown(QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty() || !text.at(0).isPrint())
    return false;
  for (const QChar c : text) {
    if (!(c >= u'0' && c <= u'9') && c != u'%' && c != DecimalSeparator())
      return true;
  }
  return false;
}

QString TDocumentFrameStatusBar::ValidatedZoomText(const QString& text, const QString& current) {
  QString digits = text;
  digits.remove(u'%');
  const QChar separator = DecimalSeparator();
  for (const QChar c : digits) {
    if (!(c >= u'0' && c <= u'9') && c != separator)
      return current;
  }
  bool ok = false;
  const double value = QLocale().toDouble(digits, &ok);
  // The negated comparison also turns away a value that is not a number. A lone "%" leaves no
  // digits and gives current, while "150%" reads as 150 and is returned with its sign.
  if (digits.isEmpty() || !ok || !(value >= 0.0))
    return current;
  return text;
}

void TDocumentFrameStatusBar::EditValidate() {
  if (!FViewer || !FViewer->Document())
    return;
  const QString validated = ValidatedZoomText(FEdit->text(), ZoomText());
  if (validated != FEdit->text()) {
    ++FUpdateCount;
    FEdit->setText(validated);
    --FUpdateCount;
  }
}

bool TDocumentFrameStatusBar::ToolBusyForZoom() const { return !CanUseBestTool(*FToolsHelper, TBestToolName::Zoom); }

// Losing focus also ends an edit, so text equal to FShownZoom must not start a command.
void TDocumentFrameStatusBar::EditOnChangeHandler() {
  if (FUpdateCount > 0 || !FViewer || FEdit->text() == FShownZoom)
    return;
  // While a tool blocks zooming, the typed text is replaced by the view's present zoom.
  if (ToolBusyForZoom()) {
    UpdateZoom();
    return;
  }
  FCommandFactory->Execute(false, [this] {
    ++FUpdateCount;
    // Read before zooming, because a change of scale can make the frame call UpdateZoom, which
    // rewrites the field. "150%" becomes 150 and reaches the tool as 1.5.
    QString digits = FEdit->text();
    digits.remove(u'%');
    bool ok = false;
    double value = QLocale().toDouble(digits, &ok);
    if (!ok)
      value = double(FViewer->Scale()) * 100.0;
    FZoomTool->ZoomTo(float(value / 100.0));
    --FUpdateCount;
  });
  // The tool may have clamped the scale, or none may have zoomed: show what the view has.
  UpdateZoom();
}

// Clicking into the field gives the viewer no focus of its own, so it is sent a focus event. The
// frame's event filter on the viewer sees it and asks for the frame to be selected if it is
// inactive.
void TDocumentFrameStatusBar::EditEnter() {
  if (!FViewer)
    return;
  QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(FViewer, &focus);
}

void TDocumentFrameStatusBar::MenuButtonClick() {
  if (FToolsHelper->ToolInUseOrIsPainting())
    return;
  BuildContentMenu();
  ContentMenu().popup(QCursor::pos());
}

// Rebuilt for each opening because the menu is shared: clearing it deletes the former items
// together with their connections to the bar that opened it last, and the check mark must show
// this bar's content.
void TDocumentFrameStatusBar::BuildContentMenu() {
  QMenu& menu = ContentMenu();
  menu.clear();
  for (int32_t i = 0; i < TextContentCount; ++i) {
    QAction* item = menu.addAction(_(QString::fromLatin1(ContentMenuTexts[i])));
    item->setObjectName(QStringLiteral("MenuStatusBarContent%1").arg(i));
    item->setData(i);
    item->setCheckable(true);
    item->setChecked(i == int32_t(FContent));
    // The bar may be gone before the shared menu is cleared again.
    connect(item, &QAction::triggered, this, [this, i] { ContentMenuClick(i); });
  }
}

void TDocumentFrameStatusBar::ContentMenuClick(int32_t tag) {
  const auto content = TTextContent(tag);
  if (content == FContent)
    return;
  FContent = content;
  GLastContent.store(content);
  UpdateContent();
}

int64_t TDocumentFrameStatusBar::GetDocumentMemorySize(const TZTKDocument& document) {
  const int64_t bpp = BytesPerPixel(TZTKDocument::AdjustColorFormat(document.ColorMode(), TZTKColorFormat::RGB8));
  // Widened to 64 bits before multiplying: 50000 x 50000 pixels already exceed a 32-bit integer.
  return bpp * int64_t(document.Width()) * int64_t(document.Height());
}

// Layers that are not bitmap layers add nothing, and neither does an empty pixel or impasto
// bitmap.
int64_t TDocumentFrameStatusBar::GetLayerMemorySize(const TZTKDocument& document) {
  const auto sizeOf = [](const TZTKBitmap& bitmap) {
    return bitmap.Empty() ? int64_t(0) : int64_t(bitmap.Width()) * int64_t(bitmap.Height()) * bitmap.Bpp();
  };
  int64_t size = 0;
  const TZTKLayerCollection& layers = document.Layers();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    if (const auto* layer = dynamic_cast<const TZTKBitmapLayer*>(layers.Items(i)))
      size += sizeOf(layer->Pixel()) + sizeOf(layer->Impasto());
  }
  return size;
}

// The caller must have checked the viewer and its document. The result is empty when memory usage
// is chosen but no allocator exists.
QString TDocumentFrameStatusBar::ContentText() const {
  const TZTKDocument& document = *FViewer->Document();
  switch (FContent) {
    case TTextContent::FileSizes:
      return FillPlaceholders(_(QStringLiteral("Doc: %s/%s")),
                              {FormatByteSize(GetDocumentMemorySize(document), *FLocalization),
                               FormatByteSize(GetLayerMemorySize(document), *FLocalization)});
    case TTextContent::DocumentSizes:
      return FillPlaceholders(_(QStringLiteral("%d pixels x %d pixels, Res. %d dpi")),
                              {QString::number(document.Width()), QString::number(document.Height()),
                               QString::number(document.DPI())});
    case TTextContent::CurrentTool: {
      const std::shared_ptr<ITool> active = FTools->GetActive();
      return FHelper->GetToolName(active ? active->Name() : TToolName::Unknown);
    }
    case TTextContent::MemoryUsage: {
      const TZTKMemoryManager* manager = MemoryManager();
      const TZTKCustomMemoryAllocator* allocator = manager ? manager->Allocator() : nullptr;
      if (!allocator)
        return {};
      return FillPlaceholders(_(QStringLiteral("Memory: %s/%s")),
                              {FormatByteSize(allocator->Allocated(), *FLocalization),
                               FormatByteSize(allocator->MaxSize(), *FLocalization)});
    }
    case TTextContent::LayerCount:
      return FillPlaceholders(_(QStringLiteral("Layers: %d")), {QString::number(document.Layers().Count())});
  }
  return {};
}

void TDocumentFrameStatusBar::UpdateContent() {
  if (!FViewer || !FViewer->Document())
    return;
  // Reads the theme colour again, so a changed theme shows at the next update. Visibility is asked
  // relative to the frame, which answers correctly even while the window itself is not shown yet.
  SetSides(FMenuBtn->isVisibleTo(FBackground));
  FLabel->setText(ContentText());
}

void RegisterDocumentFrameStatusBarTypes() {
  TTypesRegistry::Add<IDocumentFrameStatusBar, TDocumentFrameStatusBar>();
}
