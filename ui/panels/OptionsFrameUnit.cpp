#include "ui/panels/OptionsFrameUnit.h"

#include "ui/controls/OVT.FMX.ToolbarSeparator.h"

#include <QHBoxLayout>

const QString TOptionsFrame::BlockException = QStringLiteral("Palette.Options");

TOptionsFrame::TOptionsFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::PropertyBar, QStringLiteral("options"), QStringLiteral("TOptionsFrame"),
                    container, parent) {
  setFixedHeight(DefaultSize.height());
  resize(DefaultSize);
  SetMinSize(QPointF(DefaultSize.width(), DefaultSize.height()));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FSeparator = new TOVTToolbarSeparator(this);
  FSeparator->setObjectName(QStringLiteral("Separator"));
  FSeparator->setFixedSize(1, 24);
  // Margins of 6 to the sides and 3 above and below.
  layout->addSpacing(6);
  layout->addWidget(FSeparator);
  layout->setAlignment(FSeparator, Qt::AlignVCenter);
  layout->addSpacing(6);
  layout->addStretch(1);
  TLiveFrame<TOptionsFrame>::Set(this);
}

TOptionsFrame::~TOptionsFrame() { TLiveFrame<TOptionsFrame>::Clear(this); }

QString TOptionsFrame::GetTitle() const { return _(QStringLiteral("Property Bar")); }

void TOptionsFrameBlockablePalette::BlockPalette(const TBlockExceptions& exceptions) {
  TOptionsFrame* frame = TLiveFrame<TOptionsFrame>::Get();
  if (frame != nullptr && !BlockExceptionsContain(exceptions, TOptionsFrame::BlockException))
    frame->BlockPalette();
}

void TOptionsFrameBlockablePalette::UnblockPalette() {
  if (TOptionsFrame* frame = TLiveFrame<TOptionsFrame>::Get())
    frame->UnblockPalette();
}

void RegisterOptionsFrameTypes() {
  RegisterPaletteFrameClass<TOptionsFrame>(QStringLiteral("TOptionsFrame"));
  TTypesRegistry::Add<IBlockablePalette, TOptionsFrameBlockablePalette>(QStringLiteral("TOptionsFrameBlockablePalette"));
  TTypesRegistry::Add<IOptionsFrame, TOptionsFrameAccess>();
}
