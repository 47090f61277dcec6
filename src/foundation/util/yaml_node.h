#pragma once
// The YAML tree as GetScalarChild needs it: mappings with scalar keys, scalars.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qor {

struct QorYamlNode {
    enum class Kind : std::uint8_t { Scalar, Mapping, Sequence };
    Kind kind = Kind::Scalar;
    std::string value;                                                           // a scalar's text
    std::vector<std::pair<std::string, std::shared_ptr<QorYamlNode>>> children;  // a mapping's entries
};

namespace QorExtensions {

// The scalar child stored under `name` in a mapping, or null.
const QorYamlNode* GetScalarChild(const QorYamlNode& root, std::string_view name);

}  // namespace QorExtensions

}  // namespace qor
