#pragma once
// `qor defs check DIR` and `qor defs pack DIR OUT`: the definition tools.

namespace qor::app {

// argv[1] is "defs". Returns the exit code: 0 done, 1 findings or failures, 2 usage.
int RunDefsCommand(int argc, char** argv);

}  // namespace qor::app
