#include "runtime/input/qor_input_settings.h"

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

namespace {

using json = nlohmann::json;

bool ReadText(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool ReadField(const json& v, QorGestureBackendType& out) {
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n != 0 && n != 1) return false;
        out = static_cast<QorGestureBackendType>(n);
        return true;
    }
    std::string name;
    if (!ReadText(v, name)) return false;
    if (name == "Touch")
        out = QorGestureBackendType::Touch;
    else if (name == "InputSystem")
        out = QorGestureBackendType::InputSystem;
    else
        return false;
    return true;
}

// Authored as a decimal number, stored as its single-precision conversion.
bool ReadField(const json& v, fix& out) {
    if (!v.is_number()) return false;
    out = fix::FromFloat(v.get<float>());
    return true;
}

bool ReadField(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadField(const json& v, std::string& out) { return ReadText(v, out); }

bool ReadField(const json& v, std::optional<std::string>& out) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    std::string text;
    if (!ReadText(v, text)) return false;
    out = std::move(text);
    return true;
}

bool ReadField(const json& v, std::vector<std::string>& out) {
    if (!v.is_array()) return false;
    std::vector<std::string> list;
    for (const json& e : v) {
        if (!e.is_string()) return false;
        list.push_back(e.get<std::string>());
    }
    out = std::move(list);
    return true;
}

template <class T>
void Take(const json& gesture, const char* field, T& member) {
    auto it = gesture.find(field);
    if (it == gesture.end()) return;
    if (!ReadField(*it, member)) {
        QorLogger::Error({"QOR", "InputSystem"},
                         "QorInputSettings: 'gesture.{0}' has the wrong kind; the default stays.", std::string(field));
    }
}

}  // namespace

void QorInputSettings::Read(std::span<const std::uint8_t> bytes) {
    const json data = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object())
        throw engine::StoredFormatError("Record '" + name() + "' is not valid data.");
    auto it = data.find("gesture");
    if (it == data.end()) return;
    if (!it->is_object()) {
        QorLogger::Error({"QOR", "InputSystem"}, "QorInputSettings: 'gesture' is not an object; the defaults stay.");
        return;
    }
    const json& g = *it;
    QorGestureSettings& s = gesture;
    Take(g, "backendType", s.backendType);
    Take(g, "maxTapDuration", s.maxTapDuration);
    Take(g, "maxTapDrift", s.maxTapDrift);
    Take(g, "maxSwipeDuration", s.maxSwipeDuration);
    Take(g, "minSwipeDistance", s.minSwipeDistance);
    Take(g, "swipeDirectionSamenessThreshold", s.swipeDirectionSamenessThreshold);
    Take(g, "jitterThreshold", s.jitterThreshold);
    Take(g, "pointerMapName", s.pointerMapName);
    Take(g, "pointActionNames", s.pointActionNames);
    Take(g, "simulatePinch", s.simulatePinch);
    Take(g, "simulateMapName", s.simulateMapName);
    Take(g, "simulatePinchScaleActionName", s.simulatePinchScaleActionName);
    Take(g, "simulatePinchBeginEndActionName", s.simulatePinchBeginEndActionName);
}

}  // namespace qor
