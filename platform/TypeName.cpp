/*
 * Turns a type_info into a short readable name by demangling it and cutting the namespaces off the
 * front; if demangling fails, the raw name is used.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace cadence {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces, but not the "::" inside template arguments.
    const auto angle = name.find('<');
    // With a::B<c::D> the search runs backwards from the '<' and gives B<c::D>; without a '<' it
    // covers the whole name.
    const auto colons = name.rfind("::", angle);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace cadence
