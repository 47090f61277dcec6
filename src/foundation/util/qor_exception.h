#pragma once
// The framework's exception for contract violations that carry log tags
// ("QOR", ...). The message is formatted from the arguments when there are any,
// otherwise kept verbatim, braces included.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors/errors.h"
#include "foundation/util/format.h"

namespace qor {

class QorException : public Error {
public:
    template <typename... Args>
    QorException(std::vector<std::string> tagList, std::string_view message, const Args&... args)
        : Error(Format(message, args...)), tags(std::move(tagList)) {}

    const std::vector<std::string> tags;
};

}  // namespace qor
