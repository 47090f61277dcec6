// The console's frames and payloads: a stream of bytes cut into frames by the
// head decoder (a type outside 0-4, or a length outside the bound, ends the
// stream as it ends a connection), and each payload given to every payload
// decoder, which refuses it with std::invalid_argument only. What a decoder
// accepts writes back to bytes that read again to the same packet.
#include <stdexcept>

#include "devtools/console/qor_console_packets.h"
#include "devtools/console/qor_console_transport.h"
#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

// Small, so that mutated lengths reach it.
constexpr std::size_t kMaxPayload = 4096;

// Same compares decoded packets, not bytes, so a payload may be accepted in a form that Write
// would not produce, as long as its fields survive the trip from first to again.
template <class Packet, class Read, class Write, class Same>
void Check(std::span<const std::uint8_t> payload, Read read, Write write, Same same) {
    Packet first;
    try {
        read(first, payload);
    } catch (const std::invalid_argument&) {
        return;
    }
    // Counted once per decoder that accepts, so a single frame can add up to five and a stream of
    // frames more.
    ++AcceptedCount();
    Packet again;
    // Outside the try on purpose: a decoder that refuses its own written form lets
    // std::invalid_argument escape to the caller rather than passing as an ordinary refusal.
    read(again, write(first));
    if (!same(first, again)) Fail("a console payload changed through its written form");
}

// The head's type and id are not consulted, so each decoder also meets payloads meant for the
// others.
void CheckPayload(std::span<const std::uint8_t> payload) {
    Check<QorInputCompletePacket>(
        payload, [](auto& p, auto b) { p.FromBytes(b); }, [](const auto& p) { return p.ToBytes(); },
        [](const auto& a, const auto& b) { return a.commands == b.commands; });
    Check<QorReplayPacket>(
        payload, [](auto& p, auto b) { p.ReadFrom(b); }, [](const auto& p) { return p.WriteTo(); },
        [](const auto& a, const auto& b) { return a.name == b.name && a.data == b.data; });
    Check<QorRequestFilePacket>(
        payload, [](auto& p, auto b) { p.Read(b); }, [](const auto& p) { return p.Write(); },
        [](const auto& a, const auto& b) { return a.remotePath == b.remotePath && a.localPath == b.localPath; });
    Check<QorRespondFilePacket>(
        payload, [](auto& p, auto b) { p.Read(b); }, [](const auto& p) { return p.Write(); },
        [](const auto& a, const auto& b) {
            return a.remotePath == b.remotePath && a.localPath == b.localPath && a.data == b.data;
        });
    Check<QorRequestUpdateGamePacket>(
        payload, [](auto& p, auto b) { p.Read(b); }, [](const auto& p) { return p.Write(); },
        [](const auto& a, const auto& b) { return a.serverAddress == b.serverAddress; });
}

// Lays out one frame as the loop in LLVMFuzzerTestOneInput reads it: the head, then the payload
// with nothing between.
Bytes FrameOf(PacketType type, int first, const Bytes& payload) {
    const TcpPacket packet = TcpPacket::For(payload, type, first, 0);
    const auto head = packet.Head();
    Bytes bytes(head.begin(), head.end());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

}  // namespace

std::vector<Bytes> Seeds() {
    QorRequestFilePacket request;
    request.remotePath = "{StreamingAssets}/Config/a.txt";
    request.localPath = "out.txt";
    QorRespondFilePacket respond;
    respond.remotePath = "r";
    respond.localPath = "l";
    respond.data = {1, 2, 3};
    QorReplayPacket replay;
    replay.name = "Vexa_Run.dgr";
    replay.data = {9, 9};
    QorInputCompletePacket names;
    names.commands = {"ShowProfiler", "Test_C"};
    // Four frames back to back, so that mutants also damage the boundaries between frames. The
    // None frame gets a seed of its own below, because the reading loop stops after one and would
    // never reach frames behind it.
    Bytes stream = FrameOf(PacketType::Data, QorIdChecker::RequestFile, request.Write());
    for (const Bytes& more :
         {FrameOf(PacketType::Log, 0, {'R', 'E', 'S', 'T', 'A', 'R'}), FrameOf(PacketType::Empty, 0, {}),
          FrameOf(PacketType::Data, QorIdChecker::RespondFile, respond.Write())}) {
        stream.insert(stream.end(), more.begin(), more.end());
    }
    return {stream, FrameOf(PacketType::Data, QorIdChecker::ReplayPacket, replay.WriteTo()),
            FrameOf(PacketType::Data, QorIdChecker::InputComplete, names.ToBytes()),
            FrameOf(PacketType::None, 0, {1, 2, 3, 4})};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> rest(data, size);
    // Fewer bytes than a head end the stream quietly; the test also makes first and subspan below
    // valid.
    while (rest.size() >= qor::TcpPacket::HeadLength) {
        qor::TcpPacket packet;
        std::string why;
        if (!qor::DecodeHead(rest.first<qor::TcpPacket::HeadLength>(), qor::fuzz::kMaxPayload, packet, why)) break;
        // Checks the decoder's own bound again from outside, since the casts and spans below rely
        // on a length from 0 to kMaxPayload.
        if (packet.length < 0 || static_cast<std::size_t>(packet.length) > qor::fuzz::kMaxPayload) {
            qor::fuzz::Fail("a head outside the bound was accepted");
        }
        rest = rest.subspan(qor::TcpPacket::HeadLength);
        // For example, a length of 10 with 7 bytes left stops here, and no decoder sees the
        // partial payload. A length of 0 goes on, giving the decoders an empty span.
        if (static_cast<std::size_t>(packet.length) > rest.size()) break;  // the stream ended inside the payload
        qor::fuzz::CheckPayload(rest.first(static_cast<std::size_t>(packet.length)));
        rest = rest.subspan(static_cast<std::size_t>(packet.length));
        // Tested after the payload is checked and skipped, so a None frame's own payload still
        // reaches the decoders.
        if (packet.dataType == qor::PacketType::None) break;
    }
    return 0;
}
