/*
 * Queues pinch records made from begin, scale and end calls alone; they carry no pointer ids or
 * positions.
 */
#include "runtime/input/qor_gesture_simulate_pinch.h"

namespace qor {

void QorSimulatePinchState::AddPinchBegin() {
    QorPinchInfo info;
    info.state = QorPinchInfo::State::Begin;
    cachedPinchInfos_.push_back(info);
    // The first scale of a pinch is compared with 1.
    scale = 1.0f;
}

void QorSimulatePinchState::AddPinchEnd() {
    QorPinchInfo info;
    info.state = QorPinchInfo::State::End;
    cachedPinchInfos_.push_back(info);
}

void QorSimulatePinchState::AddPinchScale(float s) {
    QorPinchInfo info;
    info.state = QorPinchInfo::State::Pinching;
    info.scale = fix(s);
    info.previousScale = fix(scale);
    // After a begin, 1.5 is Away (from 1), and a following 1.2 is Near (from 1.5).
    info.movementState = info.scale < info.previousScale   ? QorPinchInfo::MovementState::Near
                         : info.scale > info.previousScale ? QorPinchInfo::MovementState::Away
                                                           : QorPinchInfo::MovementState::None;
    cachedPinchInfos_.push_back(info);
    // Kept as the previous scale of the next record, so it must change only after this one is
    // filled.
    scale = s;
}

void QorSimulatePinchState::Collect(std::vector<QorPinchInfo>& list) {
    list.insert(list.end(), cachedPinchInfos_.begin(), cachedPinchInfos_.end());
    cachedPinchInfos_.clear();
}

}  // namespace qor
