#pragma once

#include <string>
#include <utility>

#include "content/Encryption.h"
#include "data/Const.h"
#include "data/GameUtility.h"

namespace cadence::test {

// A table asset as the pipeline packs it: encrypted, under its hashed name, ready to be
// handed to a TestEngine.
inline std::pair<std::string, std::string> SealedTable(const std::string& name,
                                                       const std::string& text) {
    const Bytes sealed = Encryption::Encrypt(Crypto::View(text), Const::EncryptionKey());
    return {"Tables/" + GameUtility::GetBase64Name(name),
            std::string(sealed.begin(), sealed.end())};
}

}  // namespace cadence::test
