#include "foundation/extensions.h"

#include "foundation/errors.h"
#include "foundation/utilities_text.h"

namespace qor {

bool QorParentTypes::Enumerator::MoveNext() {
    if (type_ == nullptr) return false;
    if (!onBases_) {
        if (includeInterface_ && interfaceIndex_ < type_->interfaces.size()) {
            current_ = type_->interfaces[interfaceIndex_++];
            return true;
        }
        onBases_ = true;
        current_ = type_;
    }
    current_ = current_ == nullptr ? nullptr : current_->base;
    return current_ != nullptr;
}

void QorParentTypes::Enumerator::Reset() { throw NotSupportedError("Specified method is not supported."); }

std::string QorExtensions::ToFirstCharacterLowercase(std::string_view value) {
    if (value.empty()) return std::string();
    std::size_t len = 0;
    const char32_t first = QorText::DecodeOne(value, len);
    std::string out = QorText::Encode(QorText::ToLower(first));
    out.append(value.substr(len));
    return out;
}

const QorYamlNode* QorExtensions::GetScalarChild(const QorYamlNode& root, std::string_view name) {
    if (root.kind != QorYamlNode::Kind::Mapping) return nullptr;
    for (const auto& [key, child] : root.children) {
        if (key == name) {
            return child != nullptr && child->kind == QorYamlNode::Kind::Scalar ? child.get() : nullptr;
        }
    }
    return nullptr;
}

}  // namespace qor
