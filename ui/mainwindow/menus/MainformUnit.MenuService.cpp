/*
 * Turns shortcut values into menu text and back, and translates the key names in that text. A
 * value is first spelled in fixed English names by PlatformShortCutToText; TranslateKeyNames then
 * swaps the names listed in KeyNames for localized ones. The same list answers Qt's own shortcut
 * lookups through translate, with QtKeyNames bridging the spellings that differ. The localization
 * service is fetched on the first lookup that needs it and then kept. A TMenuServiceScope owns the
 * service and publishes it through one process-wide pointer.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuService.h"

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <cstring>

namespace {

struct TNamedKey {
  uint16_t Key;
  const char* Name;
};

// Holds just the names that no formula gives: letters, digits, function keys and the numeric pad's
// digits are computed in PlatformKeyName.
constexpr TNamedKey PlatformKeyNames[] = {
    {0x03, "Break"},       {0x08, "BkSp"},        {0x09, "Tab"},         {0x0C, "Clear"},       {0x0D, "Enter"},
    {0x10, "Shift"},       {0x11, "Ctrl"},        {0x12, "Alt"},         {0x13, "Pause"},       {0x14, "Caps Lock"},
    {0x1B, "Esc"},         {0x20, "Space"},       {0x21, "PgUp"},        {0x22, "PgDn"},        {0x23, "End"},
    {0x24, "Home"},        {0x25, "Left"},        {0x26, "Up"},          {0x27, "Right"},       {0x28, "Down"},
    {0x2C, "Print Screen"}, {0x2D, "Ins"},        {0x2E, "Del"},         {0x2F, "Help"},        {0x5B, "Left Win"},
    {0x5C, "Right Win"},   {0x5D, "Application"}, {0x6A, "Num *"},       {0x6B, "Num +"},       {0x6D, "Num -"},
    {0x6E, "Num Del"},     {0x6F, "Num /"},       {0x90, "Num Lock"},    {0x91, "Scroll Lock"}, {0xA0, "Left Shift"},
    {0xA1, "Right Shift"}, {0xA2, "Left Ctrl"},   {0xA3, "Right Ctrl"},  {0xA4, "Left Alt"},    {0xA5, "Right Alt"},
};

// Qt's key names in its shortcut texts that the table spells otherwise.
struct TQtKeyName {
  const char* Qt;
  const char* Table;
};
// Each spelling on the right must also stand in KeyNames, or translate treats the key as unknown.
// The modifiers carry a "+" there, which translate takes off again.
constexpr TQtKeyName QtKeyNames[] = {{"Ctrl", "Ctrl+"},     {"Shift", "Shift+"}, {"Alt", "Alt+"},
                                     {"Meta", "Cmd+"},      {"Backspace", "BkSp"}, {"PgDown", "PgDn"},
                                     {"Return", "Enter"},   {"Menu", "Application"}};

// Not an owner: it points into the TMenuServiceScope that set it last, and no lock guards it.
TMenuService* InstalledMenuService = nullptr;

} // namespace

// The order matters to TranslateKeyNames, which replaces name by name in the same string. "Num
// Lock" stands before "Num", so it is still whole when its turn comes.
const std::array<const char*, 42> TMenuService::KeyNames = {
    "BkSp",      "Tab",        "Esc",         "Enter",      "PgUp",       "PgDn",        "End",
    "Del",       "Home",       "Left",        "Up",         "Right",      "Down",        "Num Lock",
    "Paragraph", "Shift+",     "Ctrl+",       "Alt+",       "Cmd+",       "Left Win",    "Right Win",
    "Application", "Clear",    "Scroll Lock", "Break",      "Left Shift", "Right Shift", "Left Ctrl",
    "Right Ctrl", "Left Alt",  "Right Alt",   "Caps Lock",  "Oem \\",     "Space",       "Next",
    "Back",      "Ins",        "Pause",       "Camera",     "BrowserBack", "HardwareBack", "Num"};

QString PlatformKeyName(uint16_t key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    return QString(QChar(key));
  // 0x70 to 0x87 are F1 to F24: 0x74 gives 0x74 - 0x70 + 1 = 5, so "F5".
  if (key >= 0x70 && key <= 0x87)
    return QStringLiteral("F%1").arg(key - 0x70 + 1);
  // These are key codes, not characters: 0x61 is "Num 1" here, although it is the letter "a" in
  // ASCII.
  if (key >= 0x60 && key <= 0x69)
    return QStringLiteral("Num %1").arg(key - 0x60);
  for (const TNamedKey& named : PlatformKeyNames)
    if (named.Key == key)
      return QString::fromLatin1(named.Name);
  // The keys of symbols are named after the symbol of the key, as the keyboard shows it.
  if (key >= 186 && key <= 255) {
    const TQtKey qtKey = QtKeyOf(key);
    if (qtKey.Key != 0)
      return QKeySequence(qtKey.Key).toString(QKeySequence::PortableText);
  }
  return QString();
}

// The key is named first, because a value without a nameable key gives no text at all, not a lone
// "Ctrl+". Shift and Ctrl with code 0x2E give "Shift+Ctrl+Del".
QString PlatformShortCutToText(TShortCut shortcut) {
  const QString name = PlatformKeyName(uint16_t(shortcut & ShortCutKeyMask));
  if (name.isEmpty())
    return QString();
  QString text;
  if (shortcut & ShortCutShift)
    text += QStringLiteral("Shift+");
  if (shortcut & ShortCutCtrl)
    text += QStringLiteral("Ctrl+");
  if (shortcut & ShortCutAlt)
    text += QStringLiteral("Alt+");
  if (shortcut & ShortCutCommand)
    text += QStringLiteral("Cmd+");
  return text + name;
}

// Strips modifier prefixes until a whole pass finds none, which is why their order is free.
// "Ctrl+Shift+Z" loses both prefixes, and the remaining "Z" is looked up as 0x5A.
TShortCut PlatformTextToShortCut(const QString& text) {
  static const std::pair<const char*, TShortCut> Modifiers[] = {
      {"Shift+", ShortCutShift}, {"Ctrl+", ShortCutCtrl}, {"Alt+", ShortCutAlt}, {"Cmd+", ShortCutCommand}};
  QString rest = text;
  TShortCut modifiers = 0;
  for (bool found = true; found;) {
    found = false;
    for (const auto& [name, bit] : Modifiers) {
      // A key named "+" follows its modifiers: "Ctrl++".
      if (rest.size() > qsizetype(std::strlen(name)) && rest.startsWith(QLatin1String(name))) {
        rest.remove(0, qsizetype(std::strlen(name)));
        modifiers |= bit;
        found = true;
      }
    }
  }
  // Searches by naming each code with PlatformKeyName, so both directions share one spelling; the
  // lowest matching code wins. The match is exact and case-sensitive.
  for (uint16_t key = 1; key <= 255; ++key)
    if (PlatformKeyName(key) == rest)
      return TShortCut(modifiers | key);
  return 0;
}

TMenuService::TMenuService(TLocalizationSource localization) : FLocalizationSource(std::move(localization)) {
  // The container is asked when a text is first translated, not at construction, so the
  // localization may be registered after this service is built.
  if (!FLocalizationSource)
    FLocalizationSource = [] {
      TContainer& container = GlobalContainer();
      return container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
    };
}

ILocalization* TMenuService::Localization() const {
  // A null answer is not remembered: the source is asked again at the next call. Once found, the
  // service is kept as long as this object lives.
  if (!FLocalization)
    FLocalization = FLocalizationSource();
  return FLocalization.get();
}

QString TMenuService::TranslateKeyNames(const QString& text) {
  QString result = text;
  for (const char* name : KeyNames) {
    const QString key = QString::fromLatin1(name);
    // The exact-case test decides whether a name is handled; the replacement after it then ignores
    // case.
    if (!result.contains(key, Qt::CaseSensitive))
      continue;
    ILocalization* localization = Localization();
    // Without a localization the text stays in its English names.
    if (!localization)
      break;
    result.replace(key, localization->TranslateText(key), Qt::CaseInsensitive);
  }
  return result;
}

QString TMenuService::ShortCutToText(TShortCut shortcut) { return TranslateKeyNames(PlatformShortCutToText(shortcut)); }

QString TMenuService::translate(const char* context, const char* sourceText, const char*, int) const {
  // A null string tells Qt that this translator has no answer, so the lookup goes on to the others
  // and at last to the source text.
  if (!context || !sourceText || std::strcmp(context, "QShortcut") != 0)
    return QString();
  QString name = QString::fromLatin1(sourceText);
  for (const TQtKeyName& alias : QtKeyNames)
    if (name == QLatin1String(alias.Qt))
      name = QString::fromLatin1(alias.Table);
  bool known = false;
  for (const char* key : KeyNames)
    known = known || name == QLatin1String(key);
  ILocalization* localization = known ? Localization() : nullptr;
  if (!localization)
    return QString();
  QString translated = localization->TranslateText(name);
  // An unchanged name counts as no answer, so Qt keeps its own word, such as "Backspace" rather
  // than the table's "BkSp".
  if (translated == name)
    return QString();
  // Qt puts its own "+" after a modifier.
  if (name.endsWith(QLatin1Char('+')) && translated.endsWith(QLatin1Char('+')))
    translated.chop(1);
  return translated;
}

// Qt keeps the address of FService, which is why the scope can't be copied. The application object
// must exist by now, or Qt installs nothing.
TMenuServiceScope::TMenuServiceScope(TMenuService::TLocalizationSource localization)
    : FService(std::move(localization)) {
  QCoreApplication::installTranslator(&FService);
  InstalledMenuService = &FService;
}

TMenuServiceScope::~TMenuServiceScope() {
  // Clears the pointer only if it is still this scope's own, so a service installed later stays
  // reachable.
  if (InstalledMenuService == &FService)
    InstalledMenuService = nullptr;
  QCoreApplication::removeTranslator(&FService);
}

TMenuService* CurrentMenuService() { return InstalledMenuService; }
