/*
 * Translates a shortcut between the key event, the value that joins a key code with modifier bits,
 * and the forms shown to the user. GetKey and GetShortcut build a value from an event;
 * ShortcutToText and KeySequenceOf lead back out. The table of symbol key names serves both
 * directions, so a typed symbol and its displayed name agree. UpdateMenu walks the menu bar and
 * fetches the key of each leaf item from the active set by id.
 */
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsHelper.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"
#include "ui/mainwindow/menus/MainformUnit.MenuService.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The range holds 255 - 186 + 1 = 70 codes, the size of the name array, so the bounds and that
// size change together.
constexpr uint16_t FirstOEMKey = 186;
constexpr uint16_t LastOEMKey = 255;

// QChar counts tab and carriage return as spaces, so control characters have to be turned away
// before the other tests.
bool IsPrintable(char16_t c) {
  const QChar ch(c);
  if (ch.category() == QChar::Other_Control)
    return false;
  return ch.isLetterOrNumber() || ch.isSpace() || ch.isPunct() || ch.isSymbol() ||
         ch.category() == QChar::Separator_Space || ch.category() == QChar::Separator_Line ||
         ch.category() == QChar::Separator_Paragraph;
}

// The service is looked up at each call, so one that appears later is used from then on; until
// then the platform function answers.
QString DefaultPlatformText(TShortCut shortcut) {
  if (TMenuService* service = CurrentMenuService())
    return service->ShortCutToText(shortcut);
  return PlatformShortCutToText(shortcut);
}

} // namespace

const std::array<QString, 70>& OEMKeyNames() {
  // The names stay as they were at the first call, even if PlatformKeyName would answer
  // differently later.
  static const std::array<QString, 70> names = [] {
    std::array<QString, 70> result;
    for (uint16_t code = FirstOEMKey; code <= LastOEMKey; ++code) {
      const QString name = PlatformKeyName(code);
      result[code - FirstOEMKey] = name.isEmpty() ? QString::number(code) : name;
    }
    return result;
  }();
  return names;
}

QKeySequence KeySequenceOf(TShortCut shortcut) {
  const TQtKey key = QtKeyOf(uint16_t(shortcut & ShortCutKeyMask));
  if (shortcut == 0 || key.Key == 0)
    return QKeySequence();
  // The key may bring modifiers of its own, so the flags below are added to them.
  Qt::KeyboardModifiers modifiers = key.Modifiers;
  if (shortcut & ShortCutShift)
    modifiers |= Qt::ShiftModifier;
  if (shortcut & ShortCutCtrl)
    modifiers |= Qt::ControlModifier;
  if (shortcut & ShortCutAlt)
    modifiers |= Qt::AltModifier;
  if (shortcut & ShortCutCommand)
    modifiers |= Qt::MetaModifier;
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(key.Key)));
}

TKeyboardShortcutsHelper::TKeyboardShortcutsHelper(std::shared_ptr<IKeyboardShortcuts> shortcuts,
                                                   TPlatformText platformText)
    : FShortcuts(std::move(shortcuts)), FPlatformText(platformText ? std::move(platformText) : DefaultPlatformText) {}

uint16_t TKeyboardShortcutsHelper::GetKey(uint16_t key, char16_t keyChar) const {
  if (key != 0 || keyChar == 0 || !IsPrintable(keyChar))
    return key;
  char16_t ch = keyChar;
  // The virtual key code of a letter is its upper-case ASCII code, so 'a' (97) becomes 'A' (65).
  // Letters outside a to z stay as typed.
  if (ch >= u'a' && ch <= u'z')
    ch = char16_t(ch - u'a' + u'A');
  const QString text(QChar{ch});
  const std::array<QString, 70>& names = OEMKeyNames();
  // A symbol is found by its displayed name: if the entry at index 1 is "=", typing = gives 186 +
  // 1 = 187. As text is one character long, longer names and the decimal fallbacks cannot match.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == text)
      return uint16_t(FirstOEMKey + i);
  return uint16_t(ch);
}

TShortCut TKeyboardShortcutsHelper::GetShortcut(uint16_t key, TShiftState shift) const {
  TShortCut value = TShortCut(key & ShortCutKeyMask);
  if (shift.Contains(TShiftStateFlag::Shift))
    value |= ShortCutShift;
  if (shift.Contains(TShiftStateFlag::Alt))
    value |= ShortCutAlt;
  if (shift.Contains(TShiftStateFlag::Ctrl))
    value |= ShortCutCtrl;
  if (shift.Contains(TShiftStateFlag::Command))
    value |= ShortCutCommand;
  return value;
}

TKeyboardShortcutId TKeyboardShortcutsHelper::GetShortcutId(const QAction& menuItem) const {
  return GetMenuShortcutId(menuItem.objectName());
}

QString TKeyboardShortcutsHelper::ShortcutToText(TShortCut shortcut) const {
  // The whole value is compared, modifier bits included, so this branch serves a symbol key
  // pressed alone; combinations go on to the platform's text.
  if (shortcut >= FirstOEMKey && shortcut <= LastOEMKey)
    return OEMKeyNames()[shortcut - FirstOEMKey];
  QString text = FPlatformText(shortcut);
  const qsizetype open = text.indexOf(QLatin1Char('('));
  // A character code in parentheses is replaced by its character: in "Ctrl+(65)" inner becomes
  // "65" and the result is "Ctrl+A". Parentheses around something that is no number, or around 0,
  // stay as they are.
  if (open >= 0 && text.contains(QLatin1Char(')'))) {
    QString inner = text.mid(open + 1);
    while (inner.endsWith(QLatin1Char(')')))
      inner.chop(1);
    bool ok = false;
    const int n = inner.toInt(&ok);
    if (ok && uint16_t(n) != 0)
      return text.replace(QLatin1Char('(') + inner + QLatin1Char(')'), QString(QChar(char16_t(uint16_t(n)))));
  }
  return text.replace(QStringLiteral("Oem \\"), QStringLiteral(">"));
}

void TKeyboardShortcutsHelper::UpdateItem(QAction& item) const {
  if (QMenu* submenu = item.menu()) {
    for (QAction* child : submenu->actions())
      UpdateItem(*child);
    return;
  }
  if (item.isSeparator() || item.text() == QLatin1String("-"))
    return;
  const int32_t index = FShortcuts->FindShortcutById(GetShortcutId(item));
  // The sequence is written even when the id is not in the set, because otherwise an item would
  // keep a key that has since been removed.
  item.setShortcut(index < 0 ? QKeySequence() : KeySequenceOf(FShortcuts->GetShortcut(index).Value));
}

// Items keep the sequence last written to them, so this has to run again whenever the active set
// changes.
void TKeyboardShortcutsHelper::UpdateMenu(QMenuBar& mainMenu) const {
  for (QAction* top : mainMenu.actions())
    UpdateItem(*top);
}

void RegisterKeyboardShortcutsHelperTypes() {
  TTypesRegistry::Add<IKeyboardShortcutsHelper, TKeyboardShortcutsHelper>().AsSingleton();
}
