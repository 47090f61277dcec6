/*
 * Stores a step's gesture lists as five runs, each an int32 count followed by its records, and
 * reads them back. Write and Read must name the lists in the same order, since nothing in the
 * bytes tells one list from another.
 */
#include "runtime/input/qor_gesture_frame.h"

#include "foundation/stream/bounded_count.h"

namespace qor {

namespace {

template <class T>
void WriteList(BinaryWriter& w, const std::vector<T>& list) {
    w.WriteInt32(static_cast<std::int32_t>(list.size()));
    for (const T& item : list) item.Write(w);
}

template <class T>
void ReadList(BinaryReader& r, std::vector<T>& list, const char* what) {
    // The count is checked against the smallest size of a record before it is used to reserve
    // memory.
    const std::int32_t n = detail::ReadBoundedCount(r, T::MinBytes(), what);
    list.reserve(list.size() + static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        T item;
        item.Read(r);
        list.push_back(item);
    }
}

}  // namespace

void QorGestureFrame::Write(BinaryWriter& w) const {
    WriteList(w, taps);
    WriteList(w, swipes);
    WriteList(w, pointerActions);
    WriteList(w, pinchActions);
    WriteList(w, panActions);
}

// Call Reset first when the frame is reused, or the records read join those of the step before.
void QorGestureFrame::Read(BinaryReader& r) {
    ReadList(r, taps, "tap records");
    ReadList(r, swipes, "swipe records");
    ReadList(r, pointerActions, "pointer records");
    ReadList(r, pinchActions, "pinch records");
    ReadList(r, panActions, "pan records");
}

// Clearing keeps each vector's capacity for the next step.
void QorGestureFrame::Reset() {
    taps.clear();
    swipes.clear();
    pointerActions.clear();
    pinchActions.clear();
    panActions.clear();
}

}  // namespace qor
