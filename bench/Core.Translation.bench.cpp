// The translation table against Qt's QTranslator over a .qm file holding the same entries
// (made by Qt's lrelease from a .ts file the benchmark writes): looking up a 30-character
// text that is held and one that is not, and loading 10,000 and 50,000 entries, alone and
// with the first lookup, which our table answers only after reading its entries.

#include "core/Core.Translation.Writer.h"
#include "core/Core.Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// Measures lookup, loading, and loading with a first lookup, for our table and for QTranslator.
// Language builds the files for an entry count on first request and keeps them until the process
// ends, so the benchmarks share them and the cost of lrelease stays outside the loops. TLookups
// prepares the queries in the string form each side takes. A failed load or a wrong first
// translation aborts the process in the benchmarks that look texts up, so no figure comes from a
// table that did not work.
constexpr int FormCount = 50;

// Entries are dealt out to the forms in turn: 7, 57 and 107 all belong to Form7. With 10,000
// entries each form holds 200.
QString FormName(int i) { return QStringLiteral("Form%1").arg(i % FormCount); }
// 30 characters each.
QString English(int i) { return QStringLiteral("Sample text number %1 of all").arg(i, 5, 10, QChar(u'0')); }
// Differs from every English text in its first letter, so it is never held. It is looked up under
// forms that do exist, which makes the text the part that misses.
QString Missing(int i) { return QStringLiteral("Missing text number %1 of a").arg(i, 5, 10, QChar(u'0')); }
QString German(int i) { return QStringLiteral("Beispieltext Nummer %1").arg(i, 5, 10, QChar(u'0')); }

// The texts are placed inside XML elements, where a bare < or & would break the .ts file.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// One language in both forms, with n entries: our file plain and compressed, Qt's file.
struct TLanguage {
  QString LanguageFile, CompressedLanguageFile, QmFile;
};

// The file is closed on return, so lrelease, a separate process, finds all the bytes written.
void WriteFile(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    std::abort();
}

// The returned reference stays valid when other counts are added later, since a std::map does not
// move its elements. The static folder keeps the files for as long as the map names them.
const TLanguage& Language(int n) {
  static QTemporaryDir dir;
  static std::map<int, TLanguage> made;
  if (const auto found = made.find(n); found != made.end())
    return found->second;
  std::vector<TTranslationRow> rows;
  // A .ts file groups messages by context while the rows run in entry order, so the messages are
  // gathered per form first and joined afterwards.
  std::map<QString, QString> contexts;  // form name -> its messages as .ts text
  for (int i = 0; i < n; ++i) {
    rows.push_back({TranslationContextOf(FormName(i)), English(i), German(i)});
    contexts[FormName(i)] += QStringLiteral("<message><source>%1</source><translation>%2</translation></message>\n")
                                 .arg(Escaped(English(i)), Escaped(German(i)));
  }
  TLanguage language{dir.filePath(QStringLiteral("de-%1.lng").arg(n)), dir.filePath(QStringLiteral("de-%1-z.lng").arg(n)),
                     dir.filePath(QStringLiteral("de-%1.qm").arg(n))};
  // The last argument selects compression; both files are made from the same rows.
  WriteFile(language.LanguageFile, WriteLanguageFile(1031, rows, false));
  WriteFile(language.CompressedLanguageFile, WriteLanguageFile(1031, rows, true));
  QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"de_DE\">\n");
  for (const auto& [name, messages] : contexts)
    ts += QStringLiteral("<context><name>%1</name>\n%2</context>\n").arg(name, messages);
  ts += QStringLiteral("</TS>\n");
  const QString tsFile = dir.filePath(QStringLiteral("de-%1.ts").arg(n));
  WriteFile(tsFile, ts.toUtf8());
  QProcess lrelease;
  lrelease.start(QStringLiteral(VELMIRA_LRELEASE), {QStringLiteral("-silent"), tsFile, QStringLiteral("-qm"),
                                                    language.QmFile});
  // Waits up to two minutes. waitForFinished also returns false when the program could not be
  // started, so a wrong path ends here too.
  if (!lrelease.waitForFinished(120000) || lrelease.exitCode() != 0) {
    std::fprintf(stderr, "lrelease failed: %s\n", lrelease.readAllStandardError().constData());
    std::abort();
  }
  // Entered only after all files are written, so a count found in the map has its complete set.
  return made.emplace(n, language).first->second;
}

