#!/usr/bin/env python3
"""Writes a C++ source of N generated ten-field chunk types, each registered
with a definition type registry, to measure what registration costs to
compile. With --bare it writes the same includes alone.

    tools/gen_def_types.py COUNT OUT.cpp [--bare]
"""
import sys

INCLUDES = """#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "foundation/defs/def_refs.h"
#include "foundation/math/fvector3.h"
"""

TYPE = """
namespace gen {{
enum class Mode{n} : std::int32_t {{ Off = 0, On = 1 }};
struct Chunk{n} : qor::QorChunk {{
    qor::fix speed;
    std::int32_t count = {n};
    bool enabled = true;
    qor::QorString label = std::string();
    qor::FVector3 offset;
    Mode{n} mode = Mode{n}::On;
    std::vector<qor::fix> steps;
    qor::QorChunkRef<Chunk{n}> next;
    qor::QorAssetSoftRef<qor::QorSpriteAsset> icon;
    std::map<std::int32_t, qor::fix> table;
}};
}}  // namespace gen
QOR_DEF_ENUM(gen::Mode{n}, QOR_ENUM_VALUE(Off), QOR_ENUM_VALUE(On));
QOR_DEF_MARKED(gen::Chunk{n}, "Gen.Chunk{n}", qor::QorChunk, qor::QorTypeMarks().Menu("Vexa", "Gen"),
               QOR_FIELD(speed), QOR_FIELD(count, qor::mark::artist), QOR_FIELD(enabled),
               QOR_FIELD(label, qor::mark::optional), QOR_FIELD(offset), QOR_FIELD(mode),
               QOR_FIELD(steps, qor::mark::CheckCount{{0, ">="}}), QOR_FIELD(next, qor::mark::optional),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(table));
"""


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    count = int(sys.argv[1])
    bare = "--bare" in sys.argv[3:]
    out = [INCLUDES]
    if not bare:
        out += [TYPE.format(n=n) for n in range(count)]
        out.append("\nvoid GenRegister(qor::QorDefTypeRegistry& registry) {\n")
        out += [f"    registry.Register<gen::Chunk{n}>();\n" for n in range(count)]
        out.append("}\n")
    with open(sys.argv[2], "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
