/*
 * Collects the byte offsets where a line of UTF-8 text may end, using one ICU line iterator that
 * is opened at construction and pointed at each text in turn. If ICU fails at any step, the text's
 * length is still listed, so a caller sees one unbroken line.
 */
#include "platform/text/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include "platform/Log.h"

namespace cadence {

LineBreaker::LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status)) {
        Log::Error(std::string("ICU has no line breaker: ") + u_errorName(status));
        iterator_ = nullptr;
    }
}

LineBreaker::~LineBreaker() {
    if (iterator_ != nullptr) ubrk_close(iterator_);
}

void LineBreaker::BreakPoints(std::string_view utf8, std::vector<std::size_t>& points) {
    points.clear();
    if (utf8.empty()) return;
    UErrorCode status = U_ZERO_ERROR;
    // Over UTF-8 text the iterator's offsets are byte offsets. The UText lives on the stack,
    // so a layout does not allocate one.
    UText stackText = UTEXT_INITIALIZER;
    UText* text =
        utext_openUTF8(&stackText, utf8.data(), static_cast<std::int64_t>(utf8.size()), &status);
    if (iterator_ != nullptr && U_SUCCESS(status)) ubrk_setUText(iterator_, text, &status);
    if (iterator_ != nullptr && U_SUCCESS(status)) {
        // Starting after 0 leaves out the start of the text, which ICU counts as a boundary
        // although no line ends there.
        for (std::int32_t at = ubrk_following(iterator_, 0); at != UBRK_DONE;
             at = ubrk_next(iterator_))
            points.push_back(static_cast<std::size_t>(at));
    }
    utext_close(text);
    if (points.empty() || points.back() != utf8.size()) points.push_back(utf8.size());
}

}  // namespace cadence
