/*
 * Runs a settings window that shows one page at a time beside a navigation list. The constructor
 * builds the window, creates and initializes the pages, shows the first and then fills the list;
 * list selections and the Back and Next buttons end in ShowEntry, which swaps page frames in the
 * entry column. FUpdateCount keeps the list's own signal from starting a second swap. Once the
 * dialog has a result, FormDestroy finalizes the pages, drops them and, on OK, sends the change
 * message; the destructor falls back to it with a rejected result.
 */
#include "ui/dialogs/preferences/PreferencesFormUnit.h"

#include "core/Core.Logging.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Files.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Language.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

bool TPreferencesForm::RestartNeeded = false;

namespace {
const QString PreferencesFormName = QStringLiteral("PreferencesForm");

// A built-in page, deleted with its list entry whether or not it is parented at that moment.
template <class TPage>
std::shared_ptr<IPreferencesEntry> MakePage(const TPreferencesServices& services) {
  return std::shared_ptr<IPreferencesEntry>(new TPage(services));
}
} // namespace

TPreferencesForm::TPreferencesForm(const TPreferencesServices& services, QWidget* parent)
    : QDialog(parent), FServices(services), _(services.Localization, PreferencesFormName) {
  setObjectName(PreferencesFormName);
  setWindowTitle(_("Preferences"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setFixedSize(744, 357);

  auto* row = new QHBoxLayout(this);
  NavigationListBox = new QListWidget(this);
  NavigationListBox->setObjectName(QStringLiteral("NavigationListBox"));
  NavigationListBox->setFixedWidth(150);
  NavigationListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  NavigationListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  row->addWidget(NavigationListBox);

  auto* content = new QVBoxLayout;
  auto* contentHolder = new QWidget(this);
  contentHolder->setObjectName(QStringLiteral("ContentLayout"));
  contentHolder->setFixedWidth(470);
  contentHolder->setLayout(content);
  content->setContentsMargins(0, 0, 0, 0);
  EntryLayout = new QWidget(contentHolder);
  EntryLayout->setObjectName(QStringLiteral("EntryLayout"));
  FEntryColumn = new QVBoxLayout(EntryLayout);
  FEntryColumn->setContentsMargins(8, 0, 0, 0);
  content->addWidget(EntryLayout, 1);
  MessageLayout = new QWidget(contentHolder);
  MessageLayout->setObjectName(QStringLiteral("MessageLayout"));
  MessageLayout->setFixedHeight(60);
  auto* message = new QHBoxLayout(MessageLayout);
  InfoGlyph = new QLabel(MessageLayout);
  InfoGlyph->setObjectName(QStringLiteral("InfoGlyph"));
  InfoGlyph->setFixedSize(24, 24);
  InfoGlyph->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
  message->addWidget(InfoGlyph);
  Label1 = new QLabel(_("Changes will take effect the next time you start Velmira."), MessageLayout);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setStyleSheet(QStringLiteral("color: #0078D7;"));
  Label1->setWordWrap(true);
  message->addWidget(Label1, 1);
  MessageLayout->hide();
  content->addWidget(MessageLayout);
  row->addWidget(contentHolder);

  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* caption, const char* name) {
    auto* made = new QPushButton(_(caption), this);
    made->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter would then press whichever
    // has the focus instead of OK.
    made->setAutoDefault(false);
    buttons->addWidget(made);
    return made;
  };
  OkBtn = button("OK", "OkBtn");
  CancelBtn = button("Cancel", "CancelBtn");
  BackBtn = button("Back", "BackBtn");
  NextBtn = button("Next", "NextBtn");
  OkBtn->setDefault(true);
  buttons->addStretch(1);
  row->addLayout(buttons);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(BackBtn, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { Step(1); });
  connect(NavigationListBox, &QListWidget::currentRowChanged, this, [this](int item) {
    // ShowEntry and FillNavigation move the current row themselves; while they do, the count is
    // above zero and this handler must not answer with another ShowEntry.
    if (FUpdateCount != 0)
      return;
    ++FUpdateCount;
    ShowEntry(item);
    --FUpdateCount;
  });

  // The order matters: a page may ask its host for the hint, so MessageLayout has to exist before
  // BuildEntries, and FillNavigation selects FActiveEntry, which ShowEntry(0) has just set.
  BuildEntries();
  ShowEntry(0);
  FillNavigation();
  SetRestartHintVisible(RestartNeeded);
  OkBtn->setFocus();
}

TPreferencesForm::~TPreferencesForm() {
  // This runs in the destructor body, while the child widgets and FEntries still exist, because
  // FormDestroy needs both.
  if (!FDestroyed)
    FormDestroy(QDialog::Rejected);
}

void TPreferencesForm::BuildEntries() {
  FActiveEntry = -1;
  for (auto make : {&MakePage<TGeneralPreferencesFrame>, &MakePage<TInterfacePreferencesFrame>,
                    &MakePage<TPaintingPreferencesFrame>, &MakePage<TToolsPreferencesFrame>,
                    &MakePage<TFileHandlingPreferencesFrame>, &MakePage<TPerformancePreferencesFrame>,
                    &MakePage<TTransparencyUnitsPreferencesFrame>, &MakePage<TGuidesGridPreferencesFrame>,
                    &MakePage<TLanguagePreferencesFrame>, &MakePage<TUpdatePreferencesFrame>})
    FEntries.emplace_back(make(FServices), false);
  // Plug-in pages land between the other built-in pages and the advanced one; null entries are
  // skipped, so later loops can call through every pointer.
  if (FServices.Plugin)
    for (auto& entry : FServices.Plugin->CreateEntries(this))
      if (entry)
        FEntries.emplace_back(std::move(entry), false);
  FEntries.emplace_back(MakePage<TAdvancedPreferencesFrame>(FServices), false);
  // Pages are initialized at opening and not when first shown, so a page the user never visits
  // still holds its loaded values when Finalize(true) writes them back.
  for (auto& [entry, arranged] : FEntries)
    entry->Initialize(this);
}

void TPreferencesForm::FillNavigation() {
  ++FUpdateCount;
  for (auto& [entry, arranged] : FEntries)
    NavigationListBox->addItem(entry->GetTitle());
  NavigationListBox->setCurrentRow(FActiveEntry);
  --FUpdateCount;
}

// Detaches the frame of the active page, then attaches the one at index. An index outside the
// entries is allowed and leaves the area empty; FormDestroy passes -1 for that.
void TPreferencesForm::ShowEntry(int index) {
  if (index == FActiveEntry)
    return;
  const auto valid = [this](int at) { return at >= 0 && at < int(FEntries.size()); };
  if (valid(FActiveEntry))
    if (QWidget* frame = FEntries[size_t(FActiveEntry)].first->GetFrame()) {
      // Kept whole while detached: its controls keep the user's edits.
      FEntryColumn->removeWidget(frame);
      frame->hide();
      // Without a parent the frame belongs to its entry alone, so the window's deletion of its
      // children cannot reach it.
      frame->setParent(nullptr);
    }
  FActiveEntry = index;
  if (valid(index))
    if (QWidget* frame = FEntries[size_t(index)].first->GetFrame()) {
      frame->setParent(EntryLayout);
      FEntryColumn->addWidget(frame);
      frame->show();
      if (!FEntries[size_t(index)].second) {
        FEntries[size_t(index)].second = true;
        FEntries[size_t(index)].first->Arrange();
      }
    }
  ++FUpdateCount;
  // Clamped because FActiveEntry is -1 while closing, and because the list is still empty at the
  // first call, where the bounds shrink to 0 and 0.
  NavigationListBox->setCurrentRow(std::clamp(FActiveEntry, 0, std::max(0, NavigationListBox->count() - 1)));
  --FUpdateCount;
}

void TPreferencesForm::Step(int delta) {
  if (FUpdateCount != 0)
    return;
  ++FUpdateCount;
  // At either end the clamp gives the current index and ShowEntry returns at once: Back on page 0
  // asks for -1, which becomes 0.
  ShowEntry(std::clamp(FActiveEntry + delta, 0, int(FEntries.size()) - 1));
  --FUpdateCount;
}

// isHidden tells whether the hint itself was hidden; isVisible would also be false whenever the
// window is off screen, as after the modal loop.
bool TPreferencesForm::IsRestartHintVisible() const { return !MessageLayout->isHidden(); }

void TPreferencesForm::SetRestartHintVisible(bool visible) { MessageLayout->setVisible(visible); }

void TPreferencesForm::FormDestroy(int result) {
  if (FDestroyed)
    return;
  // Set before any page runs, so a second call, including the destructor's, returns without
  // closing the pages again.
  FDestroyed = true;
  const bool ok = result == QDialog::Accepted;
  for (auto& [entry, arranged] : FEntries) {
    // One page's fault must neither end the program nor keep the others from closing.
    try {
      entry->Finalize(ok);
    } catch (const std::exception& e) {
      TLog<TPreferencesForm>::Error(e, "A page failed to close");
      if (FServices.ErrorHandler)
        FServices.ErrorHandler->ShowError(TErrorCode::ExecuteCommand, false);
    } catch (...) {
      TLog<TPreferencesForm>::Error("A page failed to close");
      if (FServices.ErrorHandler)
        FServices.ErrorHandler->ShowError(TErrorCode::ExecuteCommand, false);
    }
  }
  // The hint opened visible if the flag was already set, so a later OK keeps it true; Cancel
  // leaves it untouched.
  if (ok)
    RestartNeeded = IsRestartHintVisible();
  if (FServices.Plugin)
    FServices.Plugin->ReleaseEntries();
  // Detached first: a plug-in's frame need not die with the window's page area.
  ShowEntry(-1);
  FEntries.clear();
  if (ok && FServices.Messenger)
    FServices.Messenger->SendMessage(this, std::make_unique<TPreferencesChangedMessage>());
}
