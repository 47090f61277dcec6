#pragma once
// The game's frame record: the framework's record, with the step's service results
// (logins, payments, gift codes, the channel id, the free disk space) as its game
// part, so that a replay raises what the live run's services answered.
#include <memory>

#include "runtime/loop/qor_frame_info.h"
#include "runtime/script/qor_service_results.h"

namespace qor {

class VexaFrameInfo final : public QorFrameInfo, public IQorRecordedServiceResults {
public:
    QorServiceResultList results;

    QorServiceResultList& serviceResults() override { return results; }
    const QorServiceResultList& serviceResults() const override { return results; }

    bool HasGamePart() const override { return !results.entries.empty(); }
    void WriteGamePart(BinaryWriter& writer) const override { results.Write(writer); }
    void ReadGamePart(BinaryReader& reader) override { results.Read(reader); }
    void Read(BinaryReader& reader) override;
    void Reset() override;
};

class VexaFrameInfoFactory final : public QorFrameInfoFactory {
public:
    QorFrameInfoPtr CreateFrameInfo() override;
};

// Copies the waiting service results into a live step's record.
class VexaFrameInfoCollector final : public QorFrameInfoCollectorOf<VexaFrameInfo> {
protected:
    void Collect(VexaFrameInfo& frame) override;
};

}  // namespace qor
