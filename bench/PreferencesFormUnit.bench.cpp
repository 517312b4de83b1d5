// Opening the preferences window (its eleven pages read from the preferences, twenty language
// files' headers read) against a QDialog with a QListWidget and as many plain Qt controls as the
// pages hold, made and laid out the same way. Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "core/Core.Translation.Writer.h"
#include "tests/ui/dialogs/preferences/PreferencesTestKit.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {

void WriteLanguageFiles(const QString& folder) {
  for (int i = 0; i < 20; ++i) {
    TLanguageFileHeader header;
    header.Language = QStringLiteral("Language %1").arg(i);
    QFile file(QDir(folder).filePath(QStringLiteral("Velmira-%1.lng").arg(i)));
    file.open(QIODevice::WriteOnly);
    file.write(WriteLanguageFile(1031, {{0, QStringLiteral("OK"), QStringLiteral("Gut")}}, false, header));
  }
}

void BM_PreferencesFormOpen(benchmark::State& state) {
  PreferencesTests::TKit kit;
  WriteLanguageFiles(kit.Locales.path());
  int controls = 0;
  for (auto _ : state) {
    TPreferencesForm form(kit.Services);
    form.FormDestroy(QDialog::Rejected);
    controls = int(form.findChildren<QWidget*>().size());
  }
  state.counters["widgets"] = controls;
}
BENCHMARK(BM_PreferencesFormOpen)->Unit(benchmark::kMillisecond);

// The same count of widgets: per page a grid of labels, combo boxes, check boxes and edits.
void BM_PlainDialogOpen(benchmark::State& state) {
  for (auto _ : state) {
    QDialog dialog;
    dialog.setFixedSize(744, 357);
    auto* row = new QHBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    // Kept whole while not shown, as the window keeps its pages.
    std::vector<std::unique_ptr<QWidget>> detached;
    row->addWidget(list);
    for (int page = 0; page < 11; ++page) {
      list->addItem(QStringLiteral("Page %1").arg(page));
      auto* frame = new QWidget(page == 0 ? &dialog : nullptr);
      auto* grid = new QGridLayout(frame);
      for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Label:"), frame), i, 0);
        auto* box = new QComboBox(frame);
        box->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        grid->addWidget(box, i, 1);
        grid->addWidget(new QCheckBox(QStringLiteral("Check"), frame), i, 2);
        grid->addWidget(new QLineEdit(frame), i, 3);
      }
      if (page == 0)
        row->addWidget(frame);
      else
        detached.emplace_back(frame);
    }
    for (const char* caption : {"OK", "Cancel", "Back", "Next"})
      row->addWidget(new QPushButton(QString::fromLatin1(caption), &dialog));
  }
}
BENCHMARK(BM_PlainDialogOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
