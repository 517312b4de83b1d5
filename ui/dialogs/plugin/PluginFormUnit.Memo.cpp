/*
 * Drives a plain-text memo through OnWidget, bringing results back in captured locals. A Qt text
 * document has a block even when it is empty, so the text alone can't tell no lines from one empty
 * line. A property on the widget keeps that difference: adding a line sets it, clearing resets it,
 * and adding and reading both consult it.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Memo.h"

#include "ui/dialogs/plugin/PluginFormUnit.ContextMenu.h"

#include <QTextBlock>
#include <QTextCursor>

namespace {

// The memo's lines as they stand: the document's blocks, each exactly as typed.
QStringList PluginMemoLines(const QPlainTextEdit& memo) {
  QStringList lines;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text());
  return lines;
}

}  // namespace

TPluginMemo::TPluginMemo() {
  TMainThread::Synchronize([this] {
    auto* memo = new QPlainTextEdit();
    memo->resize(185, 89);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // An empty memo holds no line; an empty first line is a line all the same.
    memo->setProperty("PluginMemoHasLines", false);
    FWidget = memo;
  });
}

void TPluginMemo::SetReadonly(bool value) {
  OnWidget([&](QPlainTextEdit& m) { m.setReadOnly(value); });
}

void TPluginMemo::SetWordwrap(bool value) {
  OnWidget([&](QPlainTextEdit& m) { m.setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); });
}

void TPluginMemo::AddLine(const QString& text) {
  OnWidget([&](QPlainTextEdit& m) {
    QTextCursor cursor(m.document());
    cursor.movePosition(QTextCursor::End);
    // The property covers added lines, the document test covers text typed by the user. Adding ""
    // and then "a" gives two lines: the first call finds neither and starts no block, the second
    // finds the property set and starts one.
    if (m.property("PluginMemoHasLines").toBool() || !m.document()->isEmpty())
      cursor.insertBlock();
    // A line feed inside the text starts a further block, so one call can add several lines.
    cursor.insertText(text);
    m.setProperty("PluginMemoHasLines", true);
  });
}

void TPluginMemo::ClearLines() {
  OnWidget([&](QPlainTextEdit& m) {
    m.clear();
    m.setProperty("PluginMemoHasLines", false);
  });
}

void TPluginMemo::CopyToClipboard() {
  OnWidget([&](QPlainTextEdit& m) {
    if (m.textCursor().hasSelection())
      m.copy();
  });
}

void TPluginMemo::SelectAllLines() {
  OnWidget([&](QPlainTextEdit& m) { m.selectAll(); });
}

void TPluginMemo::SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) {
  if (!menu)
    return;
  OnWidget([&](QPlainTextEdit& m) { SetPluginContextMenu(m, menu); });
}

QString TPluginMemo::GetAllLines() {
  QString text;
  OnWidget([&](QPlainTextEdit& m) {
    const bool hasLines = m.property("PluginMemoHasLines").toBool() || !m.document()->isEmpty();
    // Lines are joined without a closing line feed: "a" followed by an empty line reads "a\n".
    text = hasLines ? PluginMemoLines(m).join(u'\n') : QString();
  });
  return text;
}
