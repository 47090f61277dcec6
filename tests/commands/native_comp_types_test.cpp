#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "animation/qor_skeleton_comps.h"
#include "data/graphs/behaviour_tree.h"
#include "ecs/ecs.h"
#include "physics/qor_physics_comps.h"
#include "presentation/game/comps/game_comps.h"
#include "services/media/qor_media_comps.h"

namespace qor {
namespace {

template <std::size_t I, class List>
struct TypeAt;
template <std::size_t I, class Head, class... Tail>
struct TypeAt<I, QorTypeList<Head, Tail...>> : TypeAt<I - 1, QorTypeList<Tail...>> {};
template <class Head, class... Tail>
struct TypeAt<0, QorTypeList<Head, Tail...>> {
    using type = Head;
};

template <std::size_t I>
void ExpectAStoreUnderItsIndex() {
    using T = typename TypeAt<I, QorNativeCompTypes>::type;
    static_assert(IQorNativeComp<T>, "every listed type is a complete native component");
    QorCompCollection<T>& store = QorCompCollection<T>::instance();
    EXPECT_EQ(QorCompCollection<T>::typeIndex, static_cast<int>(I)) << QorCompTypeName<T>;
    EXPECT_EQ(QorCompCollectionManager::GetCollection(static_cast<int>(I)), &store) << QorCompTypeName<T>;
    EXPECT_EQ(store.Add(QorEntity{0, 0}), 0) << QorCompTypeName<T>;
}

template <std::size_t... I>
void ExpectStores(std::index_sequence<I...>) {
    (ExpectAStoreUnderItsIndex<I>(), ...);
}

// Catches a component type of the layers below the samples that is only declared,
// so no store of it could be made. (Index 58 belongs to the samples.)
TEST(NativeCompTypesTest, EveryTypeUpToTheSamplesHasAStoreUnderItsIndex) {
    ExpectStores(std::make_index_sequence<58>());
}

}  // namespace
}  // namespace qor
