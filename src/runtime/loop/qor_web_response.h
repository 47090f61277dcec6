#pragma once
// The answer of a finished web request, as recorded in a frame record.
#include <cstdint>
#include <string>

#include "foundation/stream/binary_stream.h"

namespace qor {

struct QorWebResponse {
    std::string content;
    // The engine's outcome code of the request, stored as one byte.
    std::uint8_t result = 0;
    // The response's status code.
    std::int64_t code = 0;
    // Empty when there was no error.
    std::string error;

    friend bool operator==(const QorWebResponse&, const QorWebResponse&) = default;
};

struct QorWebResponseExtensions {
    // content, result (1 byte), code (int64), error.
    static void Write(BinaryWriter& writer, const QorWebResponse& response) {
        writer.WriteString(response.content);
        writer.WriteByte(response.result);
        writer.WriteInt64(response.code);
        writer.WriteString(response.error);
    }
    static QorWebResponse ReadWebResponse(BinaryReader& reader) {
        QorWebResponse response;
        response.content = reader.ReadString();
        response.result = reader.ReadByte();
        response.code = reader.ReadInt64();
        response.error = reader.ReadString();
        return response;
    }
};

}  // namespace qor
