#pragma once
// The passes' common shape: a pooled command list, a profiling scope around what
// `body` records, executed and returned to the pool.
#include <string_view>

#include "platform/engine/render/render_pipeline.h"

namespace qor {

template <class F>
void RunProfiled(engine::ScriptableRenderContext& context, std::string_view listName, std::string_view sample,
                 F&& body) {
    engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(listName);
    cmd->BeginSample(sample);
    body(*cmd);
    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    cmd->EndSample(sample);
    context.ExecuteCommandBuffer(*cmd);
    engine::CommandBufferPool::Release(cmd);
}

}  // namespace qor
