#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/util/qor_service.h"
#include "program/qor_program.h"

namespace qor {
namespace {

class IUndoProbe {
public:
    static constexpr const char* kServiceName = "IUndoProbe";
    virtual ~IUndoProbe() = default;
    virtual int value() const { return 0; }
};
class Probe final : public IUndoProbe {
public:
    explicit Probe(int v) : v_(v) {}
    int value() const override { return v_; }

private:
    int v_;
};

std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

// Line n records its install, and its undo when the program ends; lines 1 and 2
// install the same slot, so an undo out of order leaves line 1's probe behind.
template <int N>
void Line(QorProgram& program) {
    Steps().push_back("install " + std::to_string(N));
    if constexpr (N <= 2) program.Own<IUndoProbe>(std::make_unique<Probe>(N));
    program.AtEnd([] { Steps().push_back("undo " + std::to_string(N)); });
    if constexpr (N == 4) throw std::runtime_error("line 4 fails");
}

// Catches a program that undoes its lines first to last (a slot installed twice
// would end with the first line's value, freed meanwhile), and a start that fails
// halfway without undoing the lines it had installed, last to first.
TEST(ProgramUndoTest, TheProgramUndoesItsLinesLastToFirst) {
    Probe outside(7);
    const QorService<IUndoProbe>::Scope installed{&outside};
    const QorProgramContent content;
    static constexpr QorProgramLine kThree[] = {{"one", Line<1>}, {"two", Line<2>}, {"three", Line<3>}};
    Steps().clear();
    {
        const QorProgram program(content, kThree);
        EXPECT_EQ(QorService<IUndoProbe>::get()->value(), 2);
    }
    EXPECT_EQ(Steps(), (std::vector<std::string>{"install 1", "install 2", "install 3", "undo 3", "undo 2", "undo 1"}));
    EXPECT_EQ(QorService<IUndoProbe>::get(), &outside);

    static constexpr QorProgramLine kFailing[] = {
        {"one", Line<1>}, {"two", Line<2>}, {"three", Line<3>}, {"four", Line<4>}, {"five", Line<5>}};
    Steps().clear();
    EXPECT_THROW(QorProgram(content, kFailing), std::runtime_error);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"install 1", "install 2", "install 3", "install 4", "undo 4", "undo 3",
                                                 "undo 2", "undo 1"}));
    EXPECT_EQ(QorService<IUndoProbe>::get(), &outside);
}

}  // namespace
}  // namespace qor
