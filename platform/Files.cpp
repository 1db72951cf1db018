/*
 * Reads whole files, replaces files through a temporary sibling, and checks relative paths.
 * Failures come back as an empty optional or false instead of an exception for the caller to
 * catch, and failed writes are also logged.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/Log.h"

namespace cadence {

Files::Files(std::filesystem::path dataDir, std::filesystem::path streamingDir)
    : dataDir_(std::move(dataDir)), streamingDir_(std::move(streamingDir)) {
    // The body uses dataDir_ because the parameter has been moved from. A failure is only logged,
    // so construction still completes.
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) Log::Error("cannot create data folder " + dataDir_.string() + ": " + ec.message());
}

std::filesystem::path Files::DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "cadence";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "cadence";
    return std::filesystem::current_path() / "cadence-data";
}

std::optional<Bytes> Files::ReadBytes(const std::filesystem::path& file) {
    // Opening at the end makes tellg() the file size. An empty file gives an empty buffer, not
    // nullopt, and a short read gives nullopt, not partial data.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: songs are megabytes, byte-wise copying costs real time.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    Bytes data(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), size);
    if (in.gcount() != size) return std::nullopt;
    return data;
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool Files::WriteAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> data) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // "save.dat" is written as "save.dat.writing" in the same folder, which keeps the rename
    // within one directory.
    const std::filesystem::path temp = file.string() + ".writing";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + temp.string());
        return false;
    }
    std::size_t done = 0;
    // write() may take fewer bytes than asked: if 6 of 10 go out, the next call sends 4 from
    // offset 6.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The flush must succeed before the rename, or a crash could leave the final name on
    // incomplete data.
    const bool ok = done == data.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        Log::Error("cannot write " + temp.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::Error("cannot replace " + file.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Files::IsSafeRelative(std::string_view relative) {
    if (relative.empty()) return false;
    const std::filesystem::path p(relative);
    if (p.is_absolute() || p.has_root_name()) return false;
    // Whole path parts are compared, so "a..b" passes while "a/../b" is refused even though it
    // would resolve inside the base.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace cadence
