#pragma once
// The checked reading of stored JSON records' fields, shared by the settings and
// the build information readers. Internal to runtime/loop: it includes the JSON library.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
#include "foundation/math/fix.h"

namespace qor::loop_detail {

using json = nlohmann::json;

// Reads the values of one stored record with their kind and range checked. A value
// that fails is logged with the record's kind ("Settings", "Record"), its name and the
// field's path, and the caller keeps the default.
class FieldCheck {
public:
    FieldCheck(std::string_view kind, const std::string& asset) : kind_(kind), asset_(asset) {}

    // Logs the failure; always false, so readers can return it.
    bool Reject(const std::string& path, std::string_view expected) const {
        QorLogger::Warning({"QOR"}, "{0} '{1}': field '{2}' is not {3}; its default is kept.", kind_, asset_, path,
                           expected);
        return false;
    }
    void Unknown(const std::string& path) const {
        QorLogger::Warning({"QOR"}, "{0} '{1}': unknown field '{2}' is ignored.", kind_, asset_, path);
    }

    bool Read(const json& v, bool& out, const std::string& path) const {
        if (!v.is_boolean()) return Reject(path, "a boolean");
        out = v.get<bool>();
        return true;
    }
    bool Read(const json& v, std::string& out, const std::string& path) const {
        if (!v.is_string()) return Reject(path, "a string");
        out = v.get<std::string>();
        return true;
    }
    bool Read(const json& v, float& out, const std::string& path) const {
        if (!v.is_number() || !(std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())) {
            return Reject(path, "a single-precision number");
        }
        out = v.get<float>();
        return true;
    }
    bool Read(const json& v, int& out, const std::string& path) const {
        return ReadInteger(v, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), path,
                           "a 32-bit integer");
    }
    // Authored as a decimal number, stored as its single-precision conversion.
    // fix holds [-2^31, 2^31); the single-precision value may round up to 2^31 itself.
    bool Read(const json& v, fix& out, const std::string& path) const {
        const double d = v.is_number() ? v.get<double>() : 0.0;
        if (!v.is_number() || !(d >= -2147483648.0 && d < 2147483648.0) || !(static_cast<float>(d) < 2147483648.0f)) {
            return Reject(path, "a number of the fix range");
        }
        out = fix::FromFloat(static_cast<float>(d));
        return true;
    }
    bool Read(const json& v, std::vector<std::string>& out, const std::string& path) const {
        if (!v.is_array()) return Reject(path, "a list of strings");
        std::vector<std::string> list(v.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!Read(v[i], list[i], path + "[" + std::to_string(i) + "]")) return false;
        }
        out = std::move(list);
        return true;
    }

    // An integer from min to max.
    bool ReadInteger(const json& v, int& out, std::int64_t min, std::int64_t max, const std::string& path,
                     std::string_view expected) const {
        if (!v.is_number_integer()) return Reject(path, expected);
        if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                                   : v.get<std::int64_t>() < min || v.get<std::int64_t>() > max) {
            return Reject(path, expected);
        }
        out = static_cast<int>(v.get<std::int64_t>());
        return true;
    }

    // An enumeration: one of its members' numbers, or one of their names exactly.
    template <class E>
    bool ReadEnum(const json& v, E& out, std::span<const std::string_view> names, const std::string& path) const {
        std::string expected = "one of";
        for (std::size_t i = 0; i < names.size(); ++i) {
            expected += (i == 0 ? " " : ", ") + std::string(names[i]) + " (" + std::to_string(i) + ")";
        }
        int number = -1;
        if (v.is_string()) {
            const auto it = std::find(names.begin(), names.end(), v.get<std::string>());
            if (it == names.end()) return Reject(path, expected);
            number = static_cast<int>(it - names.begin());
        } else if (!ReadInteger(v, number, 0, static_cast<std::int64_t>(names.size()) - 1, path, expected)) {
            return false;
        }
        out = static_cast<E>(number);
        return true;
    }

private:
    std::string_view kind_;
    const std::string& asset_;
};

}  // namespace qor::loop_detail
