/*
 * Writes the keyboard shortcuts as one HTML page: a table with a section each for the menu, the
 * tools and the custom actions. Generate runs the steps in order, and each appends its lines to
 * the shared list FData, which is joined at the end. Captions are escaped before they reach a row,
 * and KeyText looks up the key for each entry. Because the lines live in a member, one call must
 * finish before another starts on the same object.
 */
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Html.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString HtmlTab = QStringLiteral("\t");

QString Tabs(int count) { return HtmlTab.repeated(count); }

// Reads the property that TActionMenuItem::SetShortCutMode writes. An action without it yields 0,
// and so counts as the mode with that value.
bool IsDynamic(const QAction& item) { return item.property("shortCutMode").toInt() == int(TShortCutMode::Dynamic); }

// A submenu without actions counts as no submenu, so AddMenus treats its item like a plain
// command.
bool HasChildren(const QAction& item) { return item.menu() && !item.menu()->actions().isEmpty(); }

QString MenuCaption(const QAction& item) {
  // The mnemonic marks have to go before escaping, which adds ampersands of its own: "&Size <A>"
  // becomes "Size &lt;A&gt;". The other way round, the entities would lose their ampersands.
  return TKeyboardShortcutsEditorHtml::Escape(QString(item.text()).remove(QLatin1Char('&')));
}

} // namespace

TKeyboardShortcutsEditorHtml::TKeyboardShortcutsEditorHtml(std::shared_ptr<ILocalization> localization,
                                                           std::shared_ptr<IKeyboardShortcutsHelper> helper,
                                                           std::shared_ptr<IKeyboardShortcutsEditorHelper> editorHelper,
                                                           std::shared_ptr<IProductInfo> productInfo)
    : FLocalization(std::move(localization)), FKeyboardShortcutsHelper(std::move(helper)),
      FKeyboardShortcutsEditorHelper(std::move(editorHelper)), FProductInfo(std::move(productInfo)) {}

QString TKeyboardShortcutsEditorHtml::Escape(const QString& text) {
  // No replacement contains a character that is searched for later, so the order of the pairs does
  // not matter and nothing is replaced twice.
  static const std::pair<const char16_t*, const char*> Replacements[] = {
      {u"\"", "&quot;"}, {u"<", "&lt;"},    {u">", "&gt;"},    {u"\u00E4", "&auml;"}, {u"\u00C4", "&Auml;"},
      {u"\u00F6", "&ouml;"}, {u"\u00D6", "&Ouml;"}, {u"\u00FC", "&uuml;"}, {u"\u00DC", "&Uuml;"}, {u"\u00DF", "&szlig;"}};
  QString result = text;
  for (const auto& [from, to] : Replacements)
    result.replace(QString::fromUtf16(from), QString::fromLatin1(to));
  return result;
}

void TKeyboardShortcutsEditorHtml::Add(const QString& line) { FData.append(line); }

QString TKeyboardShortcutsEditorHtml::Translate(const char* text) const {
  return FLocalization->TranslateText(QString::fromLatin1(text));
}

// Finds the entry by both id and kind and takes the first match. With no match the value stays 0.
// If the resulting text is empty, the cell gets a non-breaking space, so it always has content.
QString TKeyboardShortcutsEditorHtml::KeyText(const std::vector<TKeyboardShortcut>& shortcuts, TKeyboardShortcutId id,
                                              TKeyboardShortcutKind kind) const {
  TShortCut value = 0;
  for (const TKeyboardShortcut& shortcut : shortcuts) {
    if (shortcut.Id == id && shortcut.Kind == kind) {
      value = shortcut.Value;
      break;
    }
  }
  const QString text = Escape(FKeyboardShortcutsHelper->ShortcutToText(value));
  return text.isEmpty() ? QStringLiteral("&nbsp;") : text;
}

