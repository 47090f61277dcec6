#pragma once
// The failure kinds the framework raises. Messages are the system's own texts and
// are matched exactly by callers and tests, so they are passed through unchanged.
#include <stdexcept>
#include <string>

namespace qor {

// A general error ("Entity has been destroyed.").
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// An argument that is wrong for the operation ("Cannot find comp '{0}' on entity '{1}'").
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message) : Error(message) {}
};

// A required argument that is missing (none / null).
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& message) : ArgumentError(message) {}
};

// An index or value outside its allowed range.
class OutOfRangeError : public ArgumentError {
public:
    explicit OutOfRangeError(const std::string& message) : ArgumentError(message) {}
};

// An operation that is not valid in the object's current state.
class InvalidOperationError : public Error {
public:
    explicit InvalidOperationError(const std::string& message) : Error(message) {}
};

// An operation on an object that has been disposed.
class DisposedError : public InvalidOperationError {
public:
    explicit DisposedError(const std::string& message) : InvalidOperationError(message) {}
};

// An operation the object does not support.
class NotSupportedError : public Error {
public:
    explicit NotSupportedError(const std::string& message) : Error(message) {}
};

// A lookup by key that found nothing.
class KeyNotFoundError : public Error {
public:
    explicit KeyNotFoundError(const std::string& message) : Error(message) {}
};

// Text or bytes that do not have the expected form.
class FormatError : public Error {
public:
    explicit FormatError(const std::string& message) : Error(message) {}
};

// A read past the end of a stream or buffer.
class EndOfStreamError : public Error {
public:
    explicit EndOfStreamError(const std::string& message) : Error(message) {}
};

// A file or folder operation that failed.
class IoError : public Error {
public:
    explicit IoError(const std::string& message) : Error(message) {}
};

}  // namespace qor
