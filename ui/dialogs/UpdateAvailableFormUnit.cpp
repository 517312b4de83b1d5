#include "ui/dialogs/UpdateAvailableFormUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.HtmlMarkup.h"
#include "ui/controls/OVT.FMX.HtmlPanel.h"
#include "ui/dialogs/models/UpdateAvailableFormUnit.Changelog.h"
#include "ui/dialogs/models/UpdateAvailableFormUnit.ChangelogParser.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {
const QString UpdateAvailableFormName = QStringLiteral("UpdateAvailableForm");
const QString UpdateProductName = QStringLiteral("Velmira");
constexpr int NotesTop = 94;
} // namespace

TUpdateAvailableForm::TUpdateAvailableForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(localization, UpdateAvailableFormName), FLocalization(std::move(localization)) {
  setObjectName(UpdateAvailableFormName);
  setWindowTitle(_("Update Available"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(600, 330);
  const auto place = [this](auto* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
  };
  LogoImage = place(new QLabel(this), "LogoImage", 8, 8, 48, 48);
  LogoImage->setPixmap(QApplication::windowIcon().pixmap(48, 48));
  Label1 = place(new QLabel(TFormTexts::Fill(_("A new version of %s is available!"), {UpdateProductName}), this),
                 "Label1", 72, 8, 520, 32);
  QFont big = Label1->font();
  big.setPointSize(14);
  big.setBold(true);
  Label1->setFont(big);
  Label2 = place(new QLabel(TFormTexts::Fill(_("There is an update for %s available. Would you like to download and "
                                               "install it now?"),
                                             {UpdateProductName}),
                            this),
                 "Label2", 72, 40, 520, 32);
  Label2->setWordWrap(true);
  for (QLabel* label : {Label1, Label2})
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3 = place(new QLabel(_("Release notes"), this), "Label3", 8, 74, 520, 17);
  QFont bold = Label3->font();
  bold.setBold(true);
  Label3->setFont(bold);
  ReleaseNotesViewer = place(new TOVTHtmlPanel(this), "ReleaseNotesViewer", 8, NotesTop, 584, 178);
  LaterBtn = place(new QPushButton(_("Later"), this), "LaterBtn", 346, 300, 120, 22);
  InstallBtn = place(new QPushButton(_("Install Update"), this), "InstallBtn", 472, 300, 120, 22);
  InstallBtn->setDefault(true);
  InstallBtn->setFocus();
  connect(LaterBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(InstallBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TUpdateAvailableForm::SetChangelog(const QString& changelog) {
  TLog<TUpdateAvailableForm>::Verbose("Changelog: %s", changelog);
  const auto hideNotes = [this] {
    Label3->hide();
    ReleaseNotesViewer->hide();
  };
  if (changelog.isEmpty())
    return hideNotes();
  const int32_t language = FLocalization ? FLocalization->LanguageCode() : 1033;
  const QString notes = ReleaseNotesFor(changelog, language);
  TLog<TUpdateAvailableForm>::Verbose("Release Notes: %s", notes);
  QString html = ExportAsSimpleText(notes);
  while (html.endsWith(u'\r') || html.endsWith(u'\n'))
    html.chop(1);
  html.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
  // Notes whose bold or italic tags do not pair up are shown without them.
  try {
    ParseHtmlMarkup(html, TOVTHtmlFontStyle::None, 0);
  } catch (const std::exception&) {
    for (const char* tag : {"<b>", "</b>", "<i>", "</i>"})
      html.remove(QLatin1String(tag));
  }
  ReleaseNotesViewer->SetText(html);
  if (ReleaseNotesViewer->Text().isEmpty())
    hideNotes();
}

void TUpdateAvailableForm::Arrange() {
  if (!ReleaseNotesViewer->isHidden())
    return;
  LaterBtn->move(LaterBtn->x(), NotesTop);
  InstallBtn->move(InstallBtn->x(), NotesTop);
  setFixedSize(width(), InstallBtn->y() + InstallBtn->height() + 8);
}

int TUpdateAvailableForm::ShowModal() {
  Arrange();
  return exec();
}

TUpdateAvailableFormAccess::TUpdateAvailableFormAccess(std::shared_ptr<ILocalization> localization,
                                                       TFormRunner<TUpdateAvailableForm> run)
    : FLocalization(std::move(localization)),
      FRun(run ? std::move(run) : TFormRunner<TUpdateAvailableForm>([](TUpdateAvailableForm& form) { return form.ShowModal(); })) {}

bool TUpdateAvailableFormAccess::Show(const QString& changelog) {
  const int result = RunForm<TUpdateAvailableForm>(
      FRun, [this] { return std::make_unique<TUpdateAvailableForm>(FLocalization); },
      [&](TUpdateAvailableForm& form) { form.SetChangelog(changelog); }, [](TUpdateAvailableForm&, int) {});
  return result == QDialog::Accepted;
}

void RegisterUpdateAvailableFormTypes() {
  TTypesRegistry::Add(typeid(IUpdateAvailableForm), typeid(TUpdateAvailableFormAccess), {}, [](TContainer& container) {
    std::shared_ptr<ILocalization> localization =
        container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
    std::shared_ptr<void> access =
        std::shared_ptr<IUpdateAvailableForm>(std::make_shared<TUpdateAvailableFormAccess>(std::move(localization)));
    return access;
  });
}
