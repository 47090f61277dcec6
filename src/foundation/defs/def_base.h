#pragma once
// The roots of every definition: QorDef and the three kinds below QorConf
// (chunks, records, archetypes). Definitions never throw to report a broken
// rule; Check() reports through the checker's operations.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/util/utilities_ranges.h"
#include "platform/engine/assets/resources.h"

namespace qor {

// A value that validates its own fields.
class IQorCheckable {
public:
    virtual ~IQorCheckable() = default;
    virtual void Check() {}
};

// A nullable string of definition data: absent is not the empty string.
using QorString = std::optional<std::string>;

enum class QorConfType : std::int32_t { Chunk = 0, Record = 1, Archetype = 2 };

class QorDef : public IQorCheckable {};

class QorConf : public QorDef {};

class QorChunk : public QorConf {
public:
    QorString id = std::string();
};

class QorRecord : public QorConf {
public:
    static constexpr std::int32_t TypeHeaderRow = 1;
    static constexpr std::int32_t NameHeaderRow = 2;
    static constexpr std::int32_t HeaderRowCount = 2;
    std::int32_t lineId = 0;
};

class QorSingletonRecord : public QorRecord {
public:
    std::int32_t id = 0;
};

class QorInstancedRecord : public QorRecord {};

// A definition file: an engine data asset (its name is the asset's name) with
// the asset GUID the references to it hold.
class QorDefFile : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    std::string guid;
    std::vector<std::string> yamlLines;
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

// A definition file whose content the native library loads as data.
class QorConfFile : public QorDefFile {
public:
    using QorDefFile::QorDefFile;
    virtual QorConfType confType() const = 0;
};

// The tag of a level named `typeName`: its simple name without the first "Chunk".
std::string QorTagFromTypeName(std::string_view typeName);

}  // namespace qor

QOR_DEF(qor::QorDef, "QorDef", void);
QOR_DEF(qor::QorConf, "QorConf", qor::QorDef);
QOR_DEF(qor::QorChunk, "QorChunk", qor::QorConf, QOR_FIELD(id, qor::mark::hidden, qor::mark::optional));
QOR_DEF(qor::QorRecord, "QorRecord", qor::QorConf, QOR_FIELD(lineId, qor::mark::all, qor::mark::noJson));
QOR_DEF(qor::QorSingletonRecord, "QorSingletonRecord", qor::QorRecord, QOR_FIELD(id, qor::mark::all));
QOR_DEF(qor::QorInstancedRecord, "QorInstancedRecord", qor::QorRecord);
QOR_DEF(qor::FixRange, "FixRange", void, QOR_FIELD(minValue), QOR_FIELD(maxValue));
QOR_DEF(qor::IntRange, "IntRange", void, QOR_FIELD(minValue), QOR_FIELD(maxValue));
