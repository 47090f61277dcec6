#pragma once
// The field names of an archetype class as its field table lists them and as
// its declaration does, for tests that hold the two to one order.
#include <string>
#include <vector>

#include "ecs/archetype.h"
#include "foundation/defs/def_describe.h"

namespace qor {

template <class T>
std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (const auto& f : T().fields()) names.emplace_back(f.name);
    return names;
}
template <class T>
std::vector<std::string> DescribedNames() {
    std::vector<std::string> names;
    QorForEachFieldDesc<T>([&](const auto& f) { names.emplace_back(f.name); });
    return names;
}

}  // namespace qor
