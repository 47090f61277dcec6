/*
 * Writes an input frame as a counted list of action records, a counted list of UI event records
 * and the gesture frame, and reads it back in that same order.
 */
#include "runtime/input/qor_input_frame.h"

#include "foundation/stream/bounded_count.h"

namespace qor {

void QorInputFrame::Write(BinaryWriter& w) const {
    w.WriteInt32(static_cast<std::int32_t>(inputActionInfos.size()));
    for (const QorInputActionInfo& info : inputActionInfos) info.Write(w);
    w.WriteInt32(static_cast<std::int32_t>(uiEventInfos.size()));
    for (const QorInputUIEventInfo& info : uiEventInfos) info.Write(w);
    gesture.Write(w);
}

void QorInputFrame::Read(BinaryReader& r) {
    const std::int32_t n = detail::ReadBoundedCount(r, QorInputActionInfo::MinBytes(), "input action records");
    // Records are added behind those already present, so a reused frame needs Reset before Read.
    for (std::int32_t i = 0; i < n; ++i) inputActionInfos.emplace_back().Read(r);
    const std::int32_t m = detail::ReadBoundedCount(r, QorInputUIEventInfo::MinBytes(), "UI event records");
    for (std::int32_t i = 0; i < m; ++i) uiEventInfos.emplace_back().Read(r);
    gesture.Read(r);
}

void QorInputFrame::Reset() {
    // Clearing a vector keeps its capacity, so a reused frame seldom allocates.
    inputActionInfos.clear();
    uiEventInfos.clear();
    gesture.Reset();
}

}  // namespace qor
