#pragma once
// QorDiskUtl: reports the free storage to the scripts as a framework event.
namespace qor {

class QorDiskUtl {
public:
    // Raises QorDiskUtlEvent {operation 1, size}, as a recorded service result:
    // the bytes free on the storage of the data folder, as the free-disk-space
    // query reports them (-1 when it cannot tell). One event per call.
    static void CheckAvailableSpace();
};

}  // namespace qor
