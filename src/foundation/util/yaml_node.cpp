/*
 * Finds a mapping's scalar child by a linear scan over its keys.
 */
#include "foundation/util/yaml_node.h"

namespace qor {

const QorYamlNode* QorExtensions::GetScalarChild(const QorYamlNode& root, std::string_view name) {
    if (root.kind != QorYamlNode::Kind::Mapping) return nullptr;
    for (const auto& [key, child] : root.children) {
        if (key == name) {
            // The first match decides, even when a later duplicate key holds a scalar.
            return child != nullptr && child->kind == QorYamlNode::Kind::Scalar ? child.get() : nullptr;
        }
    }
    return nullptr;
}

}  // namespace qor
