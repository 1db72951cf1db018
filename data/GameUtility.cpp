/*
 * Names a text by the hexadecimal MD5 digest of its bytes.
 */
#include "data/GameUtility.h"

#include "platform/Crypto.h"

namespace cadence {

std::string GameUtility::GetBase64Name(std::string_view name) {
    return Crypto::Hex(Crypto::Md5(Crypto::View(name)));
}

}  // namespace cadence
