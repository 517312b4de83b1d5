/*
 * Moves and removes brush folders and files on disk, turning failures into EVelmiraError. Moves
 * try a plain rename first and fall back to copying, and the source is deleted only once the copy
 * has succeeded. IsFolderStrictlyInside changes nothing and answers false whenever a path cannot
 * be resolved.
 */
#include "presets/Velmira.BrushLibrary.Folders.h"

#include "core/base/Core.Exception.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path BrushFolderPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

} // namespace

bool IsFolderStrictlyInside(const QString& path, const QString& folder) {
  std::error_code error;
  const std::filesystem::path own = BrushFolderPath(path);
  if (path.isEmpty() || folder.isEmpty() || std::filesystem::is_symlink(own, error) ||
      !std::filesystem::is_directory(own, error))
    return false;
  const std::filesystem::path real = std::filesystem::canonical(own, error);
  if (error)
    return false;
  const std::filesystem::path parent = std::filesystem::canonical(BrushFolderPath(folder), error);
  if (error || real == parent)
    return false;
  // Compares whole path elements, not characters: for the parent /a/brushes, the folder
  // /a/brushes2/x stops at the second name and is refused, though its text begins the same way.
  auto [parentEnd, realAt] = std::mismatch(parent.begin(), parent.end(), real.begin(), real.end());
  return parentEnd == parent.end() && realAt != real.end();
}

void MoveBrushFolder(const QString& source, const QString& target) {
  std::error_code error;
  const std::filesystem::path from = BrushFolderPath(source), to = BrushFolderPath(target);
  // symlink_status does not follow links, so even a dangling link counts as an existing target.
  // Without this test a rename could replace an empty folder on POSIX systems.
  if (std::filesystem::exists(std::filesystem::symlink_status(to, error)))
    throw EVelmiraError(QStringLiteral("Cannot move the brush category folder %1: %2 exists").arg(source, target));
  std::filesystem::rename(from, to, error);
  if (!error)
    return;
  if (error != std::errc::cross_device_link)
    throw EVelmiraError(QStringLiteral("Cannot move the brush category folder %1 to %2: %3")
                            .arg(source, target, QString::fromStdString(error.message())));
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
                        error);
  if (error) {
    // A second error code keeps the copy's own error for the message while the partial target is
    // cleared away.
    std::error_code ignored;
    std::filesystem::remove_all(to, ignored);
    throw EVelmiraError(QStringLiteral("Cannot copy the brush category folder %1 to %2: %3")
                            .arg(source, target, QString::fromStdString(error.message())));
  }
  RemoveBrushFolder(source);
}

void RemoveBrushFolder(const QString& folder) {
  std::error_code error;
  // remove_all removes links themselves and does not descend through them.
  std::filesystem::remove_all(BrushFolderPath(folder), error);
  // A folder that does not exist is no error for remove_all, so removing it twice succeeds.
  if (error)
    throw EVelmiraError(QStringLiteral("Cannot delete the brush category folder %1: %2")
                            .arg(folder, QString::fromStdString(error.message())));
}

void MoveBrushFile(const QString& source, const QString& target) {
  if (QFile::rename(source, target))
    return;
  // QFile::copy never overwrites, so an existing target ends in the exception.
  if (!QFile::copy(source, target))
    throw EVelmiraError(QStringLiteral("Cannot move %1 to %2").arg(source, target));
  if (!QFile::remove(source)) {
    // Takes the copy back when the source cannot be deleted, so that the file does not end up in
    // both places.
    QFile::remove(target);
    throw EVelmiraError(QStringLiteral("Cannot move %1 to %2").arg(source, target));
  }
}
