#include "presentation/game/systems/vexa_frame_info.h"

namespace qor {

// The part arrives after every record was read (the replay's own section).
void VexaFrameInfo::Read(BinaryReader& reader) {
    results.Clear();
    QorFrameInfo::Read(reader);
}

void VexaFrameInfo::Reset() {
    QorFrameInfo::Reset();
    results.Clear();
}

QorFrameInfoPtr VexaFrameInfoFactory::CreateFrameInfo() {
    auto frame = std::make_shared<VexaFrameInfo>();
    frame->Reset();
    return frame;
}

void VexaFrameInfoCollector::Collect(VexaFrameInfo& frame) { QorServiceResults::Collect(frame.results); }

}  // namespace qor
