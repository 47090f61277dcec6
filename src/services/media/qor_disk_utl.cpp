#include "services/media/qor_disk_utl.h"

#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/free_space.h"
#include "runtime/script/qor_service_results.h"

namespace qor {

void QorDiskUtl::CheckAvailableSpace() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    QorDiskUtlEvent e;
    e.operation = 1;
    e.size = loop != nullptr ? engine::FreeSpaceOf(loop->persistentDataPath()) : -1;
    // A device fact: it reaches the scripts through the step's record.
    QorServiceResults::Add(e);
}

}  // namespace qor
