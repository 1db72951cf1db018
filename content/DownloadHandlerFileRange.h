#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/ContentManifest.h"
#include "platform/Http.h"

namespace cadence {

// Receives a download straight into Path + ".temp", resuming from the bytes already there
// with an open-ended range request, and moves the finished file to Path.
//
// A partial file is only ever continued with the bytes of the same file: the validator the
// server gave (ETag, else Last-Modified) is kept beside it in Path + ".temp.validator" and
// sent as If-Range, and a server that answers with the whole file (200) starts it again from
// byte 0. A finished file is moved into place only when its size is the announced one and,
// when `expected` is given, its size and SHA-256 match; otherwise it is deleted, so the cache
// never holds a short or damaged file.
class DownloadHandlerFileRange : public HttpReceiver {
public:
    DownloadHandlerFileRange(std::filesystem::path path, HttpRequest& request,
                             std::optional<ContentManifest::Entry> expected = std::nullopt);
    ~DownloadHandlerFileRange() override;

    std::filesystem::path Path;
    Bytes Data;  // the finished file, once complete
    std::uint64_t LocalFileSize = 0;
    std::uint64_t TotalFileSize = 0;
    std::uint64_t CurFileSize = 0;
    float LastTime = 0.0f;
    float LastDataSize = 0.0f;
    float DownloadSpeed = 0.0f;
    std::function<void()> StartDownloadEvent;
    std::function<void(std::uint64_t)> DownloadedSizeUpdateEvent;

    // Kilobytes per second, cut to two decimals.
    float Speed() const;
    std::uint64_t FileSize() const { return TotalFileSize; }
    float DownloadProgress() const { return GetProgress(); }
    // Closes the file and deletes the partial download.
    void CleanTemp();
    void Dispose();
    void ManualDispose();
    const Bytes& GetData() const;
    std::optional<std::string> GetText() const { return std::nullopt; }

    void ReceiveContentLength(std::uint64_t length) override;
    bool ReceiveData(std::span<const std::uint8_t> chunk) override;
    bool CompleteContent(std::string& error) override;
    float GetProgress() const override;

    std::filesystem::path TempPath() const { return TempPathOf(Path); }
    std::filesystem::path ValidatorPath() const { return ValidatorPathOf(Path); }
    static std::filesystem::path TempPathOf(const std::filesystem::path& path) {
        return path.string() + ".temp";
    }
    static std::filesystem::path ValidatorPathOf(const std::filesystem::path& path) {
        return path.string() + ".temp.validator";
    }

    // Moves a partial file that is already whole and matches `expected` to `path`. A run
    // stopped between the last byte and the move leaves one; resuming it from its end would
    // be answered 416 and throw it away.
    static bool AdoptFinishedTemp(const std::filesystem::path& path,
                                  const ContentManifest::Entry& expected);

private:
    void Clean();
    // Opens and locks the temporary file for appending.
    bool OpenTemp();
    void StartOver(std::string_view reason);
    void KeepValidator();
    bool Save(std::string& error);
    bool Reject(std::string& error, std::string reason);

    HttpRequest& request_;
    std::optional<ContentManifest::Entry> expected_;
    int fd_ = -1;
    bool announced_ = false;  // the response gave a length
};

}  // namespace cadence
