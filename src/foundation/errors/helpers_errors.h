#pragma once
// Argument failures that also name the offending parameter (and sometimes its
// value), for the containers whose checks report them.
#include <string>

#include "foundation/errors/errors.h"

namespace qor {

class QorArgumentOutOfRangeError : public OutOfRangeError {
public:
    // A parameter name alone, or none.
    explicit QorArgumentOutOfRangeError(std::string param = {})
        : OutOfRangeError(StandardMessage(param)), paramName(std::move(param)) {}
    // A parameter, its value and a message of our own.
    QorArgumentOutOfRangeError(std::string param, long long value, const std::string& message)
        : OutOfRangeError(message), paramName(std::move(param)), actualValue(value), hasValue(true) {}

    const std::string paramName;
    const long long actualValue = 0;
    const bool hasValue = false;

private:
    static std::string StandardMessage(const std::string& param) {
        std::string m = "Specified argument was out of the range of valid values.";
        if (!param.empty()) m += " (Parameter '" + param + "')";
        return m;
    }
};

class QorArgumentError : public ArgumentError {
public:
    explicit QorArgumentError(const std::string& message, std::string param = {})
        : ArgumentError(message), paramName(std::move(param)) {}
    const std::string paramName;
};

class QorArgumentNullError : public ArgumentNullError {
public:
    explicit QorArgumentNullError(std::string param)
        : ArgumentNullError("Value cannot be null. (Parameter '" + param + "')"), paramName(std::move(param)) {}
    const std::string paramName;
};

}  // namespace qor
