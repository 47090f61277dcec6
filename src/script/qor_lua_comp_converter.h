#pragma once
// Component mirroring between the host stores and the scripts' comp tables.
//
// Once per step, for each mirrored type: the host store is snapshot at the end of a
// step (CopyCompsToScriptThread); in the next script phase the snapshot is written
// into the comp tables (ThreadedPushComps) before the Lua update, the comp tables
// the scripts changed are read into the dirty list after it (ThreadedPopComp), and
// after the step's commands the dirty comps are applied to the stores
// (CopyCompsFromScriptThread). "Threaded" operations work on the Lua state; all run
// on the main thread.
#include <cstdint>
#include <exception>
#include <string>
#include <tuple>
#include <vector>

#include "ecs/comp_collection.h"
#include "ecs/comp_types.h"
#include "ecs/world.h"
#include "foundation/log/qor_logger.h"
#include "script/qor_lua_comp_field.h"
#include "script/qor_lua_dirty_comp.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {

class IQorLuaCompConverter {
public:
    virtual ~IQorLuaCompConverter() = default;
    virtual void ThreadedRegister(lua_State* L) = 0;
    virtual void ThreadedUnregister(lua_State* L) = 0;
    virtual void ThreadedPushComps(lua_State* L, QorScriptedUnityObjectManager* manager) = 0;
    // With a comp table of the converter's type on top; leaves the stack as it was.
    virtual void ThreadedPopComp(lua_State* L, QorScriptedUnityObjectManager* manager) = 0;
    virtual void CopyCompsToScriptThread() = 0;
    virtual void CopyCompsFromScriptThread(lua_State* L) = 0;
    // Drops the snapshot and the dirty comps, releasing in L the references the
    // dropped dirty comps hold (none released when L is null).
    virtual void Clear(lua_State* L) = 0;

    virtual int typeIndex() const = 0;
    virtual const char* typeName() const = 0;
    virtual int compTypeLuaRef() const = 0;
    virtual std::size_t dirtyCount() const = 0;
};

template <class T>
class QorLuaCompConverter : public IQorLuaCompConverter {
public:
    using CompType = T;
    static constexpr int InitialSnapshotSize = 256;

    QorLuaCompConverter() : comps_(InitialSnapshotSize) {}

    int typeIndex() const override { return QorCompCollection<T>::typeIndex; }
    std::size_t dirtyCount() const override { return dirtyComps_.size(); }
    const std::vector<QorCompEntry<T>>& snapshot() const { return comps_; }
    const std::vector<int>& snapshotIndices() const { return validIndices_; }
    const std::vector<QorLuaDirtyComp<T>>& dirtyComps() const { return dirtyComps_; }

    void ThreadedPopComp(lua_State* L, QorScriptedUnityObjectManager* manager) final {
        auto restore = QorLuaStackCheck::Restoring(L);
        QorLuaDirtyComp<T> dirty;
        if (!QorLuaEntityDatabase::CreateDirtyComp<T>(L, dirty)) return;
        dirty.comp = ReadCompFromLua(L, manager);
        dirtyComps_.push_back(std::move(dirty));
    }

