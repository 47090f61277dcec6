// `qor defs check` over a store of 2,000 level and spawn files: every creatable
// level, chapter, story, mob spawn, level task, preset team and target-lock
// type in turn, as `qor defs new` writes it (see bench_def_check.h).
#include "bench_def_check.h"
#include "game/content/data/levels.h"
#include "game/content/data/mob_spawns.h"

namespace qor::bench {

const QorDefTypeRegistry& CheckedRegistry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterLevelDefTypes(r);
        QorRegisterMobSpawnDefTypes(r);
        return r;
    }();
    return registry;
}
const char* const kCheckedFolder = "qor_bench_def_check_levels";

}  // namespace qor::bench

int main(int argc, char** argv) { return qor::bench::RunDefCheckBenchmark(argc, argv); }
