// velmira-msgtool: writes, reads and checks welcome-message files ("Messages.dat").
//
//   velmira-msgtool encipher messages.json Messages.dat   # checks the messages first
//   velmira-msgtool decipher Messages.dat messages.json   # "-" writes to standard output
//   velmira-msgtool validate Messages.dat                 # or a plain .json file
//
// The key is the program's: the WelcomeMessagesKey setting of the user's "Preferences.xml"
// (its built-in default when the file or the entry is missing). --preferences names another
// preferences file, --key gives the key itself.

#include "app/environment/Velmira.Folders.h"
#include "app/services/Velmira.WelcomeMessage.Session.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/welcome/Velmira.WelcomeMessage.Collection.h"
#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"
#include "app/welcome/Velmira.WelcomeMessage.Helper.h"
#include "core/Core.AtomicFile.h"
#include "core/Core.Stream.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

namespace {

// The file limit the program reads with.
constexpr qint64 MsgToolFileLimit = 4 * 1024 * 1024;

// Nullopt means the reason has already been printed, so callers just leave with status 1. An empty
// file is no failure here: it comes back as an empty array.
std::optional<QByteArray> ReadInput(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "Cannot read %s\n", qPrintable(fileName));
    return std::nullopt;
  }
  // The size is tested before reading, so an oversized file is never loaded. A file of exactly
  // 4194304 bytes still passes.
  if (file.size() > MsgToolFileLimit) {
    std::fprintf(stderr, "%s is larger than %lld bytes\n", qPrintable(fileName), MsgToolFileLimit);
    return std::nullopt;
  }
  return file.readAll();
}

// Prints its own error and returns false, so main only has to choose the exit status. The name "-"
// works for both writing commands.
bool WriteOutput(const QString& fileName, const QByteArray& bytes) {
  if (fileName == QLatin1String("-")) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return true;
  }
  try {
    SaveFileAtomically(fileName, [&](TStream& stream) { stream.Write(bytes.constData(), bytes.size()); });
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

// The problems that keep messages from being shown, one line each; none when all is well.
QStringList Problems(const QString& text) {
  // Text that cannot be converted, or that yields no messages, returns one line at once, since
  // there is nothing further to test. Otherwise the list grows over all messages, so that one run
  // shows every problem found.
  QStringList problems;
  std::unique_ptr<TVMWelcomeMessageCollection> collection;
  try {
    collection = TVMWelcomeMessageCollection::FromString(text);
  } catch (const EWelcomeMessageConvertError& e) {
    return {e.Message()};
  }
  if (!collection || collection->Items().empty())
    return {QStringLiteral("The file holds no messages")};
  // The three tests are independent: one message may add up to three lines.
  for (const TVMWelcomeMessage& msg : collection->Items()) {
    // One Origin filter among the message's filters is enough; its value is left to the Valid test
    // below.
    const bool hasOrigin = std::any_of(msg.Filters().begin(), msg.Filters().end(), [](const auto& filter) {
      return filter.FKind == TVMWelcomeMessageFilterKind::Origin;
    });
    if (!hasOrigin)
      problems.append(QStringLiteral("Message \"%1\" has no Origin filter").arg(msg.Identifier()));
    if (!msg.Valid())
      problems.append(QStringLiteral("Message \"%1\" names an unknown value").arg(msg.Identifier()));
    // The test uses SessionKeyId itself instead of a rule of its own, so it cannot drift from what
    // that function makes of an identifier.
    if (SessionKeyId(msg.Identifier()).isEmpty())
      problems.append(QStringLiteral("Message \"%1\" has no letters or digits in its identifier").arg(msg.Identifier()));
  }
  return problems;
}

// The key of the preferences file as the program reads it; empty when the file cannot be read.
std::optional<QString> PreferencesKey(const QString& fileName) {
  // A missing file is no error: LoadFrom is skipped and the key comes from freshly constructed
  // preferences. Only a file that exists and fails to load gives nullopt. A key that is an empty
  // string is a different case, which main tests for separately.
  TPreferences preferences;
  if (QFile::exists(fileName) && !preferences.LoadFrom(fileName)) {
    std::fprintf(stderr, "Cannot read the preferences %s\n", qPrintable(fileName));
    return std::nullopt;
  }
  return WelcomeMessagesKey(preferences);
}

// Prints the problems, each after the file's name, and returns true when there are none, so main
// can use the result directly as its verdict.
bool Report(const QString& fileName, const QStringList& problems) {
  for (const QString& problem : problems)
    std::fprintf(stderr, "%s: %s\n", qPrintable(fileName), qPrintable(problem));
  return problems.isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes, reads and checks Velmira welcome-message files."));
  parser.addHelpOption();
  const QCommandLineOption keyOption(QStringLiteral("key"), QStringLiteral("The cipher's key."), QStringLiteral("key"));
  // The default value means that value(preferencesOption) names the user's own file when
  // --preferences is not given.
  const QCommandLineOption preferencesOption(QStringLiteral("preferences"),
                                             QStringLiteral("The preferences file whose key is used."),
                                             QStringLiteral("file"), GetPreferencesFileName());
  parser.addOption(keyOption);
  parser.addOption(preferencesOption);
  parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("encipher, decipher or validate"));
  parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("The file read."));
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The file written (encipher, decipher)."));
  parser.process(app);
  const QStringList args = parser.positionalArguments();
  // value(0) gives an empty string when there are no arguments, which matches no command and so
  // ends at the help text.
  const QString command = args.value(0);
  const bool writes = command == QLatin1String("encipher") || command == QLatin1String("decipher");
  // Each command has its exact argument count: "encipher a b" makes three, "validate a" two. Later
  // code may therefore read args[1] freely, and args[2] in the two writing commands.
  if (!(writes && args.size() == 3) && !(command == QLatin1String("validate") && args.size() == 2)) {
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return 2;
  }
  // With --key the preferences file is not read at all, so a damaged one does not get in the way.
  // An empty --key still counts as found and is refused below.
  const std::optional<QString> found =
      parser.isSet(keyOption) ? parser.value(keyOption) : PreferencesKey(parser.value(preferencesOption));
  if (!found)
    return 1;
  // The key is required for all three commands, validate included, because that one deciphers its
  // input as well.
  const QString key = *found;
  if (key.isEmpty()) {
    std::fprintf(stderr, "No key is set\n");
    return 1;
  }
  const std::optional<QByteArray> input = ReadInput(args[1]);
  if (!input)
    return 1;

  // The messages are checked before anything is written, so a refused input leaves the output file
  // untouched.
  if (command == QLatin1String("encipher")) {
    const QString text = QString::fromUtf8(*input);
    if (!Report(args[1], Problems(text)))
      return 1;
    return WriteOutput(args[2], EncipherWelcomeMessages(text, key)) ? 0 : 1;
  }
  // Encipher has returned by now, so this concerns only the two commands that decipher.
  if (input->size() % 2 != 0) {
    std::fprintf(stderr, "%s: the byte count is odd\n", qPrintable(args[1]));
    return 1;
  }
  const QString text = DecipherWelcomeMessages(*input, key);
  // Decipher writes the text without calling Problems, so a file with faulty messages can still be
  // read out and mended.
  if (command == QLatin1String("decipher"))
    return WriteOutput(args[2], text.toUtf8()) ? 0 : 1;
  return Report(args[1], Problems(text)) ? 0 : 1;
}
