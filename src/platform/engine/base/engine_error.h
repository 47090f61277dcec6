#pragma once
// Failures of the headless engine. The engine sits below the foundation, so it
// has its own small set of error kinds.
#include <stdexcept>
#include <string>

namespace qor::engine {

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// Use of an engine object that has been destroyed (or never existed).
class MissingObjectError : public EngineError {
public:
    explicit MissingObjectError(const std::string& message) : EngineError(message) {}
};

// An argument the engine cannot take: a duplicate or missing control or device,
// an index out of range.
class EngineArgumentError : public EngineError {
public:
    explicit EngineArgumentError(const std::string& message) : EngineError(message) {}
};

// An operation the engine's current state does not allow.
class EngineStateError : public EngineError {
public:
    explicit EngineStateError(const std::string& message) : EngineError(message) {}
};

// Stored bytes (preferences, resource files) that do not have the expected form.
class StoredFormatError : public EngineError {
public:
    explicit StoredFormatError(const std::string& message) : EngineError(message) {}
};

}  // namespace qor::engine
