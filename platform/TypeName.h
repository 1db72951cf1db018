#pragma once

#include <string>
#include <typeinfo>

namespace cadence {

// The unqualified C++ name of a type ("GameMgr" for cadence::GameMgr), for messages.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace cadence
