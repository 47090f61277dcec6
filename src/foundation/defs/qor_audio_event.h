#pragma once
// The sound references that definitions carry: an event, a bank, a parameter and
// a state of the sound project, each by name, the middleware's 32-bit id and the
// reference asset (its GUID; empty when the reference holds none). Two references
// are equal when they hold the same asset, so two empty ones are equal. The
// checker asks a reference whether it is null and does not walk its parts.
#include <cstdint>
#include <string>

#include "foundation/defs/def_describe.h"

namespace qor {

// The object kinds the sound middleware reports for each reference.
enum class QorAudioObjectKind : std::int32_t { Event = 3, Bank = 7, State = 8, StateGroup = 9, GameParameter = 13 };

class QorAudioEvent {
public:
    static constexpr QorAudioObjectKind objectKind = QorAudioObjectKind::Event;
    std::string eventName;
    std::uint32_t eventId = 0;
    std::string assetGUID;

    bool isNull() const { return assetGUID.empty(); }
    // The name is kept.
    void Reset() {
        assetGUID.clear();
        eventId = 0;
    }
    friend bool operator==(const QorAudioEvent& a, const QorAudioEvent& b) { return a.assetGUID == b.assetGUID; }
};

class QorAudioBank {
public:
    static constexpr QorAudioObjectKind objectKind = QorAudioObjectKind::Bank;
    std::string bankName;
    std::uint32_t bankId = 0;
    std::string assetGUID;

    bool isNull() const { return assetGUID.empty(); }

    void Reset() {
        assetGUID.clear();
        bankId = 0;
    }
    friend bool operator==(const QorAudioBank& a, const QorAudioBank& b) { return a.assetGUID == b.assetGUID; }
};

// A game parameter of the sound project (a value the sound design reads).
class QorAudioParameter {
public:
    static constexpr QorAudioObjectKind objectKind = QorAudioObjectKind::GameParameter;
    std::string parameterName;
    std::uint32_t parameterId = 0;
    std::string assetReference;

    bool isNull() const { return assetReference.empty(); }
    void Reset() {
        assetReference.clear();
        parameterId = 0;
    }
    friend bool operator==(const QorAudioParameter& a, const QorAudioParameter& b) {
        return a.assetReference == b.assetReference;
    }
};

class QorAudioState {
public:
    static constexpr QorAudioObjectKind objectKind = QorAudioObjectKind::State;
    static constexpr QorAudioObjectKind groupKind = QorAudioObjectKind::StateGroup;
    std::string stateName;
    std::uint32_t stateId = 0;
    std::uint32_t stateGroupId = 0;
    std::string assetGUID;

    // The group id is kept.
    void Reset() {
        assetGUID.clear();
        stateId = 0;
    }
    friend bool operator==(const QorAudioState& a, const QorAudioState& b) { return a.assetGUID == b.assetGUID; }
};

}  // namespace qor

QOR_DEF_MARKED(qor::QorAudioEvent, "QorAudioEvent", void, qor::QorTypeMarks().NotInline(),
               QOR_FIELD(eventName, qor::mark::audio), QOR_FIELD(eventId, qor::mark::audio),
               QOR_FIELD(assetGUID, qor::mark::audio));
QOR_DEF_MARKED(qor::QorAudioBank, "QorAudioBank", void, qor::QorTypeMarks().NotInline(),
               QOR_FIELD(bankName, qor::mark::audio), QOR_FIELD(bankId, qor::mark::audio),
               QOR_FIELD(assetGUID, qor::mark::audio));
QOR_DEF_MARKED(qor::QorAudioParameter, "QorAudioParameter", void, qor::QorTypeMarks().NotInline(),
               QOR_FIELD(parameterName, qor::mark::audio), QOR_FIELD(parameterId, qor::mark::audio),
               QOR_FIELD(assetReference, qor::mark::audio));
QOR_DEF_MARKED(qor::QorAudioState, "QorAudioState", void, qor::QorTypeMarks().NotInline(),
               QOR_FIELD(stateName, qor::mark::audio), QOR_FIELD(stateId, qor::mark::audio),
               QOR_FIELD(stateGroupId, qor::mark::audio), QOR_FIELD(assetGUID, qor::mark::audio));
