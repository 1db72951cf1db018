/*
 * Streams an HTTP response body into a temporary file, continues from what an earlier run left
 * there, and moves the checked result to its final path. Construction locks the file, takes its
 * size as the resume offset and puts the range headers on the request, so it must come before the
 * request is sent. The request's callbacks then drive it: the length decides whether the part on
 * disk may stay, each chunk is appended, and completion closes the file and checks it. The
 * descriptor is the shared switch: once it is -1, ReceiveData refuses every chunk.
 */
#include "content/DownloadHandlerFileRange.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cmath>

#include "content/FileUtility.h"
#include "platform/Files.h"
#include "platform/IndexedFormat.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

// The whole text must be decimal digits: "1000" gives 1000, while an empty text, "12a" or a number
// beyond 64 bits gives nullopt.
std::optional<std::uint64_t> ParseSize(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The first byte of "bytes FIRST-LAST/TOTAL".
std::optional<std::uint64_t> RangeStart(std::string_view contentRange) {
    if (!contentRange.starts_with("bytes ")) return std::nullopt;
    contentRange.remove_prefix(6);
    return ParseSize(contentRange.substr(0, contentRange.find('-')));
}

float Now() {
    return float(Time::time());
}

}  // namespace

DownloadHandlerFileRange::DownloadHandlerFileRange(fs::path path, HttpRequest& request,
                                                   std::optional<ContentManifest::Entry> expected)
    : Path(std::move(path)), request_(request), expected_(std::move(expected)) {
    Log::Info("[Download] DownloadHandlerFileRange start");
    FileUtility::CheckFileAndCreateDirWhenNeeded(TempPath().string());
    std::error_code ec;
    // OpenTemp creates a missing file, so a first download counts from 0. If the file cannot be
    // opened or locked, the size is 0 too and fd_ stays -1.
    LocalFileSize = CurFileSize = OpenTemp() ? fs::file_size(TempPath(), ec) : 0;
    const std::optional<std::string> validator = Files::ReadText(ValidatorPath());
    if (LocalFileSize > 0 && (!validator || validator->empty()))
        StartOver("no validator for the partial file");
    request_.SetRequestHeader("Range", "bytes=" + std::to_string(LocalFileSize) + "-");
    // A missing validator has already made StartOver set the size to 0, so the dereference here
    // has a value behind it.
    if (LocalFileSize > 0) request_.SetRequestHeader("If-Range", *validator);
    Log::Info(
        FormatIndexed("[Download] DownloadHandlerFileRange end LocalFileSize {0}", LocalFileSize));
}

// Closes the file but leaves it and its validator on disk, so that a later handler for the same
// path can resume.
DownloadHandlerFileRange::~DownloadHandlerFileRange() {
    Log::Info("[Download] ~DownloadHandlerFileRange()");
    Clean();
}

