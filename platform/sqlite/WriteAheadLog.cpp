/*
 * Counts, from the bytes of a write-ahead log, the commits SQLite would replay and those cut off
 * by damage. One running checksum starts over the header and carries on through the frames in file
 * order, so a frame can be checked only after all frames before it. The first frame that fails
 * ends the applied part for good, and later frames are judged by their salts alone.
 */
#include "platform/sqlite/WriteAheadLog.h"

#include <cstdint>

namespace cadence {
namespace {

// Layout of the log (SQLite's file format, section "The WAL File Format").
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagicLittleEndian = 0x377f0682;
constexpr std::uint32_t kMagicBigEndian = 0x377f0683;

std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

std::uint32_t LittleEndian(const unsigned char* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[0]};
}

// The running checksum of the log: pairs of 32-bit words in the byte order the magic names.
struct Checksum {
    bool bigEndian;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;

    // Takes whole 8-byte pairs and would skip a shorter tail; the header's 24 bytes, a frame's
    // first 8 and any valid page size all divide evenly.
    void Add(const unsigned char* data, std::size_t size) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            const std::uint32_t x0 = bigEndian ? BigEndian(data + i) : LittleEndian(data + i);
            const std::uint32_t x1 =
                bigEndian ? BigEndian(data + i + 4) : LittleEndian(data + i + 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    }
    // The stored sums are big-endian whichever byte order the magic picks for the data.
    bool Matches(const unsigned char* stored) const {
        return BigEndian(stored) == s0 && BigEndian(stored + 4) == s1;
    }
};

}  // namespace

WriteAheadLog WriteAheadLog::Inspect(std::string_view bytes) {
    WriteAheadLog log;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < kHeaderSize) {
        // An empty log is normal and simply has nothing to apply; 1 to 31 bytes count as a damaged
        // header.
        log.headerDamaged = !bytes.empty();
        return log;
    }
    const std::uint32_t magic = BigEndian(data);
    const std::uint32_t pageSize = BigEndian(data + 8);
    Checksum sum{magic == kMagicBigEndian};
    sum.Add(data, 24);
    const bool pageSizeValid =
        pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    if ((magic != kMagicLittleEndian && magic != kMagicBigEndian) || !pageSizeValid ||
        !sum.Matches(data + 24)) {
        log.headerDamaged = true;
        return log;
    }
    const std::uint32_t salt1 = BigEndian(data + 16);
    const std::uint32_t salt2 = BigEndian(data + 20);
    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    bool intact = true;  // every frame so far passed, so SQLite still reads on
    // A partial frame at the end is ignored.
    for (std::size_t at = kHeaderSize; at + frameSize <= bytes.size(); at += frameSize) {
        const unsigned char* frame = data + at;
        const bool ours = BigEndian(frame + 8) == salt1 && BigEndian(frame + 12) == salt2;
        const bool commit = BigEndian(frame + 4) != 0;
        if (intact) {
            sum.Add(frame, 8);
            sum.Add(frame + kFrameHeaderSize, pageSize);
            intact = ours && sum.Matches(frame + 16);
            if (intact && commit) ++log.appliedCommits;
        }
        // With one-frame commits A, B and C and a damaged page in B, A is applied while B and C
        // are lost.
        if (!intact && ours && commit) ++log.lostCommits;
    }
    return log;
}

}  // namespace cadence
