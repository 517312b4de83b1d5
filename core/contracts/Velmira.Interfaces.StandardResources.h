#pragma once
// The standard-resources service: files and folders of the installation's Standard
// folder, answered from its resource container first and from the disk second.

#include <QString>
#include <QStringList>

#include <memory>

class TStream;

class IStandardResources {
public:
  virtual ~IStandardResources();

  // Opens the container of the Standard folder defaultPath, when it has one.
  virtual void Initialize(const QString& defaultPath) = 0;
  virtual void Release() = 0;
  virtual QStringList GetFiles(const QString& folder, const QString& searchPattern) = 0;
  virtual QStringList GetFolders(const QString& folder) = 0;
  virtual bool Exists(const QString& fileName) = 0;
  // A stream the caller owns, or nullptr when the file is nowhere.
  virtual std::unique_ptr<TStream> Load(const QString& fileName) = 0;
  virtual bool Copy(const QString& srcFileName, const QString& dstFileName) = 0;
};
