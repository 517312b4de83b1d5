/*
 * Places and feeds a small popup window that shows one text box. Show builds a new box, makes the
 * popup visible and passes the text to Update, which sizes the box first and then has Place
 * compute the popup's rectangle from that size. For pointer positions a timer repeats Place while
 * the popup is visible. Hide stops the timer and deletes the box, and both Show and the destructor
 * go through it.
 */
#include "ui/palettes/QuickInfoFrameUnit.Access.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "ui/palettes/QuickInfoFrameUnit.h"

#include <QCursor>
#include <QTimer>
#include <QWidget>

#include <limits>

QRect QuickInfoBoxRect(TQuickInfoPosition position, QSize size, IDocuments* documents, QPoint mouse) {
  using P = TQuickInfoPosition;
  const int w = size.width(), h = size.height();
  constexpr int far = std::numeric_limits<int32_t>::max();
  QPoint at;
  switch (position) {
    // With the pointer at (100, 200) and a 40 by 20 box, the corner lands at (45, 165), so the box
    // ends 15 short of the pointer both ways.
    case P::MouseTopLeft: at = mouse + QPoint(-(w + 15), -(h + 15)); break;
    case P::MouseTopRight: at = mouse + QPoint(15, -(h + 15)); break;
    case P::MouseBottomLeft: at = mouse + QPoint(-(w + 15), 15); break;
    case P::MouseBottomRight: at = mouse + QPoint(15, 15); break;
    default: {
      const std::shared_ptr<IDocument> document = documents ? documents->GetActive() : nullptr;
      if (!document)
        return QRect(0, 0, 0, 0);
      // The view clamps the far corner to its viewport.
      const bool right = position == P::DocumentTopRight || position == P::DocumentBottomRight;
      const bool bottom = position == P::DocumentBottomLeft || position == P::DocumentBottomRight;
      const TPoint corner =
          document->Convert({right ? far : 0, bottom ? far : 0}, TDocumentConvertOption::ViewportToScreen);
      at = QPoint(corner.X + (right ? -(w + 6) : 6), corner.Y + (bottom ? -(h + 6) : 6));
    }
  }
  return QRect(at, size);
}

TQuickInfoFrameAccess::TQuickInfoFrameAccess(std::shared_ptr<IDocuments> documents)
    : FPopup(std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)),
      FUpdatePositionTimer(std::make_unique<QTimer>()),
      FDocuments(std::move(documents)) {
  FPopup->setObjectName(QStringLiteral("QuickInfoPopup"));
  FPopup->setAttribute(Qt::WA_TransparentForMouseEvents);
  FPopup->setAttribute(Qt::WA_ShowWithoutActivating);
  FPopup->setAttribute(Qt::WA_TranslucentBackground);
  FUpdatePositionTimer->setInterval(PositionInterval);
  QObject::connect(FUpdatePositionTimer.get(), &QTimer::timeout, [this] {
    if (FPopup->isVisible())
      Place();
  });
}

// The box is deleted here, before the popup that is its parent.
TQuickInfoFrameAccess::~TQuickInfoFrameAccess() { Hide(); }

void TQuickInfoFrameAccess::Show(TQuickInfoPosition position, const QString& value) {
  Hide();
  FPosition = position;
  FPopup->setGeometry(0, 0, 0, 0);
  FFrame = new TQuickInfoFrame(FPopup.get());
  // Update returns early while the popup is hidden, so it has to be shown before the text is set.
  FPopup->show();
  Update(value);
  // Relies on the enum listing the pointer positions from MouseTopLeft on, after the document
  // ones. A document corner is placed by Show and Update alone.
  if (position >= TQuickInfoPosition::MouseTopLeft)
    FUpdatePositionTimer->start();
}

void TQuickInfoFrameAccess::Update(const QString& value) {
  if (!FPopup->isVisible() || !FFrame)
    return;
  FFrame->SetSize(value);
  FFrame->SetContent(value);
  FFrame->show();
  Place();
}

void TQuickInfoFrameAccess::Place() {
  const QSize size = FFrame ? FFrame->size() : QSize();
  FPopup->setGeometry(QuickInfoBoxRect(FPosition, size, FDocuments.get(), QCursor::pos()));
}

void TQuickInfoFrameAccess::Hide() {
  FUpdatePositionTimer->stop();
  FPopup->hide();
  // Deleting a null box does nothing, so Hide may be called repeatedly.
  delete FFrame;
  FFrame = nullptr;
}
