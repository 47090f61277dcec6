// `qor defs check` over a store of 2,000 files of the mecha forms, the
// mecha-wide settings and the abilities Alpha to CrimsonFlame: every creatable
// type in turn, as `qor defs new` writes it (see bench_def_check.h).
#include "bench_def_check.h"
#include "game/abilities/data/ability_def_types.h"

namespace qor::bench {

const QorDefTypeRegistry& CheckedRegistry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterZavuvFormDefTypes(r);
        QorRegisterAbilityCatalogueAlphaDefTypes(r);
        return r;
    }();
    return registry;
}
const char* const kCheckedFolder = "qor_bench_def_check_forms";

}  // namespace qor::bench

int main(int argc, char** argv) { return qor::bench::RunDefCheckBenchmark(argc, argv); }
