/*
 * Applies caption, font, colour and sizing to a TOVTLabel, each through OnWidget. The label starts
 * with automatic width, which SetSize and SetAutoSize switch off and no method here switches on
 * again. Separately, the AutoSize flag decides whether SetCaption refits the widget to its new
 * text.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Labl.h"

#include <QFont>
#include <QPalette>

TPluginLabel::TPluginLabel() {
  TMainThread::Synchronize([this] {
    auto* label = new TOVTLabel();
    label->resize(65, 17);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->SetAutoWidth(true);
    FWidget = label;
  });
}

void TPluginLabel::SetCaption(const QString& text) {
  OnWidget([&](TOVTLabel& l) {
    l.setText(text);
    if (FState->AutoSize)
      l.adjustSize();
  });
}

QString TPluginLabel::GetCaption() {
  QString text;
  OnWidget([&](TOVTLabel& l) { text = l.text(); });
  return text;
}

void TPluginLabel::SetSize(QSize size) {
  OnWidget([&](TOVTLabel& l) {
    l.SetAutoWidth(false);
    l.resize(size);
  });
}

void TPluginLabel::SetFontColor(uint32_t color) {
  OnWidget([&](TOVTLabel& l) {
    QPalette palette = l.palette();
    // The top byte is alpha: 0x80FF0000 gives half-transparent red, and 0x00FF0000 draws nothing
    // visible.
    palette.setColor(QPalette::WindowText, QColor::fromRgba(color));
    l.setPalette(palette);
  });
}

void TPluginLabel::SetFontSize(int32_t size) {
  OnWidget([&](TOVTLabel& l) {
    // Checked before the font is touched, so a refused size leaves the label as it was.
    if (size <= 0)
      throw EVelmiraError(QStringLiteral("Font size %1 is not positive").arg(size));
    QFont font = l.font();
    font.setPointSizeF(double(size));
    l.setFont(font);
  });
}

void TPluginLabel::SetFontStyles(uint8_t styles) {
  OnWidget([&](TOVTLabel& l) {
    QFont font = l.font();
    // The mask replaces the whole set: a style whose bit is absent is turned off.
    font.setBold(styles & uint8_t(TPluginFontStyle::Bold));
    font.setItalic(styles & uint8_t(TPluginFontStyle::Italic));
    font.setUnderline(styles & uint8_t(TPluginFontStyle::Underline));
    font.setStrikeOut(styles & uint8_t(TPluginFontStyle::StrikeOut));
    l.setFont(font);
  });
}

uint8_t TPluginLabel::GetFontStyles() {
  uint8_t styles = 0;
  OnWidget([&](TOVTLabel& l) {
    const QFont font = l.font();
    styles = uint8_t((font.bold() ? uint8_t(TPluginFontStyle::Bold) : 0) |
                     (font.italic() ? uint8_t(TPluginFontStyle::Italic) : 0) |
                     (font.underline() ? uint8_t(TPluginFontStyle::Underline) : 0) |
                     (font.strikeOut() ? uint8_t(TPluginFontStyle::StrikeOut) : 0));
  });
  return styles;
}

void TPluginLabel::SetAutoSize(bool value) {
  OnWidget([&](TOVTLabel& l) {
    // Either value ends the constructor's automatic width; false does no refitting of its own.
    l.SetAutoWidth(false);
    FState->AutoSize = value;
    if (value)
      l.adjustSize();
  });
}

void TPluginLabel::SetWordWrap(bool value) {
  OnWidget([&](TOVTLabel& l) { l.setWordWrap(value); });
}

void TPluginLabel::SetAlignment(Qt::Alignment alignment) {
  // Only the horizontal part is taken, so AlignRight | AlignVCenter becomes AlignRight | AlignTop.
  OnWidget([&](TOVTLabel& l) { l.setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop); });
}

void TPluginLabel::SetTransparent(bool value) {
  OnWidget([&](TOVTLabel& l) { l.SetTransparent(value); });
}
