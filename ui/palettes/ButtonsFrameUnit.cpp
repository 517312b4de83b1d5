/*
 * Builds a fixed-size bar of eight buttons from a table and links each to a menu command by name.
 * The constructor does all the work: it fetches the command factory, lays out buttons and
 * separators, and announces the frame through TLiveFrame, which the destructor undoes. A click
 * goes straight to the factory, so the frame itself holds no document logic.
 */
#include "ui/palettes/ButtonsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QHBoxLayout>

// The rows stand in screen order. Each gives the object name, the index into the bar's image list
// and the command's name as the factory knows it.
const std::array<TButtonsFrame::TButton, 8> TButtonsFrame::Buttons{{
    {"NewBtn", 5, "TNewDocumentCommand"},
    {"OpenBtn", 67, "TOpenDocumentCommand"},
    {"SaveBtn", 23, "TSaveDocumentCommand"},
    {"CutBtn", 24, "TCutCommand"},
    {"CopyBtn", 7, "TCopyCommand"},
    {"PasteBtn", 25, "TPasteCommand"},
    {"UndoBtn", 26, "TUndoCommand"},
    {"RedoBtn", 27, "TRedoCommand"},
}};

TButtonsFrame::TButtonsFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::PropertyBar, QStringLiteral("buttons"), QStringLiteral("TButtonsFrame"),
                    container, parent) {
  FMenuCommandFactory = Inject<IMenuCommandFactory>();
  setFixedSize(FixedSize);
  SetMinSize(QPointF(FixedSize.width(), FixedSize.height()));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const TOVTImageList images = Images(TPaletteImages::Buttons);
  for (size_t i = 0; i < Buttons.size(); ++i) {
    // Separators go before Cut (3) and Undo (6), and i / 3 names them Separator1 and Separator2. A
    // row inserted into the table shifts the groups, so these positions have to move with it.
    if (i == 3 || i == 6) {
      auto* separator = new TOVTToolbarSeparator(this);
      separator->setObjectName(QStringLiteral("Separator%1").arg(i / 3));
      separator->setFixedSize(1, 24);
      layout->addWidget(separator);
      layout->setAlignment(separator, Qt::AlignVCenter);
    }
    auto* button = new TOVTTransparentSpeedButton(this);
    button->setObjectName(QString::fromLatin1(Buttons[i].Name));
    button->setFixedSize(23, 22);
    SetButtonImage(*button, images, Buttons[i].ImageIndex);
    // The overlay keeps clicks away while the bar is blocked; the command decides the rest.
    const QString command = QString::fromLatin1(Buttons[i].MenuCommand);
    // The factory is asked once, here, so the commands have to be known to it before the bar is
    // created.
    button->setEnabled(FMenuCommandFactory->Has(command));
    // The name is captured by value because the local variable ends with this pass of the loop.
    connect(button, &QAbstractButton::clicked, this, [this, command] { FMenuCommandFactory->Execute(command); });
    layout->addWidget(button);
    FButtons[i] = button;
  }
  // The stretch takes up the spare width, which keeps the buttons packed together at the start of
  // the bar.
  layout->addStretch(1);
  // Comes last, so the frame is announced only once its buttons exist.
  TLiveFrame<TButtonsFrame>::Set(this);
}

TButtonsFrame::~TButtonsFrame() { TLiveFrame<TButtonsFrame>::Clear(this); }

QString TButtonsFrame::GetTitle() const { return _(QStringLiteral("Button Bar")); }

void RegisterButtonsFrameTypes() {
  RegisterPaletteFrame<TButtonsFrame>(QStringLiteral("TButtonsFrame"), QStringLiteral("TButtonsFrameBlockablePalette"));
  TTypesRegistry::Add<IButtonsFrame, TButtonsFrameAccess>();
}
