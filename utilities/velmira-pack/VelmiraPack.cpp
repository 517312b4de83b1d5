// velmira-pack: packs a folder (the installation's Standard folder) into a resource
// container. The cipher settings must match those of the program that reads it.

#include "core/Core.ResourcesPacker.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {
// Tells three cases apart: an absent option gives the fallback, a usable one its value, and
// nullopt stands for text that is no number or lies above max. With max 255, "0xFF" gives 255 and
// "256" gives nullopt.
std::optional<uint32_t> Number(const QCommandLineParser& parser, const QString& name, uint32_t fallback, uint32_t max) {
  if (!parser.isSet(name))
    return fallback;
  bool ok = false;
  // Parsing in 64 bits lets 4294967296 be recognised as too large for a 32-bit setting instead of
  // wrapping to 0. Base 0 accepts the 0x prefix; a minus sign makes the conversion fail.
  const qulonglong value = parser.value(name).toULongLong(&ok, 0);
  if (!ok || value > max)
    return std::nullopt;
  return uint32_t(value);
}

// Starts from the structure's own defaults and replaces only what the command line gives. One bad
// number makes the whole result nullopt, which main answers with the help text.
std::optional<TResourcesStorageCipherSettings> CipherSettings(const QCommandLineParser& parser) {
  TResourcesStorageCipherSettings settings;
  if (parser.isSet(QStringLiteral("key")))
    settings.Key = parser.value(QStringLiteral("key"));
  // The current member is passed as the fallback, so the defaults are kept in one place, the
  // settings structure. UINT32_MAX is the member's full range, 255 that of the two byte settings.
  const auto multiplier = Number(parser, QStringLiteral("multiplier"), settings.Multiplier, UINT32_MAX);
  const auto modulus = Number(parser, QStringLiteral("modulus"), settings.Modulus, UINT32_MAX);
  const auto zeroKey = Number(parser, QStringLiteral("zero-key"), settings.ZeroKeyReplacement, 255);
  const auto fullKey = Number(parser, QStringLiteral("full-key"), settings.FullKeyReplacement, 255);
  // These tests ask whether a value is present, not whether it is zero: "--zero-key 0" passes.
  // They must come before the dereferences and narrowing casts below, which rely on the limits
  // given to Number.
  if (!multiplier || !modulus || !zeroKey || !fullKey)
    return std::nullopt;
  settings.Multiplier = *multiplier;
  settings.Modulus = *modulus;
  settings.ZeroKeyReplacement = uint8_t(*zeroKey);
  settings.FullKeyReplacement = uint8_t(*fullKey);
  return settings;
}
}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Packs a folder into a Velmira resource container."));
  parser.addHelpOption();
  parser.addOptions({
      {QStringLiteral("plain"), QStringLiteral("Store names and contents without ciphers.")},
      {QStringLiteral("key"), QStringLiteral("Cipher key text."), QStringLiteral("text")},
      {QStringLiteral("multiplier"), QStringLiteral("Key set-up checksum multiplier."), QStringLiteral("n")},
      {QStringLiteral("modulus"), QStringLiteral("Key set-up checksum modulus."), QStringLiteral("n")},
      {QStringLiteral("zero-key"), QStringLiteral("Content key byte replacing 0."), QStringLiteral("n")},
      {QStringLiteral("full-key"), QStringLiteral("Content key byte replacing 255."), QStringLiteral("n")},
  });
  parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder to pack."));
  parser.addPositionalArgument(QStringLiteral("container"), QStringLiteral("The container file to write."));
  parser.process(app);
  // The settings are read even with --plain, so a malformed number is refused there too.
  const std::optional<TResourcesStorageCipherSettings> settings = CipherSettings(parser);
  if (parser.positionalArguments().size() != 2 || !settings) {
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 2;
  }
  using enum TResourcesStorageFileAttribute;
  // An empty attribute set is what turns the ciphers off. The settings are handed to the packer in
  // either case.
  const TResourcesStorageFileAttributes attributes =
      parser.isSet(QStringLiteral("plain")) ? TResourcesStorageFileAttributes{}
                                            : TResourcesStorageFileAttributes{InfoEncrypted, ContentEncrypted};
  try {
    const QStringList args = parser.positionalArguments();
    // Both names exist, since the argument count was tested above, and settings holds a value for
    // the same reason.
    const int count = PackResourcesFolder(args[0], args[1], attributes, *settings);
    std::printf("%d entries packed into %s\n", count, qPrintable(args[1]));
    return 0;
  } catch (const EVelmiraError& e) {
    std::fprintf(stderr, "velmira-pack: %s\n", e.what());
    return 1;
  }
}