    void CopyCompsToScriptThread() final {
        const QorCompCollection<T>& store = QorCompCollection<T>::instance();
        const int n = store.maxIndex();
        if (static_cast<int>(comps_.size()) < n) {
            comps_ = std::vector<QorCompEntry<T>>(static_cast<std::size_t>(2 * n));
        }
        validIndices_.assign(store.validIndices().begin(), store.validIndices().end());
        const QorCompEntries<T> entries = store.entries();
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) comps_[i] = {entries[i].entity, entries[i].comp};
    }

    // A comp that fails is logged and dropped; the others are still applied, so
    // one bad comp never blocks the list step after step.
    void CopyCompsFromScriptThread(lua_State* L) final {
        QorLuaStackCheck check(L);
        for (QorLuaDirtyComp<T>& dirty : dirtyComps_) {
            try {
                const QorEntity entity = QorLuaEntityDatabase::GetEntityFromDirtyComp<T>(L, dirty);
                entity.AssignComp<T>(dirty.comp);
            } catch (const std::exception& e) {
                QorLogger::Error({"QOR", "Lua"}, "Changed {0} of lua entity #{1} not applied: {2}", typeName(),
                                 dirty.luaEntityId, e.what());
                if (dirty.luaEntityRef != -1) {
                    QorLuaLib::ReleaseRef(L, dirty.luaEntityRef);
                    dirty.luaEntityRef = -1;
                }
            }
        }
        dirtyComps_.clear();
    }

    void Clear(lua_State* L) final {
        QorLuaStackCheck check(L);
        for (QorLuaDirtyComp<T>& dirty : dirtyComps_) {
            if (L != nullptr && dirty.luaEntityRef != -1) QorLuaLib::ReleaseRef(L, dirty.luaEntityRef);
        }
        dirtyComps_.clear();
        std::fill(comps_.begin(), comps_.end(), QorCompEntry<T>{});
        validIndices_.clear();
    }

    // Reads a comp from the comp table on top (starting from T's defaults); the stack
    // is as it was afterwards.
    virtual T ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) = 0;

protected:
    // The generic push: for each live snapshot entry of a non-static entity, pushes
    // the entity's table (fails for an entity the database did not make) and, with
    // lookUp, its comp table of this type, then calls write with the comp table on
    // top. A missing comp table is skipped (the scripts have not made it).
    template <class Write>
    void PushEach(lua_State* L, int compTypeLuaRef, bool lookUp, Write&& write) {
        auto restore = QorLuaStackCheck::Restoring(L);
        if (validIndices_.empty()) return;
        const QorEntityCollection& table = QorWorld::current().entities();
        // The prototype once per push; each comp table is found under it.
        QorLuaLib::lua_rawgeti(L, QorLuaLib::LUA_REGISTRYINDEX, compTypeLuaRef);
        const int prototype = QorLuaLib::lua_gettop(L);
        for (const int index : validIndices_) {
            const QorCompEntry<T>& entry = comps_[static_cast<std::size_t>(index)];
            if (table.IsStatic(entry.entity)) continue;
            QorLuaEntityDatabase::PushEntityToStack(L, entry.entity, false);
            if (lookUp) {
                QorLuaLib::lua_getfield(L, -1, "__comps");
                QorLuaLib::lua_pushvalue(L, prototype);
                if (QorLuaLib::lua_rawget(L, -2) == QorLuaLib::LUA_TTABLE) write(entry.comp);
            }
            QorLuaLib::lua_settop(L, prototype);
        }
    }

    std::vector<QorLuaDirtyComp<T>> dirtyComps_;
    std::vector<QorCompEntry<T>> comps_;
    std::vector<int> validIndices_;
};

// How a schema converter's push works.
enum class QorLuaPushMode {
    None,        // writes nothing, looks nothing up
    Fields,      // the fields marked QorLuaPush, in schema order
    TableOnly,   // looks the comp table up, writes nothing
    EntityOnly,  // pushes and pops the entity's table only
};

// A converter whose registration, push and read follow the script form that T's
// description gives its fields (QOR_DEF with the mark::lua… marks). The concrete
// converter (Derived) declares `readOnly` and `pushMode` as static members; one
// with special cases overrides PushFields or ReadCompFromLua.
template <class Derived, class T>
class QorLuaSchemaCompConverter : public QorLuaCompConverter<T> {
public:
    const char* typeName() const override { return typeName_.c_str(); }
    int compTypeLuaRef() const override { return compTypeLuaRef_; }

