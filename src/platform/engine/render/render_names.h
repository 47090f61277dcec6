#pragma once
// Names the renderer refers to by number: shader properties, keywords, textures,
// passes, profiling scopes. A name is interned once and kept for the process (the
// project's names are a bounded set), so commands and the render log hold small
// ids, and a warm frame allocates nothing for them. Main thread only.
#include <string>
#include <string_view>

namespace qor::engine {

class RenderNames {
public:
    // The id of `name`, interning it on first use; ids count from 0.
    static int Id(std::string_view name);
    // The id of `name`, or -1 when it was never interned; creates nothing.
    static int Find(std::string_view name);
    // The name of an id handed out by Id; valid for the process.
    static const std::string& Name(int id);
};

}  // namespace qor::engine