// Leaves the html, body and table elements open for the rows; the closing step in Generate ends
// them in reverse order, so a new open element here needs its end tag there.
void TKeyboardShortcutsEditorHtml::AddHead() {
  // Translated and escaped once, for both the window title and the page heading.
  const QString title = Escape(Translate("Velmira Keyboard Shortcuts"));
  Add(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
  Add(QStringLiteral("<html>"));
  Add(Tabs(1) + QStringLiteral("<head>"));
  Add(Tabs(2) + QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">"));
  Add(Tabs(2) + QStringLiteral("<meta name=\"generator\" content=\"") + FProductInfo->Name() + QStringLiteral("\">"));
  Add(Tabs(2) + QStringLiteral("<title>") + title + QStringLiteral("</title>"));
  Add(Tabs(2) + QStringLiteral("<style type=\"text/css\" media=\"screen\"><!-- .shortcutcols {border-bottom: thin solid "
                               "gray }.superscript { font-size:small; vertical-align:super; }body{font-family:Arial, "
                               "Helvetica, Geneva, Swiss, SunSans-Normal} -->"));
  Add(Tabs(2) + QStringLiteral("</style>"));
  Add(Tabs(1) + QStringLiteral("</head>"));
  Add(Tabs(1) + QStringLiteral("<body bgcolor=\"#ffffff\">"));
  Add(Tabs(2) + QStringLiteral("<h1>") + title + QStringLiteral("</h1>"));
  Add(Tabs(2) + QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"));
}

// Takes plain text and escapes it itself. The title spans all five table columns, and the heading
// row fills them as 3 + 1 + 1.
void TKeyboardShortcutsEditorHtml::AddSection(const QString& title, const QString& first, const QString& second) {
  Add(Tabs(2) + QStringLiteral("<tr>"));
  Add(Tabs(3) + QStringLiteral("<td colspan=\"5\">"));
  Add(Tabs(3) + QStringLiteral("<h2>&nbsp;</h2><h2>") + Escape(title) + QStringLiteral("</h2>"));
  Add(Tabs(3) + QStringLiteral("</td>"));
  Add(Tabs(2) + QStringLiteral("</tr>"));
  Add(Tabs(2) + QStringLiteral("<tr>"));
  Add(Tabs(3) + QStringLiteral("<th colspan=\"3\" align=\"left\">") + Escape(first) + QStringLiteral("</th>"));
  Add(Tabs(3) + QStringLiteral("<th width=\"75\"></th>"));
  Add(Tabs(3) + QStringLiteral("<th align=\"left\">") + Escape(second) + QStringLiteral("</th>"));
  Add(Tabs(2) + QStringLiteral("</tr>"));
}

// Unlike AddSection, it inserts both texts as they are, so the caller must escape them first. The
// cells cover 1 + 2 + 1 + 1 = 5 columns, which keeps the keys below their heading.
void TKeyboardShortcutsEditorHtml::AddCommandRow(const QString& caption, const QString& key) {
  Add(Tabs(2) + QStringLiteral("<tr>"));
  Add(Tabs(3) + QStringLiteral("<td width=\"40\"></td>"));
  Add(Tabs(3) + QStringLiteral("<td class=\"shortcutcols\" colspan=\"2\" valign=\"top\">") + caption +
      QStringLiteral("</td>"));
  Add(Tabs(3) + QStringLiteral("<td class=\"shortcutcols\" width=\"75\">&nbsp;</td>"));
  Add(Tabs(3) + QStringLiteral("<td class=\"shortcutcols\">") + key + QStringLiteral("</td>"));
  Add(Tabs(2) + QStringLiteral("</tr>"));
}

// Goes two levels deep: the items of each top menu and the items of their submenus. Only dynamic
// items get a row with a key, since the others are not listed as changeable commands.
void TKeyboardShortcutsEditorHtml::AddMenus(const QMenuBar& menu, const std::vector<TKeyboardShortcut>& shortcuts) {
  const auto keyOf = [&](const QAction& item) {
    // The id is derived from the action's object name, not its caption, so it does not change with
    // the language.
    return KeyText(shortcuts, GetMenuShortcutId(item.objectName()), TKeyboardShortcutKind::Menu);
  };
  for (const QAction* top : menu.actions()) {
    // An entry of the menu bar that opens no menu has nothing to list.
    if (!top->menu())
      continue;
    Add(Tabs(2) + QStringLiteral("<tr>"));
    Add(Tabs(3) + QStringLiteral("<td colspan=\"5\" bgcolor=\"#cccccc\">") + MenuCaption(*top) + QStringLiteral("</td>"));
    Add(Tabs(2) + QStringLiteral("</tr>"));
    for (const QAction* child : top->menu()->actions()) {
      // A submenu gets its heading row whatever its own shortcut mode, and even if none of its
      // items qualifies below.
      if (HasChildren(*child)) {
        Add(Tabs(2) + QStringLiteral("<tr>"));
        Add(Tabs(3) + QStringLiteral("<td width=\"40\"></td>"));
        // The extra > after the caption is text, marking the row as a submenu. The cells span 1 +
        // 3 + 1 = 5 columns.
        Add(Tabs(3) + QStringLiteral("<td colspan=\"3\">") + MenuCaption(*child) + QStringLiteral("></td>"));
        Add(Tabs(3) + QStringLiteral("<td></td>"));
        Add(Tabs(2) + QStringLiteral("</tr>"));
        for (const QAction* nested : child->menu()->actions()) {
          // Leaves out fixed items, separators and submenus one level further down, whose contents
          // are therefore not listed.
          if (!IsDynamic(*nested) || HasChildren(*nested) || nested->isSeparator())
            continue;
          Add(Tabs(2) + QStringLiteral("<tr>"));
          Add(Tabs(3) + QStringLiteral("<td width=\"40\"></td>"));
          // This extra cell indents the nested caption; the caption then takes a single column
          // instead of two, so the row still has five.
          Add(Tabs(3) + QStringLiteral("<td align=\"right\" width=\"40\">&nbsp;</td>"));
          Add(Tabs(3) + QStringLiteral("<td class=\"shortcutcols\">") + MenuCaption(*nested) + QStringLiteral("</td>"));
          Add(Tabs(3) + QStringLiteral("<td class=\"shortcutcols\" width=\"75\">&nbsp;</td>"));
          Add(Tabs(3) + QStringLiteral("<td class=\"shortcutcols\">") + keyOf(*nested) + QStringLiteral("</td>"));
          Add(Tabs(2) + QStringLiteral("</tr>"));
        }
      } else if (IsDynamic(*child) && !child->isSeparator()) {
        AddCommandRow(MenuCaption(*child), keyOf(*child));
      }
    }
  }
}

// Returns the whole page as one string. A null menu still gets its section heading, but no rows.
QString TKeyboardShortcutsEditorHtml::Generate(const QMenuBar* menu, const std::vector<TKeyboardShortcut>& shortcuts) {
  FData.clear();
  // Empties the list on every way out, by return or exception. The returned string is built before
  // this destructor runs, so clearing does not affect it.
  struct TClear {
    QStringList& Data;
    ~TClear() { Data.clear(); }
  } clear{FData};
  // Shared by the normal and the failing path, so the elements opened by AddHead are closed in
  // both.
  const auto closing = [this] {
    Add(Tabs(2) + QStringLiteral("</table>"));
    Add(Tabs(1) + QStringLiteral("</body>"));
    Add(QStringLiteral("</html>"));
  };
  AddHead();
  try {
    AddSection(Translate("Application menu"), Translate("Command"), Translate("Shortcut"));
    if (menu)
      AddMenus(*menu, shortcuts);
    AddSection(Translate("Tools"), Translate("Tool"), Translate("Shortcut"));
    // Counts through the enum's values up to Stamp, so a tool numbered after it would not be
    // listed unless this bound moves.
    for (int value = 0; value <= int(TToolName::Stamp); ++value) {
      const TToolName tool = TToolName(value);
      // Tools that cannot have a shortcut get no row.
      if (IsToolShortcutSupported(tool))
        AddCommandRow(Escape(FKeyboardShortcutsEditorHelper->GetToolName(tool)),
                      KeyText(shortcuts, GetToolShortcutId(tool), TKeyboardShortcutKind::Tool));
    }
    AddSection(Translate("Misc command"), Translate("Command"), Translate("Shortcut"));
    // Every custom action gets a row, with or without a key; one without a name shows as "---".
    for (int value = 0; value < KeyboardShortcutsCustomCount; ++value) {
      const TKeyboardShortcutsCustom custom = TKeyboardShortcutsCustom(value);
      AddCommandRow(Escape(FKeyboardShortcutsEditorHelper->GetCustomName(custom)),
                    KeyText(shortcuts, GetCustomShortcutId(custom), TKeyboardShortcutKind::Custom));
    }
  } catch (...) {
    // The caller gets the original exception and no page; the guard above then drops the collected
    // lines.
    closing();
    throw;
  }
  closing();
  // The join puts line ends only between lines, so the last one is added by hand: the lines a and
  // b give "a\r\nb\r\n".
  return FData.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void RegisterKeyboardShortcutsEditorHtmlTypes() {
  // As a singleton, the generator and its line list are shared by everyone who resolves the
  // interface.
  TTypesRegistry::Add<IKeyboardShortcutsEditorHtml, TKeyboardShortcutsEditorHtml>().AsSingleton();
}
