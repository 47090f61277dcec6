#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "foundation/util/qor_service.h"

namespace qor {
namespace {

// A service with an absent behaviour: a counter that counts nothing.
class ICounter {
public:
    static constexpr const char* kServiceName = "ICounter";
    virtual ~ICounter() = default;
    virtual int Next() { return 0; }
};

// A service without one; nothing in this test binary installs it for good.
class IRequiredThing {
public:
    static constexpr const char* kServiceName = "IRequiredThing";
    static constexpr bool kServiceRequired = true;
    virtual ~IRequiredThing() = default;
    virtual int Value() = 0;
};

// Abstract but not required: using it empty fails, the start-up check ignores it.
class IOptionalThing {
public:
    static constexpr const char* kServiceName = "IOptionalThing";
    virtual ~IOptionalThing() = default;
    virtual int Value() = 0;
};

// Plain data can be a service too; required, it has no absent form.
struct RequiredTable {
    static constexpr const char* kServiceName = "RequiredTable";
    static constexpr bool kServiceRequired = true;
    int rows = 0;
};

class Counting final : public ICounter {
public:
    int Next() override { return ++n; }
    int n = 0;
};

class Thing final : public IRequiredThing, public IOptionalThing {
public:
    explicit Thing(int v) : v_(v) {}
    int Value() override { return v_; }

private:
    int v_;
};

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Catches an empty slot that crashes, or that ignores the interface's own absent behaviour.
TEST(ServiceTest, EmptySlotUsesTheAbsentBehaviourOrFailsNamingTheService) {
    EXPECT_EQ(QorService<ICounter>::get(), nullptr);
    EXPECT_EQ(QorService<ICounter>::use().Next(), 0);
    EXPECT_EQ(&QorService<ICounter>::use(), &QorService<ICounter>::use()) << "one absent instance";
    const struct {
        void (*use)();
        const char* message;
    } empty[] = {
        {+[] { QorService<IRequiredThing>::use(); }, "No service 'IRequiredThing' is installed."},
        {+[] { QorService<IOptionalThing>::use(); }, "No service 'IOptionalThing' is installed."},
        {+[] { QorService<RequiredTable>::use(); }, "No service 'RequiredTable' is installed."},
    };
    for (const auto& c : empty) {
        try {
            c.use();
            ADD_FAILURE() << "an empty abstract service was used: " << c.message;
        } catch (const InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Catches a scope that leaves its fake installed, or restores the wrong one when nested.
TEST(ServiceTest, ScopesRestoreThePreviousImplementation) {
    Counting outer;
    Counting inner;
    {
        QorService<ICounter>::Scope a(&outer);
        EXPECT_EQ(QorService<ICounter>::use().Next(), 1);
        {
            QorService<ICounter>::Scope b(&inner);
            EXPECT_EQ(QorService<ICounter>::get(), &inner);
            EXPECT_EQ(QorService<ICounter>::use().Next(), 1);
        }
        EXPECT_EQ(QorService<ICounter>::get(), &outer);
        EXPECT_EQ(QorService<ICounter>::use().Next(), 2);
    }
    EXPECT_FALSE(QorService<ICounter>::installed());

    EXPECT_EQ(QorService<ICounter>::set(&outer), nullptr);
    EXPECT_EQ(QorService<ICounter>::set(&inner), &outer) << "set hands back the one it replaced";
    QorService<ICounter>::clear();
    EXPECT_EQ(QorService<ICounter>::use().Next(), 0);
}

// Catches a start-up check that misses an empty required slot, lists optional
// ones, or keeps listing a slot once it is filled.
TEST(ServiceTest, CheckRequiredNamesEveryEmptyRequiredService) {
    (void)QorService<ICounter>::get();
    (void)QorService<IOptionalThing>::get();
    (void)QorService<RequiredTable>::get();
    EXPECT_TRUE(Lists(QorServices::MissingRequired(), "IRequiredThing"));
    EXPECT_TRUE(Lists(QorServices::MissingRequired(), "RequiredTable"));
    EXPECT_FALSE(Lists(QorServices::MissingRequired(), "ICounter"));
    EXPECT_FALSE(Lists(QorServices::MissingRequired(), "IOptionalThing"));
    try {
        QorServices::CheckRequired();
        ADD_FAILURE() << "the check passed with an empty required service";
    } catch (const InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("IRequiredThing"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("The game cannot start: these services are not installed: ", 0), 0u)
            << e.what();
    }

    Thing thing(7);
    RequiredTable table;
    QorService<IRequiredThing>::Scope installed(&thing);
    QorService<RequiredTable>::Scope tableInstalled(&table);
    EXPECT_FALSE(Lists(QorServices::MissingRequired(), "IRequiredThing"));
    EXPECT_NO_THROW(QorServices::CheckRequired());
    EXPECT_EQ(QorService<IRequiredThing>::use().Value(), 7);
}

// Catches a slot read that is not safe while another thread reads it.
TEST(ServiceTest, ReadsFromOtherThreadsSeeTheInstalledImplementation) {
    Thing thing(3);
    QorService<IOptionalThing>::Scope installed(&thing);
    int seen = 0;
    std::thread reader([&] { seen = QorService<IOptionalThing>::use().Value(); });
    reader.join();
    EXPECT_EQ(seen, 3);
}

}  // namespace
}  // namespace qor
