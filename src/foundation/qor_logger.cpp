/*
 * Turns one log call into a stored record and an engine log entry, with the type choosing the
 * engine call.
 */
#include "foundation/qor_logger.h"

#include "foundation/log_manager.h"

namespace qor {

void QorLogger::Log(QorLogType type, QorLogTags tags, const engine::LogContext* context,
                    std::string message) {
    QorLog record;
    record.logType = type;
    record.SetTimeNow();
    // Copied rather than moved, because the switch below still passes message to the engine after
    // the record has been handed over.
    record.text = message;
    record.tags = std::move(tags).Take();
    record.context = context;
    QorLogRecorder::AddLog(std::move(record));

    switch (type) {
        case QorLogType::Warning:
            engine::LogWarning(message);
            break;
        case QorLogType::Error:
            // Only an object that still exists is linked to the entry.
            engine::LogError(message, context != nullptr && context->IsAlive() ? context : nullptr);
            break;
        default:
            engine::Log(message);
            break;
    }
}

}  // namespace qor