    void ThreadedRegister(lua_State* L) override {
        QorLuaStackCheck check(L);
        T defaults{};
        QorReset(defaults);
        QorLib::qor_begin_register_comp(L);
        QorLuaForFields<QorLuaRegister, T>([&](const auto& f) { QorLuaRegisterField(L, f, defaults); });
        compTypeLuaRef_ = QorLib::qor_end_register_comp(L, this->typeIndex(), typeName_.c_str(), Derived::readOnly);
    }

    void ThreadedUnregister(lua_State* L) override {
        QorLuaStackCheck check(L);
        QorLib::qor_unregister_comp(L, typeName_.c_str(), compTypeLuaRef_);
        compTypeLuaRef_ = -1;
    }

    void ThreadedPushComps(lua_State* L, QorScriptedUnityObjectManager* manager) override {
        auto restore = QorLuaStackCheck::Restoring(L);
        switch (Derived::pushMode) {
            case QorLuaPushMode::None: return;
            case QorLuaPushMode::EntityOnly: this->PushEach(L, compTypeLuaRef_, false, [](const T&) {}); return;
            case QorLuaPushMode::TableOnly: this->PushEach(L, compTypeLuaRef_, true, [](const T&) {}); return;
            case QorLuaPushMode::Fields: {
                // The pushed fields' keys, once per push: a comp table without a
                // metatable takes each field by a raw set under its key.
                const int keys = QorLuaLib::lua_gettop(L) + 1;
                QorLuaForFields<QorLuaPush, T>([&](const auto& f) { QorLuaLib::lua_pushstring(L, QorLuaName(f)); });
                this->PushEach(L, compTypeLuaRef_, true, [&](const T& comp) {
                    if (QorLuaLib::lua_getmetatable(L, -1) != 0) {
                        QorLuaLib::lua_pop(L, 1);
                        PushFields(L, comp, manager, 0);
                    } else {
                        PushFields(L, comp, manager, keys);
                    }
                });
                return;
            }
        }
    }

    T ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override {
        auto restore = QorLuaStackCheck::Restoring(L);
        T comp{};
        QorReset(comp);
        ReadFields(L, comp, manager);
        return comp;
    }

protected:
    // Writes the pushed fields of comp into the comp table on top; with keys (the
    // stack index of the first pushed field's key), by raw sets under those keys.
    virtual void PushFields(lua_State* L, const T& comp, QorScriptedUnityObjectManager* manager, int keys) {
        QorLuaStackCheck check(L);
        int key = keys;
        QorForEachFormField<T>([&]<class Ref>(Ref) {
            if constexpr ((Ref::field.marks.lua & QorLuaPush) != 0) {
                if (keys != 0) {
                    QorLuaLib::lua_pushvalue(L, key++);
                    QorLuaPushValue<Ref>(L, comp, manager);
                    QorLuaLib::lua_rawset(L, -3);
                } else if constexpr (Ref::field.marks.luaParent.empty()) {
                    QorLuaPushField(L, Ref::field, comp, manager);
                } else {
                    QorLuaPushValue<Ref>(L, comp, manager);
                    QorLuaLib::lua_setfield(L, -2, QorLuaName(Ref::field));
                }
            }
        });
    }
    void ReadFields(lua_State* L, T& comp, QorScriptedUnityObjectManager* manager) {
        QorLuaForFields<QorLuaRead, T>([&](const auto& f) { QorLuaReadField(L, f, comp, manager); });
    }

    int compTypeLuaRef_ = -1;

private:
    const std::string typeName_{QorCompTypeName<T>};
};

// A schema converter with no special case: its read-only flag and push mode are
// its only choices, so one alias line names each such converter.
template <class T, int ReadOnly, QorLuaPushMode Mode>
class QorLuaPlainCompConverter final
    : public QorLuaSchemaCompConverter<QorLuaPlainCompConverter<T, ReadOnly, Mode>, T> {
public:
    static constexpr int readOnly = ReadOnly;
    static constexpr QorLuaPushMode pushMode = Mode;
};

}  // namespace qor
