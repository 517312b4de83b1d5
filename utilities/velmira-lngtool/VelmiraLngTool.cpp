// velmira-lngtool: writes a language file (".lng") from a readable table of translations,
// one line per text: context (form or frame name, "@global" or "@presets"), English text and
// translation, split by tabs.

#include "core/Core.Translation.Writer.h"
#include "core/Core.AtomicFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a Velmira language file from a table of translations."));
  parser.addHelpOption();
  parser.addOptions({
      {QStringLiteral("code"), QStringLiteral("The language's Windows locale identifier, e.g. 1031."),
       QStringLiteral("lcid")},
      {QStringLiteral("compress"), QStringLiteral("Store the entries as one zlib stream.")},
      {QStringLiteral("language"), QStringLiteral("The language's name, as the preferences list it."),
       QStringLiteral("name")},
      {QStringLiteral("author"), QStringLiteral("The translation's author."), QStringLiteral("name")},
      {QStringLiteral("comment"), QStringLiteral("A comment; may hold HTML links."), QStringLiteral("text")},
      {QStringLiteral("created"), QStringLiteral("The creation date, YYYY-MM-DD."), QStringLiteral("date")},
      {QStringLiteral("version"), QStringLiteral("Four numbers joined by points, e.g. 1.0.0.0."),
       QStringLiteral("version")},
      {QStringLiteral("official"), QStringLiteral("Mark the file as an official translation.")},
  });
  parser.addPositionalArgument(QStringLiteral("table"), QStringLiteral("The table of translations (UTF-8)."));
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The language file to write."));
  // process ends the program itself for --help or an unknown option, so the code below sees only
  // options declared above.
  parser.process(app);
  bool codeOk = false;
  // Base 0 lets the prefix choose the base: 1031 and 0x407 give the same code, while a leading 0
  // means octal. Without --code the text is empty, toInt fails and codeOk stays false, so the
  // option is in effect required.
  const int32_t code = parser.value(QStringLiteral("code")).toInt(&codeOk, 0);
  const QStringList args = parser.positionalArguments();
  TLanguageFileHeader description;
  description.Language = parser.value(QStringLiteral("language"));
  description.Author = parser.value(QStringLiteral("author"));
  description.Comment = parser.value(QStringLiteral("comment"));
  description.Official = parser.isSet(QStringLiteral("official"));
  bool descriptionOk = true;
  if (parser.isSet(QStringLiteral("created"))) {
    // Text that is no ISO date gives a null QDate, which isValid turns into a usage error further
    // down.
    description.Created = QDate::fromString(parser.value(QStringLiteral("created")), Qt::ISODate);
    descriptionOk = description.Created.isValid();
  }
  if (parser.isSet(QStringLiteral("version"))) {
    const QStringList numbers = parser.value(QStringLiteral("version")).split(u'.');
    // The earlier result is carried along so that a good version cannot hide a bad date. The count
    // is settled before the loop, which reads numbers[0] to numbers[3]. Empty parts are kept by
    // split, so "1..0.0" has four parts and fails on its second.
    descriptionOk = descriptionOk && numbers.size() == 4;
    for (qsizetype i = 0; descriptionOk && i < 4; ++i) {
      // toUInt overwrites descriptionOk, which loses nothing because the loop goes on only while
      // it is true. For "1.0.0.70000" the last part parses but exceeds 65535; its narrowed value
      // is stored, yet main returns before the header is used.
      const uint number = numbers[i].toUInt(&descriptionOk);
      descriptionOk = descriptionOk && number <= 0xFFFF;
      description.Version[size_t(i)] = uint16_t(number);
    }
  }
  // Status 2 stands for a wrong command line, 1 for work that failed. Up to here no file has been
  // opened.
  if (args.size() != 2 || !codeOk || !descriptionOk) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 2;
  }
  try {
    QFile table(args[0]);
    if (!table.open(QIODevice::ReadOnly))
      throw EVelmiraError(QStringLiteral("Cannot read %1").arg(args[0]));
    QStringList warnings;
    // Warnings are printed and do not stop the run; the rows that were returned are still written.
    const std::vector<TTranslationRow> rows = ParseTranslationTable(table.readAll(), &warnings);
    for (const QString& warning : warnings)
      std::fprintf(stderr, "velmira-lngtool: %s: %s\n", qPrintable(args[0]), qPrintable(warning));
    // The whole file is built in memory before the output is touched, so an error raised here or
    // while parsing leaves an existing output as it was.
    const QByteArray file = WriteLanguageFile(code, rows, parser.isSet(QStringLiteral("compress")), description);
    SaveFileAtomically(args[1], [&file](TStream& stream) { stream.WriteBuffer(file.constData(), file.size()); });
    std::printf("%zu texts written to %s\n", rows.size(), qPrintable(args[1]));
    return 0;
  } catch (const EVelmiraError& e) {
    std::fprintf(stderr, "velmira-lngtool: %s: %s\n", qPrintable(args[0]), e.what());
    return 1;
  }
}
