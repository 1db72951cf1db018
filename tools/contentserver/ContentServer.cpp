/*
 * Serves the regular files under one root over HTTP on the loopback address and can spoil its
 * answers on purpose. The constructor installs the handlers; Bind must then succeed before Run,
 * which accepts connections on the socket Bind opened. Each request is logged first, then the GET
 * handler looks up the file, settles on 404, 416, a partial or a whole answer, and leaves the body
 * to a provider that reads it in chunks and applies the stall, cut and rate faults. The root and
 * faults are only read once the handlers run, while each response has its own stream.
 */
#include "tools/contentserver/ContentServer.h"

#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

namespace cadence::tools {
namespace {

namespace fs = std::filesystem;

struct FileInfo {
    fs::path file;
    std::uint64_t size = 0;
    std::string etag;
    std::string lastModified;
};

// The leading slash is stripped because joining an absolute path would discard root. A missing
// file, a folder or a path with a ".." component gives none, which the GET handler answers with
// 404.
std::optional<FileInfo> Stat(const fs::path& root, const std::string& urlPath) {
    const fs::path relative = fs::path(urlPath).relative_path();
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    FileInfo info;
    info.file = root / relative;
    struct stat st {};
    if (::stat(info.file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    info.size = std::uint64_t(st.st_size);
    // Nanoseconds let the tag tell apart two rewrites of equal size within one second, where the
    // file system records them; Last-Modified can't.
    const long long mtimeNs = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    char tag[64];
    std::snprintf(tag, sizeof tag, "\"%llx-%llx\"", (unsigned long long)info.size,
                  (unsigned long long)mtimeNs);
    info.etag = tag;
    char date[64];
    std::tm gmt{};
    // The _r form fills a local struct, as requests may be handled on several threads at once.
    gmtime_r(&st.st_mtim.tv_sec, &gmt);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &gmt);
    info.lastModified = date;
    return info;
}

// "bytes=FIRST-" or "bytes=FIRST-LAST" as [first, end); none for anything else.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ParseRange(const std::string& header,
                                                                  std::uint64_t size,
                                                                  bool& unsatisfiable) {
    unsatisfiable = false;
    unsigned long long first = 0, last = 0;
    char tail = 0;
    // The extra %c catches trailing text: "bytes=0-9,20-29" converts three values here and two in
    // the next pattern, so it gives none and the whole file is sent.
    if (std::sscanf(header.c_str(), "bytes=%llu-%llu%c", &first, &last, &tail) == 2) {
        if (last < first) return std::nullopt;
        // The header's last byte is inclusive, so one is added, then the end is cut to the file:
        // "bytes=0-999" of 500 bytes gives [0, 500).
        last = std::min<unsigned long long>(last + 1, size);
    } else if (std::sscanf(header.c_str(), "bytes=%llu-%c", &first, &tail) == 1) {
        last = size;
    } else {
        return std::nullopt;
    }
    // The flag lets the caller tell a range past the end, which earns a 416, from one that is
    // simply ignored. In an empty file every start is past the end.
    if (first >= size) {
        unsatisfiable = true;
        return std::nullopt;
    }
    return std::pair<std::uint64_t, std::uint64_t>(first, last);
}

}  // namespace

ContentServer::ContentServer(fs::path root, Faults faults)
    : root_(std::move(root)), faults_(faults), server_(std::make_unique<httplib::Server>()) {
    Install();
}

ContentServer::~ContentServer() = default;

int ContentServer::Bind(int port) {
    if (port == 0) return server_->bind_to_any_port("127.0.0.1");
    return server_->bind_to_port("127.0.0.1", port) ? port : -1;
}

void ContentServer::Run() {
    server_->listen_after_bind();
}

void ContentServer::Install() {
    // One line per request as it arrives (a stalled answer would log only at its end).
    // Ranges are ours to answer: the library would otherwise cut the body a second time.
    server_->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        std::printf("%s %s range=%s if-range=%s\n", req.method.c_str(), req.path.c_str(),
                    req.get_header_value("Range").c_str(),
                    req.get_header_value("If-Range").c_str());
        std::fflush(stdout);
        // Only the parsed ranges go; the Range header itself stays for the GET handler to read.
        const_cast<httplib::Request&>(req).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::optional<FileInfo> info = Stat(root_, req.path);
        if (!info) {
            res.status = 404;
            res.set_content("not found\n", "text/plain");
            return;
        }
        res.set_header("Accept-Ranges", "bytes");
        res.set_header("ETag", info->etag);
        res.set_header("Last-Modified", info->lastModified);
        std::uint64_t first = 0, end = info->size;
        if (req.has_header("Range") && !faults_.ignoreRange) {
            // With an outdated validator the range is dropped and the whole file sent, so a client
            // can't join new bytes to an old part. Without If-Range the range always counts as
            // current.
            const std::string ifRange = req.get_header_value("If-Range");
            const bool current =
                ifRange.empty() || ifRange == info->etag || ifRange == info->lastModified;
            bool unsatisfiable = false;
            const auto range = ParseRange(req.get_header_value("Range"), info->size, unsatisfiable);
            if (faults_.answer416 || (current && unsatisfiable)) {
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(info->size));
                return;
            }
            if (current && range) {
                // Content-Range names the last byte inclusively: [100, 200) of 500 bytes becomes
                // "bytes 100-199/500".
                std::tie(first, end) = *range;
                res.status = 206;
                res.set_header("Content-Range", "bytes " + std::to_string(first) + "-" +
                                                    std::to_string(end - 1) + "/" +
                                                    std::to_string(info->size));
            }
        }
        // The provider runs after this handler returns and must be copyable, which a stream is
        // not, hence the shared pointer.
        auto in = std::make_shared<std::ifstream>(info->file, std::ios::binary);
        Faults faults = faults_;
        if (req.path.find(faults.stallPath) == std::string::npos) faults.stallSeconds = 0;
        res.set_content_provider(
            std::size_t(end - first), "application/octet-stream",
            [in, first, faults](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // Offsets count from the start of the body, fault marks from the start of the
                // file. With closeAfter 1000 a whole-file answer stops after byte 999, while one
                // resumed at 1000 has first equal to at and runs on.
                const std::uint64_t at = first + offset;
                // With a mark at 100000, a transfer from 0 sends 65536 and then 34464 bytes, so
                // the next call starts exactly on the mark.
                std::size_t chunk = std::min<std::size_t>(length, 64 * 1024);
                // Chunks end at the fault marks so that each fault hits its exact byte.
                for (const std::optional<std::uint64_t> mark :
                     {std::optional(faults.stallAt), faults.closeAfter})
                    if (mark && at < *mark) chunk = std::min<std::size_t>(chunk, *mark - at);
                // Needs a chunk that starts on the mark, so an answer that begins beyond it never
                // stalls.
                if (faults.stallSeconds > 0 && at == faults.stallAt) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(faults.stallSeconds));
                }
                // The cut: a response that started before the mark ends at it.
                if (faults.closeAfter && at == *faults.closeAfter && first < at) return false;
                std::string buffer(chunk, '\0');
                in->seekg(std::streamoff(at));
                in->read(buffer.data(), std::streamsize(chunk));
                // A file that shrank since the lookup can't fill the promised length, so the
                // transfer is broken off.
                if (in->gcount() != std::streamsize(chunk)) return false;
                if (!sink.write(buffer.data(), chunk)) return false;
                // 65536 bytes at 32768 per second wait 2 s; the time for reading and writing comes
                // on top, so the rate is an upper bound.
                if (faults.rateBytesPerSecond > 0)
                    std::this_thread::sleep_for(std::chrono::duration<double>(
                        double(chunk) / double(faults.rateBytesPerSecond)));
                return true;
            });
    });
}

}  // namespace cadence::tools
