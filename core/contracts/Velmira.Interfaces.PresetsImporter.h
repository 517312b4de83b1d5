#pragma once
// Importing preset files (packages, brush sets and library files of one kind) into the
// preset libraries, and what an import added.

#include <QString>
#include <QStringList>

// The names of what one import added, by kind.
struct TPresetsImporterResult {
  QStringList Paper;
  QStringList Imagestamp;
  QStringList Gradient;
  QStringList Brushes;
  QStringList Captured;
  QStringList CustomShape;
  QStringList ColorSet;

  void AddPaper(const QString& name) { Add(Paper, name); }
  void AddImagestamp(const QString& name) { Add(Imagestamp, name); }
  void AddGradient(const QString& name) { Add(Gradient, name); }
  void AddBrush(const QString& name) { Add(Brushes, name); }
  void AddCaptured(const QString& name) { Add(Captured, name); }
  void AddCustomShape(const QString& name) { Add(CustomShape, name); }
  bool IsEmpty() const {
    return Paper.isEmpty() && Imagestamp.isEmpty() && Gradient.isEmpty() && Brushes.isEmpty() && Captured.isEmpty() &&
           CustomShape.isEmpty() && ColorSet.isEmpty();
  }

private:
  static void Add(QStringList& list, const QString& name) {
    if (!name.isEmpty())
      list.append(name);
  }
};

class IPresetsImporter {
public:
  virtual ~IPresetsImporter() = default;
  // Imports the file through the format its extension names; an empty result for a missing
  // file or one no format takes. Raises EVelmiraError when the import fails part way; what
  // was imported before stays.
  virtual TPresetsImporterResult Import(const QString& fileName) = 0;
};

// One importable file format; all of them are registered under this contract.
class IPresetsImporterFormat {
public:
  virtual ~IPresetsImporterFormat() = default;
  // fileExt is the extension with its point, empty for a name without one.
  virtual bool CanImport(const QString& fileExt) = 0;
  virtual TPresetsImporterResult Import(const QString& fileName) = 0;
};