// The texts looked up, with their contexts in both forms, cycled through.
struct TLookups {
  std::vector<QString> Texts;
  // QTranslator takes UTF-8 char pointers and our table QString. Converting beforehand keeps that
  // work out of both loops.
  std::vector<QByteArray> Utf8Texts, Utf8Forms;
  std::vector<TTranslationSources> Sources;

  TLookups(int n, bool held) {
    for (int k = 0; k < 1024; ++k) {
      // Steps through the entries in scattered order: with n = 10,000 the indices start 0, 7919,
      // 5838. As 7919 shares no factor with 10,000, the 1024 indices are all different.
      const int i = (k * 7919) % n;
      Texts.push_back(held ? English(i) : Missing(i));
      Utf8Texts.push_back(Texts.back().toUtf8());
      Utf8Forms.push_back(FormName(i).toUtf8());
      // Names the form's own context first and the global one second. The rows are held under form
      // contexts only.
      Sources.push_back({TranslationContextOf(FormName(i)), GlobalTranslationContext});
    }
  }
};

void BM_TranslationTranslate(benchmark::State& state) {
  TTranslation translation;
  if (!translation.Load(Language(10000).LanguageFile))
    std::abort();
  const TLookups lookups(10000, state.range(0) != 0);
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(translation.Translate(lookups.Sources[k], lookups.Texts[k]));
    // Wraps from 1023 to 0 without a division. This relies on TLookups holding exactly 1024
    // entries, a power of two; another count needs another mask, here and in the QTranslator loop.
    k = (k + 1) & 1023;
  }
}

void BM_QTranslatorTranslate(benchmark::State& state) {
  QTranslator translator;
  if (!translator.load(Language(10000).QmFile))
    std::abort();
  const TLookups lookups(10000, state.range(0) != 0);
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(translator.translate(lookups.Utf8Forms[k].constData(), lookups.Utf8Texts[k].constData()));
    k = (k + 1) & 1023;
  }
}

// Arguments: the entry count, and 1 for the compressed file.
void BM_TranslationLoad(benchmark::State& state) {
  // Fetched before the loop, because the first request for a count writes the files and runs
  // lrelease.
  const TLanguage& language = Language(int(state.range(0)));
  const QString file = state.range(1) != 0 ? language.CompressedLanguageFile : language.LanguageFile;
  for (auto _ : state) {
    // Created anew in each run, so no run profits from entries read by an earlier one; destroying
    // the table is timed as well.
    TTranslation translation;
    benchmark::DoNotOptimize(translation.Load(file));
  }
}

void BM_QTranslatorLoad(benchmark::State& state) {
  const QString file = Language(int(state.range(0))).QmFile;
  for (auto _ : state) {
    QTranslator translator;
    benchmark::DoNotOptimize(translator.load(file));
  }
}

// Arguments: the entry count, and 1 for the compressed file.
void BM_TranslationLoadAndTranslate(benchmark::State& state) {
  const TLanguage& language = Language(int(state.range(0)));
  const QString file = state.range(1) != 0 ? language.CompressedLanguageFile : language.LanguageFile;
  const TTranslationSources sources{TranslationContextOf(FormName(1)), GlobalTranslationContext};
  for (auto _ : state) {
    TTranslation translation;
    // Translate runs only if Load succeeded. Comparing with the expected German text proves that
    // the entries were really read, not just the file accepted.
    if (!translation.Load(file) || translation.Translate(sources, English(1)) != German(1))
      std::abort();
  }
}

void BM_QTranslatorLoadAndTranslate(benchmark::State& state) {
  const QString file = Language(int(state.range(0))).QmFile;
  // Named variables, because constData points into them and must stay valid throughout the loop.
  const QByteArray form = FormName(1).toUtf8(), text = English(1).toUtf8();
  for (auto _ : state) {
    QTranslator translator;
    if (!translator.load(file) || translator.translate(form.constData(), text.constData()) != German(1))
      std::abort();
  }
}

}  // namespace

// Argument 1: a text the table holds; 0: one it does not.
BENCHMARK(BM_TranslationTranslate)->Arg(1)->Arg(0);
BENCHMARK(BM_QTranslatorTranslate)->Arg(1)->Arg(0);
// Each pair is the entry count and the compression flag. The counts match those given to
// BM_QTranslatorLoad, so the results can be compared row by row.
BENCHMARK(BM_TranslationLoad)->Args({10000, 0})->Args({10000, 1})->Args({50000, 0})->Args({50000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTranslatorLoad)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslationLoadAndTranslate)->Args({10000, 0})->Args({10000, 1})->Args({50000, 0})->Args({50000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTranslatorLoadAndTranslate)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
