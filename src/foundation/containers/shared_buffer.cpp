/*
 * Holds the process-wide list of scratch caches and passes ClearBuffers to ProcessState::Register
 * during static initialization.
 */
#include "foundation/containers/shared_buffer.h"

#include "platform/engine/base/process_state.h"

namespace qor {

void QorSharedBufferManager::AddBuffer(std::shared_ptr<QorSharedBuffer<>> buffer) {
    Buffers().push_back(std::move(buffer));
}

void QorSharedBufferManager::ClearBuffers() {
    auto& list = Buffers();
    // The list still shares ownership here, so a cache that drops its own instance pointer in
    // Clear is not destroyed while running.
    for (auto& b : list) b->Clear();
    list.clear();
}

const std::vector<std::shared_ptr<QorSharedBuffer<>>>& QorSharedBufferManager::buffers() { return Buffers(); }

std::vector<std::shared_ptr<QorSharedBuffer<>>>& QorSharedBufferManager::Buffers() {
    static std::vector<std::shared_ptr<QorSharedBuffer<>>> buffers;
    return buffers;
}

namespace {

const int kProcessState = engine::ProcessState::Register(&QorSharedBufferManager::ClearBuffers);

}  // namespace

}  // namespace qor
