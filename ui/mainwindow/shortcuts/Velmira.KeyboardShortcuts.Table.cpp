/*
 * Converts between the text table of shortcuts and shortcut records. The parser works line by
 * line, deriving the id from kind and name and the value from the keys; a faulty line adds an
 * error and parsing goes on with the next.
 */
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.Table.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/Velmira.ToolNames.h"
#include "ui/mainwindow/menus/MainformUnit.MenuService.h"

#include <QRegularExpression>

namespace {

// Indexed by the numeric value of TKeyboardShortcutKind, so the order has to follow that enum.
constexpr const char* TableKindNames[] = {"Menu", "Tool", "Custom"};

} // namespace

std::vector<TKeyboardShortcutsTableRow> ParseKeyboardShortcutsTable(const QByteArray& table, QStringList& errors) {
  std::vector<TKeyboardShortcutsTableRow> rows;
  const QStringList lines = QString::fromUtf8(table).split(QLatin1Char('\n'));
  for (qsizetype number = 0; number < lines.size(); ++number) {
    // Trimming also drops the carriage return that a Windows line end leaves after the split.
    const QString line = lines[number].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    const auto fail = [&](const QString& why) { errors.append(QStringLiteral("line %1: %2").arg(number + 1).arg(why)); };
    // A run of blanks or tabs parts two fields, so keys are written without spaces: "Ctrl + N"
    // would make five fields of the line and be refused.
    const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
    if (fields.size() != 3) {
      fail(QStringLiteral("expected a kind, a name and keys"));
      continue;
    }
    TKeyboardShortcutsTableRow row;
    row.Name = fields[1];
    if (fields[0] == QLatin1String("Menu")) {
      row.Kind = TKeyboardShortcutKind::Menu;
      // Menu names are taken as they stand, with no list to check them against. To take effect, a
      // name must equal the objectName of the menu item, from which the helper derives the id.
      row.Record.Id = GetMenuShortcutId(row.Name);
    } else if (fields[0] == QLatin1String("Tool")) {
      const TToolName tool = StringToToolName(row.Name, TToolName::Unknown);
      // The name must survive the round trip through the enum, so a spelling that converts to a
      // tool but is written differently by ToolNameToString is refused.
      if (!IsToolShortcutSupported(tool) || ToolNameToString(tool) != row.Name) {
        fail(QStringLiteral("%1 is no tool that takes a shortcut").arg(row.Name));
        continue;
      }
      row.Kind = TKeyboardShortcutKind::Tool;
      row.Record.Id = GetToolShortcutId(tool);
    } else if (fields[0] == QLatin1String("Custom")) {
      const std::optional<TKeyboardShortcutsCustom> custom = KeyboardShortcutsCustomOf(row.Name);
      if (!custom) {
        fail(QStringLiteral("%1 is no custom action").arg(row.Name));
        continue;
      }
      row.Kind = TKeyboardShortcutKind::Custom;
      row.Record.Id = GetCustomShortcutId(*custom);
    } else {
      fail(QStringLiteral("%1 is no kind").arg(fields[0]));
      continue;
    }
    row.Record.Kind = row.Kind;
    row.Record.Value = PlatformTextToShortCut(fields[2]);
    if (row.Record.Value == 0) {
      fail(QStringLiteral("%1 names no key").arg(fields[2]));
      continue;
    }
    rows.push_back(row);
  }
  return rows;
}

QString KeyboardShortcutLine(const TKeyboardShortcut& record) {
  const std::size_t kind = std::size_t(record.Kind);
  const QString kindName = kind < std::size(TableKindNames) ? QString::fromLatin1(TableKindNames[kind]) : QString::number(kind);
  const QString keys = PlatformShortCutToText(record.Value);
  // The id is padded to eight digits, 0x1A2B giving "0x00001A2B", and only the digits are
  // upper-cased. A value without a text appears as a hexadecimal number, so the line still shows
  // what is stored.
  return QStringLiteral("%1 0x%2 %3")
      .arg(kindName, QStringLiteral("%1").arg(record.Id, 8, 16, QLatin1Char('0')).toUpper(),
           keys.isEmpty() ? QStringLiteral("0x%1").arg(record.Value, 4, 16, QLatin1Char('0')) : keys);
}
