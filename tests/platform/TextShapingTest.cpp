#include "platform/TextShaping.h"

#include <gtest/gtest.h>

#include <string>

namespace cadence {
namespace {

// Expected texts are written as code points: presentation forms in the order drawn from
// left to right.
TEST(TextShapingTest, JoinsArabicLettersAndLaysLinesOutRightToLeft) {
    struct Case {
        const char* what;
        std::string logical;
        std::string visual;
    };
    const Case cases[] = {
        // seen initial, lam-alef final ligature, meem isolated; drawn last letter first.
        {"word", "سلام", "\uFEE1\uFEFC\uFEB3"},
        {"placeholder", "العب {0} مرة", "\uFE93\uFEAE\uFEE3 {0} \uFE90\uFECC\uFEDF\uFE8D"},
        {"Arabic-Indic placeholder", "{٠} نجوم", "\uFEE1\uFEEE\uFEA0\uFEE7 {\u0660}"},
        {"digits and Latin keep their order", "لديك 25 VIP abc",
         "VIP abc 25 \uFEDA\uFEF3\uFEAA\uFEDF"},
        {"each line on its own", "سلام\nلديك 25",
         "\uFEE1\uFEFC\uFEB3\n25 \uFEDA\uFEF3\uFEAA\uFEDF"},
        {"Latin only", "Hello world", "Hello world"},
        {"empty lines", "\n", "\n"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextShaping::ShapeForDisplay(c.logical), c.visual) << c.what;
}

}  // namespace
}  // namespace cadence
