#pragma once
#include <string>
#include <typeinfo>

namespace framework {

// The readable, namespace-qualified name of a type ("framework::TickManager"), for log lines.
std::string TypeName(const std::type_info& type);

template <class T> const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

} // namespace framework
