/*
 * Builds paths under the data and streaming folders and reads, writes, moves and deletes files.
 * LoadFile and DeleteFile pass their path through Resolve, while the Safe functions take it as
 * given. Before a Safe function overwrites, deletes or moves an existing file, it adds owner write
 * permission. SafeWriteAllText and SafeRenameFile are built on the byte writer and SafeDeleteFile,
 * so a change to those two reaches both.
 */
#include "content/FileUtility.h"

#include <fstream>

#include "platform/Files.h"
#include "platform/IndexedFormat.h"
#include "platform/Log.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

std::string JoinOrSelf(const fs::path& folder, std::string_view asset) {
    return asset.empty() ? folder.string() : (folder / asset).string();
}

}  // namespace

std::string FileUtility::GetWritablePath(std::string_view relative) {
    return Files::Current().dataDir().string() + "/" + std::string(relative);
}

std::string FileUtility::GetPersistentPath() {
    return Files::Current().dataDir().string() + "/";
}

std::string FileUtility::GetPersistentDataPath(std::string_view asset) {
    return JoinOrSelf(Files::Current().dataDir(), asset);
}

std::string FileUtility::GetStreamingAssetsFilePath(std::string_view asset) {
    return JoinOrSelf(Files::Current().streamingDir(), asset);
}

fs::path FileUtility::Resolve(std::string_view path, bool isAbsolutePath) {
    return isAbsolutePath ? fs::path(path) : fs::path(GetWritablePath(path));
}

std::optional<Bytes> FileUtility::LoadFile(std::string_view path, bool isAbsolutePath) {
    if (path.empty()) return std::nullopt;
    const fs::path file = Resolve(path, isAbsolutePath);
    std::error_code ec;
    // A folder, or a path that cannot be examined, also ends here: the error_code overload returns
    // false on an error.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return Files::ReadBytes(file);
}

void FileUtility::DeleteFile(std::string_view path, bool isAbsolutePath) {
    std::error_code ec;
    fs::remove(Resolve(path, isAbsolutePath), ec);
}

void FileUtility::CheckFileAndCreateDirWhenNeeded(std::string_view filePath) {
    if (filePath.empty()) return;
    const fs::path folder = fs::path(filePath).parent_path();
    std::error_code ec;
    // A bare name such as "a.txt" has an empty parent, so nothing is created. A failure is not
    // reported here and shows only when the caller writes.
    if (!folder.empty() && !fs::exists(folder, ec)) fs::create_directories(folder, ec);
}

void FileUtility::ClearReadOnly(const fs::path& file, std::error_code& ec) {
    // The add option keeps the other permission bits; without it the mode would become owner write
    // alone.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
}

bool FileUtility::SafeWriteAllBytes(std::string_view file, std::span<const std::uint8_t> bytes) {
    if (file.empty()) return false;
    std::error_code ec;
    CheckFileAndCreateDirWhenNeeded(file);
    // Opening with trunc needs write permission on a file that already exists.
    if (fs::exists(file, ec)) ClearReadOnly(file, ec);
    std::ofstream out{fs::path(file), std::ios::binary | std::ios::trunc};
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also catches a write that fails late,
    // as well as a failed open.
    out.close();
    if (!out) {
        Log::Error(FormatIndexed("SafeWriteAllBytes failed! path = {0} with err = {1}", file,
                                 "cannot write the file"));
        return false;
    }
    return true;
}

bool FileUtility::SafeWriteAllText(std::string_view file, std::string_view text) {
    return SafeWriteAllBytes(file, Crypto::View(text));
}

void FileUtility::DeleteDirectory(std::string_view dir) {
    std::error_code ec;
    const fs::path folder(dir);
    if (!fs::is_directory(folder, ec)) return;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_directory(ec)) continue;
        ClearReadOnly(entry.path(), ec);
        fs::remove(entry.path(), ec);
    }
    // Each subfolder is emptied by recursion first, because fs::remove deletes a folder only when
    // it is empty.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        DeleteDirectory(entry.path().string());
    fs::remove(folder, ec);
}

bool FileUtility::SafeDeleteFile(std::string_view path) {
    if (path.empty()) return true;
    std::error_code ec;
    // Nothing to delete counts as success, which lets SafeRenameFile call this for a target that
    // may not exist.
    if (!fs::exists(path, ec)) return true;
    ClearReadOnly(path, ec);
    if (!fs::remove(path, ec) || ec) {
        Log::Error(
            FormatIndexed("SafeDeleteFile failed! path = {0} with err: {1}", path, ec.message()));
        return false;
    }
    return true;
}

bool FileUtility::SafeRenameFile(std::string_view source, std::string_view dest) {
    if (source.empty()) return false;
    std::error_code ec;
    if (!fs::exists(source, ec)) return true;
    // A missing source has already returned, so the target is deleted only when there is a file to
    // take its place.
    if (!SafeDeleteFile(dest)) return false;
    ClearReadOnly(source, ec);
    fs::rename(source, dest, ec);
    if (ec) {
        Log::Error(
            FormatIndexed("SafeRenameFile failed! path = {0} with err: {1}", source, ec.message()));
        return false;
    }
    return true;
}

}  // namespace cadence
