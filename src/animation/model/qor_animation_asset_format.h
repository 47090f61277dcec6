#pragma once
// The file forms of skeleton, persona and atlas assets: versioned JSON, described
// field by field in animation_asset_format.md. Readers check the whole file
// (types, then every index and length the pose code relies on) before anything
// is kept; writers are canonical, so reading a written file and writing it again
// gives the same bytes.
#include <cstdint>
#include <span>
#include <string>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

class QorSkeletonData;
class QorPersonaData;
class QorAtlasData;

// A refused file: the message names the field path ("bones[2].parentIndex: ...").
// The resources prefix the file name.
class QorAnimationAssetError : public FormatError {
public:
    using FormatError::FormatError;
};

inline constexpr std::int32_t QorAnimationAssetFormatVersion = 1;
// Render buffers index vertices with 16 bits; the index buffer is bounded alike so
// a file cannot ask for a huge allocation.
inline constexpr std::int32_t QorMaxSkeletonVertexCount = 65536;
inline constexpr std::int32_t QorMaxSkeletonTriangleCount = 3 * 65536;

// Materials, atlases, effect templates and sound events are found by name in the
// current engine resources; a name that is not there refuses the file.
void QorReadSkeletonData(std::span<const std::uint8_t> bytes, QorSkeletonData& into);
void QorReadPersonaData(std::span<const std::uint8_t> bytes, QorPersonaData& into);
void QorReadAtlasData(std::span<const std::uint8_t> bytes, QorAtlasData& into);

// Throws InvalidOperationError for what the form cannot hold (a float that is not
// finite, an object without a name, a region of another atlas).
std::string QorWriteSkeletonData(const QorSkeletonData& data);
std::string QorWritePersonaData(const QorPersonaData& data);
std::string QorWriteAtlasData(const QorAtlasData& data);

}  // namespace qor
