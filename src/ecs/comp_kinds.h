#pragma once
// The component kinds as compile-time traits. A component is a plain value record;
// its kind says where it lives and how the script interop mirrors it:
//
//   struct QorFooComp {
//       static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
//       fix speed;
//   };
//   QOR_DEF(qor::QorFooComp, "QorFooComp", void, QOR_FIELD(speed, qor::mark::Reset{fix::One}));
//
// A type without `compKind` is a plain native component. Components declare no
// member initialisers, so T{} is the all-zero value the stores start from; Reset
// (QorReset: the Reset marks of the description, or a Reset of the type's own) sets
// the defaults of the fields it names and leaves the others alone.
#include <concepts>
#include <type_traits>

#include "foundation/defs/def_describe.h"

namespace qor {

enum class QorCompKind {
    Native,            // stored in a typed store, program side only
    Hybrid,            // stored; mirrored to the scripts, direction given by its converter
    ReadOnlyHybrid,    // stored; written by the program, read by the scripts
    ReplicatedHybrid,  // stored; copied to the scripts and read back
    WritableHybrid,    // stored; written by the scripts, read back by the program
    Script,            // lives only in the scripts, never in a typed store
};

namespace detail {
template <class T>
constexpr QorCompKind CompKindOf() {
    if constexpr (requires { T::compKind; }) {
        return T::compKind;
    } else {
        return QorCompKind::Native;
    }
}
}  // namespace detail

template <class T>
inline constexpr QorCompKind QorCompKindOf = detail::CompKindOf<T>();

// IQorResettable: one operation, Reset (QorReset).
template <class T>
concept IQorResettable = QorResettable<T>;

// Every component type.
template <class T>
concept IQorComp = IQorResettable<T>;

// A component kept in a typed store: a copyable value record.
template <class T>
concept IQorNativeComp = IQorComp<T> && std::copyable<T> && std::default_initializable<T> && QorCompKindOf<T>
!= QorCompKind::Script;

// A native component that is also mirrored to the scripts.
template <class T>
concept IQorHybridComp = IQorNativeComp<T> && QorCompKindOf<T>
!= QorCompKind::Native;

template <class T>
concept IQorReadOnlyHybridComp = IQorHybridComp<T> && QorCompKindOf<T>
== QorCompKind::ReadOnlyHybrid;
template <class T>
concept IQorReplicatedHybridComp = IQorHybridComp<T> && QorCompKindOf<T>
== QorCompKind::ReplicatedHybrid;
template <class T>
concept IQorWritableHybridComp = IQorHybridComp<T> && QorCompKindOf<T>
== QorCompKind::WritableHybrid;

// A component that lives only in the scripts.
template <class T>
concept IQorScriptComp = IQorComp<T> && QorCompKindOf<T>
== QorCompKind::Script;

}  // namespace qor
