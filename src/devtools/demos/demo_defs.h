/*
 * Declares Demo05's definition types and then describes their fields to the definition system with
 * one macro per type. References between the chunks run one way: an A chunk lists B chunks, and a
 * B chunk names the singleton record. Member names appear both in the type and in its macro, so a
 * rename or a new field touches both places.
 */
#pragma once
// Demo05's definitions: two chunks that refer to each other's records and hold
// value tables, its records and a sprite holder. None has a rule of its own.
#include <cstdint>
#include <vector>

#include "data/defs/value_table.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "platform/engine/base/animation_curve.h"

namespace qor::demo05 {

struct TestRecordRecord : QorSingletonRecord {
    std::int32_t number = 0;
    QorAudioEvent audioEvent;
    void Check() override {}
};

struct TestInstancedRecord : QorInstancedRecord {
    std::int32_t number = 0;
    QorString str = std::string();
    void Check() override {}
};

// A record that wraps a single value table; the chunks below hold their tables directly.
struct TestTable : QorInstancedRecord {
    QorValueTable table;
    void Check() override {}
};

class TestRecordBChunk : public QorChunk {
public:
    QorSingletonRecordRef<TestRecordRecord> testRecord;
    std::int32_t number = 0;
    // Any number of tables, none included, where the A chunk holds exactly one.
    std::vector<QorValueTable> testValueTables;
    void Check() override {}
};

class TestRecordAChunk : public QorChunk {
public:
    std::vector<QorChunkRef<TestRecordBChunk>> chunks;
    engine::AnimationCurve animation;
    // Three references to the same record type that differ only in their wrapper, so each kind is
    // exercised against one target.
    QorInstancedRecordLineRef<TestInstancedRecord> recordLine;
    QorInstancedRecordPageRef<TestInstancedRecord> recordPage;
    QorInstancedRecordBookRef<TestInstancedRecord> recordBook;
    QorValueTable testValueTable;
    void Check() override {}
};

class SpriteHolderChunk : public QorChunk {
public:
    QorAssetSoftRef<QorSpriteAsset> sprite;
    void Check() override {}
};

}  // namespace qor::demo05

// The macros stand after the namespace has closed, so types are written with their full names, and
// the base is named again as the third argument.
QOR_DEF_MARKED(qor::demo05::TestRecordRecord, "Demo05.TestRecordRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Demo05", "Test", "Test"), QOR_FIELD(number), QOR_FIELD(audioEvent));
QOR_DEF_MARKED(qor::demo05::TestInstancedRecord, "Demo05.TestInstancedRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Demo05", "Test", "Test"), QOR_FIELD(number), QOR_FIELD(str));
QOR_DEF_MARKED(qor::demo05::TestTable, "Demo05.TestTable", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Demo05", "Test", "Test"), QOR_FIELD(table));
// Chunks carry a Menu mark where the records above carry a Record mark.
QOR_DEF_MARKED(qor::demo05::TestRecordBChunk, "Demo05.TestRecordBChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Demo05", "Test"), QOR_FIELD(testRecord), QOR_FIELD(number),
               QOR_FIELD(testValueTables));
QOR_DEF_MARKED(qor::demo05::TestRecordAChunk, "Demo05.TestRecordAChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Demo05", "Test"), QOR_FIELD(chunks), QOR_FIELD(animation),
               QOR_FIELD(recordLine), QOR_FIELD(recordPage), QOR_FIELD(recordBook), QOR_FIELD(testValueTable));
QOR_DEF_MARKED(qor::demo05::SpriteHolderChunk, "Demo05.SpriteHolderChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Demo05", "Demo05"), QOR_FIELD(sprite));
