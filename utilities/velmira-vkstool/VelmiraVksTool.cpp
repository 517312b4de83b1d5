// velmira-vkstool: writes a keyboard-shortcut set (".vks") from a readable table, one shortcut
// a line ("Menu MenuNewDocument Ctrl+N"), or prints a set as such lines, the targets by id.
//
//   velmira-vkstool table.txt "Velmira Default.vks"
//   velmira-vkstool --print "Keyboard Shortcuts.vks"

#include "core/Core.AtomicFile.h"
#include "core/Core.FileStream.h"
#include "core/Velmira.KeyboardShortcuts.VKSReader.h"
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.Table.h"
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int Print(const QString& fileName) {
  TFileStream stream(fileName, TFileMode::Read);
  TKeyboardShortcutsVKSReader reader(&stream);
  // Items is read after ReadFile has succeeded. On failure the message goes to stderr and stdout
  // stays empty, so redirected output never holds a half list with an error in it.
  if (!reader.ReadFile()) {
    std::fprintf(stderr, "%s is no shortcut set\n", qPrintable(fileName));
    return 1;
  }
  for (const TKeyboardShortcut& record : reader.Items())
    std::printf("%s\n", qPrintable(KeyboardShortcutLine(record)));
  return 0;
}

// Parses the whole table before it touches the output, so a table with errors leaves an existing
// set as it was. Returns the exit code: 0 when written, 1 on an unreadable or faulty table.
int Build(const QString& tableName, const QString& output) {
  QFile table(tableName);
  if (!table.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "Cannot read %s\n", qPrintable(tableName));
    return 1;
  }
  QStringList errors;
  const std::vector<TKeyboardShortcutsTableRow> rows = ParseKeyboardShortcutsTable(table.readAll(), errors);
  // The parser collects its complaints in errors instead of stopping at the first, so one run
  // shows the user the full list.
  for (const QString& error : errors)
    std::fprintf(stderr, "%s: %s\n", qPrintable(tableName), qPrintable(error));
  if (!errors.isEmpty())
    return 1;
  std::vector<TKeyboardShortcut> records;
  for (const TKeyboardShortcutsTableRow& row : rows)
    records.push_back(row.Record);
  // The output may name a folder that does not exist yet; it is created before the save.
  QDir().mkpath(QFileInfo(output).absolutePath());
  SaveKeyboardShortcutsFile(output, records);
  return 0;
}

} // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a Velmira keyboard-shortcut set from a table, or prints one."));
  parser.addHelpOption();
  parser.addOption({QStringLiteral("print"), QStringLiteral("Print the set as table lines.")});
  parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("The table (UTF-8), or with --print the set."));
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The set to write."));
  // Handles --help and unknown options itself by ending the process, so the code below sees
  // accepted options.
  parser.process(app);
  const QStringList args = parser.positionalArguments();
  const bool print = parser.isSet(QStringLiteral("print"));
  // This count check is what makes args[0] and args[1] valid further down. Wrong usage exits with
  // 2, failed work with 1.
  if (args.size() != (print ? 1 : 2)) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 2;
  }
  // Exceptions from reading or saving end here as a message and exit code 1.
  try {
    return print ? Print(args[0]) : Build(args[0], args[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
