#include "foundation/log/qor_logger.h"

#include "foundation/log/log_manager.h"

namespace qor {

void QorLogger::Log(QorLogType type, QorLogTags tags, const engine::LogContext* context, std::string message) {
    QorLog record;
    record.logType = type;
    record.SetTimeNow();
    record.text = message;
    record.tags = std::move(tags).Take();
    record.context = context;
    QorLogRecorder::AddLog(std::move(record));

    switch (type) {
        case QorLogType::Warning: engine::LogWarning(message); break;
        case QorLogType::Error:
            // The engine log drops a context that no longer exists.
            engine::LogError(message, context);
            break;
        default: engine::Log(message); break;
    }
}

}  // namespace qor