bool DownloadHandlerFileRange::OpenTemp() {
    // O_APPEND puts each write at the current end: resumed bytes follow the old ones, and after a
    // truncation the next write lands at byte 0.
    fd_ = ::open(TempPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Error("[Download] cannot open " + TempPath().string());
        return false;
    }
    // A second game on the same data folder must not write into this file too.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        Log::Error("[Download] " + TempPath().string() + " is being written by another game");
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

void DownloadHandlerFileRange::StartOver(std::string_view reason) {
    if (fd_ < 0) return;  // not ours to change
    Log::Info("[Download] " + std::string(reason) + ", starting again from byte 0");
    // Emptying the open file, rather than replacing it, keeps the lock. If that fails, closing it
    // keeps new bytes from being added behind the old ones.
    if (::ftruncate(fd_, 0) != 0) Clean();
    std::error_code ec;
    fs::remove(ValidatorPath(), ec);
    LocalFileSize = CurFileSize = 0;
}

void DownloadHandlerFileRange::KeepValidator() {
    std::optional<std::string> validator = request_.GetResponseHeader("ETag");
    // A weak tag cannot guard a range (RFC 9110, If-Range); the date can.
    if (!validator || validator->starts_with("W/"))
        validator = request_.GetResponseHeader("Last-Modified");
    std::error_code ec;
    if (!validator) {
        // A validator from an earlier response must not vouch for these bytes. Without one, the
        // next constructor starts from byte 0.
        fs::remove(ValidatorPath(), ec);
        return;
    }
    if (Files::ReadText(ValidatorPath()) != validator)
        Files::WriteAtomic(ValidatorPath(), Crypto::View(*validator));
}

void DownloadHandlerFileRange::ReceiveContentLength(std::uint64_t length) {
    Log::Info(FormatIndexed("[Download] ReceiveContentLength {0}", length));
    announced_ = length > 0;
    // The header, when it parses, wins over the argument. With neither a header nor a positive
    // argument, announced_ stays false and the size checks in ReceiveData and Save are skipped.
    if (const auto header = request_.GetResponseHeader("Content-Length")) {
        if (const auto parsed = ParseSize(*header)) {
            length = *parsed;
            announced_ = true;
        } else {
            Log::Info("获取文件长度失败,contentLengthStr:" + *header + ",not a number");
        }
    }
    const long code = request_.responseCode();
    if (fd_ < 0) return;  // the file could not be had: the first chunk ends the transfer
    if (code == 200 && LocalFileSize > 0) {
        // The server ignored the range or the file changed (If-Range): this is the whole
        // file, so the part on disk must not be kept in front of it.
        StartOver("the server sent the whole file");
    } else if (code == 206) {
        const auto start = RangeStart(request_.GetResponseHeader("Content-Range").value_or(""));
        // A missing or unreadable Content-Range is nullopt, which differs from every offset and so
        // counts as a wrong range.
        if (start != LocalFileSize) {
            // This has to precede Clean, because StartOver does nothing once the descriptor is
            // closed.
            StartOver("the server sent another range");
            Clean();  // nothing of this response may be written
        }
    }
    if (code == 200 || code == 206) KeepValidator();
    // A 206 announces only the remainder: 600 bytes on disk and a length of 400 make 1000. After a
    // 200, StartOver has zeroed LocalFileSize, so the length alone is the total; the sum must
    // therefore follow the checks above.
    TotalFileSize = length + LocalFileSize;
    LastTime = Now();
    LastDataSize = float(CurFileSize);
    if (StartDownloadEvent) StartDownloadEvent();
}

bool DownloadHandlerFileRange::ReceiveData(std::span<const std::uint8_t> chunk) {
    const long code = request_.responseCode();
    // The status test keeps the body of an error response out of the partial file, where a later
    // resume would build on it.
    if (chunk.empty() || code >= 400 || fd_ < 0) {
        Log::Info(FormatIndexed(
            "[Download] ReceiveData return false: data: {0} length: {1} responseCode: {2}",
            chunk.empty() ? "null" : "bytes", chunk.size(), code));
        return false;
    }
    // Checked before writing, so an oversized chunk leaves the file as it was. With 900 of 1000
    // bytes received, a chunk of 101 is refused and one of 100 is accepted.
    if (announced_ && CurFileSize + chunk.size() > TotalFileSize) {
        Log::Info("[Download] ReceiveData return false: more bytes than announced");
        return false;
    }
    std::size_t done = 0;
    while (done < chunk.size()) {
        // write may take only part of the chunk, so the loop continues from the first byte not yet
        // written.
        const ssize_t n = ::write(fd_, chunk.data() + done, chunk.size() - done);
        if (n <= 0) {
            Log::Error("[Download] cannot write " + TempPath().string());
            return false;
        }
        done += std::size_t(n);
    }
    CurFileSize += chunk.size();
    const float now = Now();
    // Speed is averaged over windows of at least a second: 204800 bytes in 2 seconds give 102400
    // bytes per second. Between windows the last value stands.
    if (now - LastTime >= 1.0f) {
        DownloadSpeed = (float(CurFileSize) - LastDataSize) / (now - LastTime);
        LastTime = now;
        LastDataSize = float(CurFileSize);
    }
    if (DownloadedSizeUpdateEvent) DownloadedSizeUpdateEvent(CurFileSize);
    return true;
}

bool DownloadHandlerFileRange::CompleteContent(std::string& error) {
    Log::Info("[Download] CompleteContent()");
    // No fsync: a kill keeps what was written, and a file cut short by a power loss fails
    // the manifest check when it is next loaded and is fetched again.
    Clean();
    return Save(error);
}

// Removes the validator along with the file, so the next attempt asks for everything from byte 0
// instead of extending bad data. It always returns false, so Save can return its result directly.
bool DownloadHandlerFileRange::Reject(std::string& error, std::string reason) {
    Log::Error("[Download] " + TempPath().string() + ": " + reason + "; the file is discarded");
    error = std::move(reason);
    Data.clear();
    std::error_code ec;
    fs::remove(TempPath(), ec);
    fs::remove(ValidatorPath(), ec);
    return false;
}

bool DownloadHandlerFileRange::Save(std::string& error) {
    std::error_code ec;
    if (!fs::exists(TempPath(), ec)) {
        Log::Info("(DownloadHandlerFileRange) Download Failure " + TempPath().string());
        error = "the downloaded file is missing";
        return false;
    }
    const std::uint64_t size = fs::file_size(TempPath(), ec);
    if (announced_ && size != TotalFileSize)
        return Reject(error, std::to_string(size) + " bytes instead of the announced " +
                                 std::to_string(TotalFileSize));
    std::optional<Bytes> bytes = Files::ReadBytes(TempPath());
    if (!bytes) return Reject(error, "cannot read the downloaded file");
    if (expected_) {
        if (const auto mismatch = ContentManifest::Mismatch(*expected_, *bytes))
            return Reject(error, "does not match the manifest: " + *mismatch);
    }
    // The old file goes only after the new one has passed its checks. If the move fails, the
    // temporary file stays, and AdoptFinishedTemp can still move it later when a manifest entry is
    // known.
    if (!FileUtility::SafeDeleteFile(Path.string()) ||
        !FileUtility::SafeRenameFile(TempPath().string(), Path.string())) {
        error = "cannot move the file into the cache";
        return false;
    }
    fs::remove(ValidatorPath(), ec);
    Data = std::move(*bytes);
    return true;
}

bool DownloadHandlerFileRange::AdoptFinishedTemp(const fs::path& path,
                                                 const ContentManifest::Entry& expected) {
    const fs::path temp = TempPathOf(path);
    std::error_code ec;
    // The size is compared first because it is cheap; only a file of the right length is read and
    // hashed. A missing file sets ec, and a shorter one is left untouched for resuming.
    if (fs::file_size(temp, ec) != expected.size || ec) return false;
    const std::optional<Bytes> bytes = Files::ReadBytes(temp);
    if (!bytes || ContentManifest::Mismatch(expected, *bytes)) return false;
    if (!FileUtility::SafeDeleteFile(path.string()) ||
        !FileUtility::SafeRenameFile(temp.string(), path.string()))
        return false;
    fs::remove(ValidatorPathOf(path), ec);
    Log::Info("[Download] " + temp.string() + " was already whole; moved into the cache");
    return true;
}

// May be called repeatedly, since fd_ becomes -1 after the close. Closing also releases the lock
// taken in OpenTemp.
void DownloadHandlerFileRange::Clean() {
    Log::Info("[Download] Clean()");
    DownloadSpeed = 0.0f;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

float DownloadHandlerFileRange::Speed() const {
    // 1234 bytes per second are 1.205 kilobytes; times 100 and truncated that is 120, so the
    // result is 1.2.
    return std::trunc(DownloadSpeed / 1024.0f * 100.0f) / 100.0f;
}

void DownloadHandlerFileRange::CleanTemp() {
    Clean();
    std::error_code ec;
    fs::remove(TempPath(), ec);
    fs::remove(ValidatorPath(), ec);
}

void DownloadHandlerFileRange::Dispose() {
    Log::Info("[Download] Dispose()");
    Clean();
}

void DownloadHandlerFileRange::ManualDispose() {
    Log::Info("[Download] ManualDispose()");
    Clean();
}

const Bytes& DownloadHandlerFileRange::GetData() const {
    Log::Info("[Download] GetData()");
    return Data;
}

float DownloadHandlerFileRange::GetProgress() const {
    // The total is 0 until a length arrives, and the test avoids dividing by it. Resumed bytes
    // count: 600 on disk plus 150 new of 1000 give 0.75.
    return TotalFileSize == 0 ? 0.0f : float(CurFileSize) / float(TotalFileSize);
}

}  // namespace cadence
